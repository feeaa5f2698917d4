/*
 * Runs the shop screen: chest cards, gem trades, ad offers with their cooldowns, and bundle
 * purchases. Initial binds the cards and starts loading the server time and the list of bundles on
 * sale; Open then shows what has arrived and waits for the rest. Cooldowns are reckoned from
 * lastServerTime, which is fetched once and then advanced by a local tick. A purchase runs from
 * StartPurchace, which takes the gems, through StartBuySpecial, which records it, to
 * AddSpecialShopCardContain, which grants the lines and queues them in the reward pop-up.
 * Coroutines hold a Ref to the view and test it after waiting, because the view may be gone by
 * then.
 */
#include "game/rewards/shop/shop_view.h"

#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/branches/shop_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/cloudsave/db_modifier.h"
#include "game/core/data/save_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/charged.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/rewards/chests/chest_menu_view.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/coin_burst.h"
#include "game/rewards/collect_item_view.h"
#include "game/rewards/shop/ad_offer_rules.h"
#include "game/rewards/shop/ad_timer_reload.h"
#include "game/rewards/shop/currency_menu_view.h"
#include "game/ui/menu_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/visibility.h"

#include <fmt/format.h>

ENGINE_REGISTER(ProjectVQ::UI::ShopView);

namespace ProjectVQ::UI {

using namespace engine;

namespace {

constexpr int kMagicChest = 0;  ///< The shop chest that an ad opens once a day.
constexpr int kEvilChest = 2;   ///< The one that an ad opens once a week.
constexpr float kClockStep = 1; ///< Seconds of game time between two ticks of the shop's clock.

// Null for a missing text, which lets ShowTradeBadge pass the result straight to SetShown.
Ref<Node> ParentOf(const Ref<Text>& text)
{
    return text ? text->GetNode().Parent() : Ref<Node>();
}

// Takes at most one card from each direct child and skips children without one. The order of the
// children is kept, and BindTradeCards relies on it to pair cards with offers. The container must
// not be null.
template <class Card>
std::vector<Ref<Card>> CardsUnder(const Ref<Node>& container)
{
    std::vector<Ref<Card>> cards;
    for (const Ref<Node>& child : container->Children()) {
        if (const Ref<Card> card = child->Find<Card>()) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Empty for kinds that are not a currency, which QueueLine then handles by kind.
std::optional<FlyCurrency> CurrencyOf(ShopCardEnum kind)
{
    switch (kind) {
    case ShopCardEnum::gem:
        return FlyCurrency::Gem;
    case ShopCardEnum::gold:
        return FlyCurrency::Gold;
    case ShopCardEnum::key:
        return FlyCurrency::Key;
    default:
        return std::nullopt;
    }
}

/// Adds a bundle's currency, then reloads it. A reload that fails leaves the add standing, so only the add counts.
Task<bool> Granted(Task<bool> add, Task<> (Data::DBData::*reload)(Data::DBData::Callback))
{
    const bool added = co_await Charged(std::move(add));
    // The reload is tried even when the add failed, so the cached balance follows the stored one
    // either way.
    co_await Written((Record().*reload)({}));
    co_return added;
}

/// A bundle's chest, run by the reward pop-up once its entries are dismissed. The reveal's close carries the
/// pop-up on, so a chest that cannot be opened carries it on at once.
Task<> OpenBundleChest(std::shared_ptr<ShopBundleItems> line)
{
    const Data::ShopChestData* row = FindRow<Data::ShopChestData>(line->ID);
    if (!row) {
        Log::Error("A bundle names shop chest {}, which the table lacks", line->ID);
        GetTownView<CollectItemView>()->CheckCaseByCaseEnd();
        co_return;
    }
    // The return menu is set before the chest opens, so the draw already knows to lead back to the
    // shop.
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Shop);
    co_await ChestSlotManager::instance->OpenShopTreasure(*row, line->pickUps);
    // Tested only after the wait above, when the manager is needed.
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnFirstChest();
    }
    co_await Record().ReloadGold();
}

} // namespace

void ShopView::AdButtonSetting::Describe(Type<AdButtonSetting>& type)
{
    type.Field("adButton", &AdButtonSetting::adButton);
    type.Field("timeText", &AdButtonSetting::timeText);
    type.Field("orginGemButtonRoot", &AdButtonSetting::orginGemButtonRoot);
}

void ShopView::Describe(Type<ShopView>& type)
{
    type.Extends<TownUI>();
    type.Field("treasureButtons", &ShopView::treasureButtons);
    type.Field("goldContainer", &ShopView::goldContainer);
    type.Field("gemToGold", &ShopView::gemToGold);
    type.Field("keyContainer", &ShopView::keyContainer);
    type.Field("gemToKey", &ShopView::gemToKey);
    type.Field("magicChestAdButtonSetting", &ShopView::magicChestAdButtonSetting);
    type.Field("evilChestAdButtonSetting", &ShopView::evilChestAdButtonSetting);
    type.Field("goldAdButtonSetting", &ShopView::goldAdButtonSetting);
    type.Field("keyAdButtonSetting", &ShopView::keyAdButtonSetting);
    type.Field("goldAdButtonHintText", &ShopView::goldAdButtonHintText);
    type.Field("keyAdButtonHintText", &ShopView::keyAdButtonHintText);
    type.Field("shopMenuBoxWithButtonContainer", &ShopView::shopMenuBoxWithButtonContainer);
    type.Field("specialGameObject", &ShopView::specialGameObject);
    type.Field("DiamondFly", &ShopView::DiamondFly);
    type.Field("GoldFly", &ShopView::GoldFly);
    type.Field("KeyFly", &ShopView::KeyFly);
    type.Action("Button_Close", &ShopView::Button_Close);
}

// The loads of the ad times and of the bundle list are started here but not waited for. Open copes
// with either being unfinished, by way of lastServerTime and loadDone.
void ShopView::Initial()
{
    shopChestDatas = AllRows<Data::ShopChestData>();
    equipmentDatas = AllRows<Data::EquipmentData>();
    AimBursts();
    BindChestCards();
    BindTradeCards(CurrecnyType::gold);
    BindTradeCards(CurrecnyType::key);
    BindCarousels();
    // GrantLine looks up the starting level of a new item here, so it must be filled before a
    // purchase.
    equipLevelMinLevel = LowestEquipmentLevels();
    RefreshAdChestTimer(true);
    InitGameDataShopBundleList();
    // A repeating call goes on while the shop is closed, as its cooldowns do.
    CallEvery(kClockStep, kClockStep, [this] { CountClock(); });
}

void ShopView::BindCarousels()
{
    if (!shopMenuBoxWithButtonContainer) {
        return;
    }
    // The list is replaced as a whole, and each carousel gets the shop before Open can refresh it.
    shopMenuBoxWithButtons = CardsUnder<ShopMenuBoxWithButton>(shopMenuBoxWithButtonContainer);
    for (const Ref<ShopMenuBoxWithButton>& carousel : shopMenuBoxWithButtons) {
        carousel->Init(this);
    }
}

void ShopView::AimBursts() const
{
    // The panel lives in another scene, so content cannot name it.
    const MenuManager& menus = *MenuManager::instance;
    const auto aim = [](const std::vector<Ref<CoinBurst>>& bursts, const Ref<Node>& panel) {
        for (const Ref<CoinBurst>& burst : bursts) {
            // A target already set is kept; only bursts without one are aimed.
            if (!burst->flyTo) {
                burst->flyTo = panel;
            }
        }
    };
    for (const Ref<ShopCard>& card : treasureButtons) {
        aim(card->GetNode().FindAllInChildren<CoinBurst>(Search::All), menus.goldPanel);
    }
    if (goldContainer) {
        aim(goldContainer->FindAllInChildren<CoinBurst>(Search::All), menus.goldPanel);
    }
    if (keyContainer) {
        aim(keyContainer->FindAllInChildren<CoinBurst>(Search::All), menus.keyPanel);
    }
    for (const auto& [burst, panel] : {std::pair(GoldFly, menus.goldPanel), std::pair(KeyFly, menus.keyPanel),
                                       std::pair(DiamondFly, menus.gemPanel)}) {
        if (burst) {
            aim({burst}, panel);
        }
    }
}

void ShopView::BindChestCards()
{
    // The position of a card doubles as the id of its shop chest: card 2 looks up row 2, and
    // kMagicChest and kEvilChest are compared with the same number. Reordering the buttons would
    // change which chest each one opens.
    for (int i = 0; i < Count(treasureButtons); ++i) {
        const Ref<ShopCard>& card = At(treasureButtons, i);
        card->GetClickButton()->OnClick.Add(*this,
                                            [this, i, burst = card->GetNode().FindInChildren<CoinBurst>(Search::All)] {
                                                const Ref<ChestMenuView> dialog = GetTownView<ChestMenuView>();
                                                dialog->EnableAdButton(CheckEnableAdButton(i));
                                                dialog->SetShopChestView(i);
                                                currentCoinBurst = burst;
                                            });
        // Without a row the card keeps the price and tier texts it already has.
        if (const Data::ShopChestData* row = GetShopChestDataByID(i)) {
            card->SetCost(row->GemsToUnlock);
            card->SetTier(row->Tier);
        }
    }
}

// One body serves both trades: the type picks the container, the card list and the offers, and the
// rest is the same.
void ShopView::BindTradeCards(CurrecnyType type)
{
    const bool gold = type == CurrecnyType::gold;
    const Ref<Node>& container = gold ? goldContainer : keyContainer;
    if (!container) {
        return;
    }
    std::vector<Ref<CurrencyCard>>& cards = gold ? goldCards : keyCards;
    const std::vector<GemToAnyCurrency>& offers = gold ? gemToGold : gemToKey;
    cards = CardsUnder<CurrencyCard>(container);
    for (int i = 0; i < Count(cards); ++i) {
        const Ref<CurrencyCard>& card = At(cards, i);
        // Card i sells offer i, so there must be at least as many offers as cards. The offer is
        // copied because the click handler below keeps it.
        const GemToAnyCurrency offer = At(offers, i);
        card->SetCost(offer.gem);
        card->SetAmount(offer.anyCurrency);
        card->GetClickButton()->OnClick.Add(*this, [this, type, i, offer, card] {
            // Remembered for PlayCurrentGoldCoinBurst, which finds the tapped card by this index.
            currentTapCurrencyIndex = i;
            const Ref<CurrencyMenuView> dialog = GetTownView<CurrencyMenuView>();
            dialog->CheckIsCanWatchAdGetByID(type, i);
            // Name, sprite and colours are read from the card at the tap, so the dialog shows the
            // card as it looks then.
            dialog->SetCurrencyAmount(card->GetName(), offer.anyCurrency, offer.gem, card->GetSprite(),
                                      card->GetAmountColor(), card->GetBGColor());
            // Shown last, once the ad state and the amounts are filled in.
            dialog->GetNode().SetActive(true);
        });
    }
}

// The purchase copies are renewed first, because the carousels filter by them when they refresh.
void ShopView::Open()
{
    specialShopCardBuy = Record().GetAllShopDataCopy();
    specialSeasonResetShopCardBuy = Record().GetSeaseonResetShopDataCopy();
    if (loadDone) {
        RefreshSpecialCard();
    } else {
        // The list on sale has not arrived yet. The carousels are refreshed once it has, without
        // holding up the opening.
        InitAndRefreshSpecialCard();
    }
    // Zero means that no server time has been stored yet, so the cooldowns cannot be worked out.
    // The screen then opens only after the reload under way has ended.
    if (lastServerTime == 0) {
        OpenAfterReload();
        return;
    }
    // The local clock has kept lastServerTime moving, so the buttons are redrawn from it without
    // asking the server.
    RefreshAdChestTimer(false);
    TownUI::Open();
}

Task<> ShopView::OpenAfterReload()
{
    const BusyPanel busy;
    const Ref<ShopView> self = this;
    // Also ends when the view is gone, or the busy panel would stay up with nothing left to wait
    // for.
    co_await Until([self] { return !self || !self->m_isReloadTimer; });
    if (self) {
        TownUI::Open();
    }
}

void ShopView::Close()
{
    // The trade dialog is a view of its own, so it would stay open over the town if the shop did
    // not close it.
    if (const Ref<CurrencyMenuView> dialog = GetTownView<CurrencyMenuView>()) {
        dialog->Close();
    }
    TownUI::Close();
}

void ShopView::CloseViaMenuManager()
{
    MenuManager::instance->SetShopView(false);
}

void ShopView::Button_Close()
{
    MenuManager::instance->SetShopView(false);
}

// With true it fetches the server time and the last ad times first; with false it only redraws
// from what is held.
Task<> ShopView::RefreshAdChestTimer(bool refreshSerevrTime)
{
    // A call during a reload does nothing, since the reload under way redraws the buttons when it
    // succeeds.
    if (m_isReloadTimer) {
        co_return;
    }
    if (refreshSerevrTime) {
        const std::optional<std::int64_t> now =
            co_await ReloadAdTimesWhileBusy(Ref<ShopView>(this), &ShopView::m_isReloadTimer);
        // Without a server time the old values stand and the buttons are left as they are.
        if (!now) {
            co_return;
        }
        const Data::DBData& record = Record();
        magicChestAdButtonSetting.lastTime = record.LastMagicChestTime();
        evilChestAdButtonSetting.lastTime = record.LastEvilChestTime();
        goldAdButtonSetting.lastTime = record.LastGoldTime();
        keyAdButtonSetting.lastTime = record.LastKeyTime();
        // From here on lastServerTime is not zero, so Open no longer waits and CountClock begins
        // to count.
        lastServerTime = *now;
    }
    // These calls must come before the badges: each sets remainTime to 0 or 1, and ShowTradeBadge
    // may then put the number of trades left in its place. The hint dot reads the result of both.
    SetChestAdButton(lastServerTime, AdOffers::kDay, magicChestAdButtonSetting);
    SetChestAdButton(lastServerTime, AdOffers::kWeek, evilChestAdButtonSetting);
    SetChestAdButton(lastServerTime, AdOffers::kDay, goldAdButtonSetting);
    SetChestAdButton(lastServerTime, AdOffers::kDay, keyAdButtonSetting);
    ShowTradeBadge(goldAdButtonSetting, goldAdButtonHintText);
    ShowTradeBadge(keyAdButtonSetting, keyAdButtonHintText);

    // Only the chests and the gold trade light the dot.
    const bool offered = magicChestAdButtonSetting.remainTime > 0 || evilChestAdButtonSetting.remainTime > 0 ||
                         goldAdButtonSetting.remainTime > 0;
    SetShown(MenuManager::instance->shopHint, offered);
}

// With 2 trades left the badge reads 2 and remainTime becomes 2. Without a count the badge is
// hidden and remainTime keeps what SetChestAdButton gave it.
void ShopView::ShowTradeBadge(AdButtonSetting& setting, const Ref<Text>& hintText)
{
    const std::optional<int> left = AdOffers::TradesLeft(setting.lastTime, lastServerTime);
    if (left) {
        hintText->SetText(std::to_string(*left));
        setting.remainTime = *left;
    }
    SetShown(ParentOf(hintText), left.has_value());
}

void ShopView::SetChestAdButton(std::int64_t curServer, std::int64_t needTime, AdButtonSetting& adButtonSetting)
{
    const bool coolingDown = AdOffers::IsCoolingDown(curServer, adButtonSetting.lastTime, needTime);
    // The countdown and the gem button show during a cooldown, the ad button outside it, so the
    // two sets are never switched on together.
    SetShown({adButtonSetting.timeText ? adButtonSetting.timeText->GetNode() : Ref<Node>(),
              adButtonSetting.orginGemButtonRoot},
             coolingDown);
    SetShown(adButtonSetting.adButton, !coolingDown);
    adButtonSetting.remainTime = coolingDown ? 0 : 1;
    if (coolingDown && adButtonSetting.timeText) {
        // The wait less the time since the last use: with needTime 100, a last use at 1000 and the
        // clock at 1060, 40 seconds are left.
        const std::int64_t left = needTime - (curServer - adButtonSetting.lastTime);
        adButtonSetting.timeText->SetText(Locale::Translate("RewardVideoButton_FreeIn") + AdOffers::TimeLeftText(left));
    }
}

// Asks the clock afresh instead of reading remainTime, which changes only on a refresh. A cooldown
// that runs out while the shop is open therefore counts at the next tap.
bool ShopView::CheckEnableAdButton(int index) const
{
    if (index == kMagicChest) {
        return !AdOffers::IsCoolingDown(lastServerTime, magicChestAdButtonSetting.lastTime, AdOffers::kDay);
    }
    if (index == kEvilChest) {
        return !AdOffers::IsCoolingDown(lastServerTime, evilChestAdButtonSetting.lastTime, AdOffers::kWeek);
    }
    // No other chest card is opened by an ad.
    return false;
}

// Null when the table has no such row, which BindChestCards checks for.
const Data::ShopChestData* ShopView::GetShopChestDataByID(int id)
{
    return FindRow<Data::ShopChestData>(id);
}

const Data::EquipmentData* ShopView::GetEquipmentDataByID(int id)
{
    return FindRow<Data::EquipmentData>(id);
}

// Bundles

void ShopView::RefreshSpecialCard()
{
    for (const Ref<ShopMenuBoxWithButton>& carousel : shopMenuBoxWithButtons) {
        carousel->Refresh();
    }
}

Task<> ShopView::InitAndRefreshSpecialCard()
{
    const Ref<ShopView> self = this;
    co_await InitGameDataShopBundleList();
    // The view may have been destroyed during the wait, and its carousels with it.
    if (self) {
        RefreshSpecialCard();
    }
}

Task<> ShopView::InitGameDataShopBundleList()
{
    const Ref<ShopView> self = this;
    // Awaited into a local, so that the member is written only after the view is known to be
    // alive.
    std::vector<std::string> onSale = co_await DBModifier::ShopModifier::GetShopBundleList();
    if (self) {
        dbShowBundleItems = std::move(onSale);
        // Set only after the list is stored, so a true value means that the list can be used.
        // Later openings then refresh at once and do not load it again.
        loadDone = true;
    }
}

Task<> ShopView::StartPurchace(Ref<ShopBundleView> shopBundleView)
{
    // One purchase at a time: a second tap before the first has finished is dropped, so it cannot
    // charge twice.
    if (m_isBuying || !shopBundleView) {
        co_return;
    }
    const int price = shopBundleView->shopBundle->price;
    // An early answer from the cached balance: with 80 gems and a price of 100 nothing is sent.
    // AddGem below still has the last word.
    if (Record().Gem() < price) {
        HintView::instance->PlayHint("HintView_NotEnoughGems");
        co_return;
    }
    // Both guards live in the coroutine's frame, so they hold across the waits and are released at
    // whichever return ends the purchase.
    const ReloadingFlag buying(Ref<ShopView>(this), m_isBuying);
    const BusyPanel busy;
    const bool paid = co_await DBModifier::CurrencyModifier::AddGem(-price);
    // Once the gems are paid, nothing that fails after it stops the bundle from being granted.
    co_await Written(Record().ReloadGem());
    // Comes before the test of paid, so the balance on screen is renewed after a refusal too.
    GameMananger::Instance().UpdateTextWithPlayer();
    if (!paid) {
        // The cached balance was out of date; the stored one now shows.
        HintView::instance->PlayHint("HintView_NotEnoughGems");
        co_return;
    }
    co_await StartBuySpecial(shopBundleView);
}

// Expects the price to be paid already and does not check it. The order is to record the purchase,
// grant the lines, reload the records, and only then show the pop-up and refresh the carousels.
Task<> ShopView::StartBuySpecial(Ref<ShopBundleView> shopBundleView)
{
    const Ref<ShopView> self = this;
    // A shared pointer of its own keeps the bundle alive through the waits below.
    const std::shared_ptr<ShopBundle> bundle = shopBundleView->shopBundle;
    const BusyPanel busy;
    // A purchase that cannot be recorded is still granted: it was paid, and only stays on offer.
    co_await Written(DBModifier::ShopModifier::BuySpecial(bundle->productID));
    // The same pair of flags makes IsOffered read the season list, so only such bundles need an
    // entry there.
    if (bundle->onlyOne && bundle->seasonReset) {
        co_await Written(DBModifier::ShopModifier::BuySpecialSeasonReset(bundle->productID));
        co_await Written(Record().ReloadSpecialSeasonResetShop());
        if (self) {
            specialSeasonResetShopCardBuy = Record().GetSeaseonResetShopDataCopy();
        }
    }
    // Fills the pop-up, so it must finish before Show is called below.
    co_await AddSpecialShopCardContain(shopBundleView);
    co_await Written(Record().ReloadSpecialShop());
    // By now the purchase is recorded and the grants have been tried; without the view only the
    // display is left out.
    if (!self) {
        co_return;
    }
    specialShopCardBuy = Record().GetAllShopDataCopy();
    GetTownView<CollectItemView>()->Show();
    // Must follow the new copies: a once-only bundle just bought is then found in them and leaves
    // the carousel.
    RefreshSpecialCard();
}

Task<> ShopView::AddSpecialShopCardContain(Ref<ShopBundleView> shopBundleView)
{
    const Ref<ShopView> self = this;
    const std::shared_ptr<ShopBundle> bundle = shopBundleView->shopBundle;
    // Read before the first wait, so the coins fly from where the card stood at the purchase.
    const Vec3 position = shopBundleView->GetNode().Position();
    CollectItemView& popUp = *GetTownView<CollectItemView>();
    popUp.Init();
    // Lines are granted one after another, never side by side, so a later line sees what an
    // earlier one wrote. The view is tested after the grant, not before it, so the remaining lines
    // are still granted when the shop has gone.
    for (const std::shared_ptr<ShopBundleItems>& line : bundle->shopBundleItems) {
        // A line whose write failed is not shown, so the pop-up never shows what the record lacks.
        if (co_await GrantLine(line) && self) {
            QueueLine(popUp, line, position);
        }
    }
    // Progress added to an item already owned is not reloaded by GrantLine, so the cached
    // equipment catches up here.
    co_await Written(Record().ReloadOwingEquipment());
}

// Only queues; nothing is written here. A currency gets an entry and a flight of coins, a chest
// gets an action that opens it later, and an item gets an entry alone. An amount of 5 reads x5.
void ShopView::QueueLine(CollectItemView& popUp, const std::shared_ptr<ShopBundleItems>& line, Vec3 position)
{
    if (const std::optional<FlyCurrency> currency = CurrencyOf(line->shopCardEnum)) {
        popUp.InsertCollectItem(CollectItemCollect{.icon = line->itemSprite,
                                                   .amountText = fmt::format("x{0}", line->amount),
                                                   .nameText = Locale::Translate("Shop/" + line->cardName)});
        // The pop-up runs this later, when the shop may be gone, so the call is tied to the life
        // of the view.
        popUp.InsertAction(IfAlive(
            *this, [this, amount = line->amount, position, type = *currency] { FlyDo(amount, position, type); }));
    } else if (line->shopCardEnum == ShopCardEnum::treasure) {
        // Captures the line and not the view, so the chest can still be opened without the shop.
        popUp.InsertCaseByCaseAction([line] { OpenBundleChest(line); });
    } else if (line->shopCardEnum == ShopCardEnum::weapon) {
        if (const Data::EquipmentData* row = GetEquipmentDataByID(line->ID)) {
            popUp.InsertCollectItem(
                CollectItemCollect{.icon = row->GetWeaponImage(),
                                   .amountText = fmt::format("x{0}", line->amount),
                                   .nameText = Locale::Translate("Equipments/EquipmentName_" + row->Name)});
        }
    }
}

// True means that the line may be shown in the pop-up. The pointer is taken by value so that the
// line outlives the waits.
Task<bool> ShopView::GrantLine(std::shared_ptr<ShopBundleItems> line)
{
    using namespace DBModifier;
    const int amount = line->amount;
    switch (line->shopCardEnum) {
    case ShopCardEnum::gem:
        co_return co_await Granted(CurrencyModifier::AddGem(amount), &Data::DBData::ReloadGem);
    case ShopCardEnum::gold:
        co_return co_await Granted(CurrencyModifier::AddGold(amount), &Data::DBData::ReloadGold);
    case ShopCardEnum::key:
        co_return co_await Granted(CurrencyModifier::AddKey(amount), &Data::DBData::ReloadKey);
    case ShopCardEnum::weapon: {
        const Data::EquipmentData* row = GetEquipmentDataByID(line->ID);
        if (!row) {
            Log::Error("A bundle names item {}, which the table lacks", line->ID);
            co_return false;
        }
        // An item already owned gains the cards as progress; otherwise a new entry is added. Which
        // of the two applies is read from the cached record, so that record must be current.
        if (Record().GetEquipmentCopyByID(row->ID)) {
            co_return co_await Charged(OwingEquipmentModifier::AddProgress(row->ID, amount));
        }
        // A new item starts at the lowest level known for its rarity, or at 1 when the rarity has
        // none.
        const auto lowest = equipLevelMinLevel.find(row->Rarity);
        const bool added = co_await Written(
            OwingEquipmentModifier::Add({.EquipmentSourceID = row->ID,
                                         .Level = lowest != equipLevelMinLevel.end() ? lowest->second : 1,
                                         .Progress = amount}));
        // A second line of the same item must find it owned, or it would write over these cards.
        co_await Written(Record().ReloadOwingEquipment());
        co_return added;
    }
    case ShopCardEnum::treasure:
        // Nothing is written for a chest yet. True lets QueueLine queue it, and OpenBundleChest
        // does the opening once the pop-up reaches it.
        co_return true;
    case ShopCardEnum::hero:
        co_return false;
    }
    // Reached only by a value that no case above names.
    co_return false;
}

void ShopView::FlyDo(int /*amount*/, Vec3 position, FlyCurrency flyCurrency) const
{
    // Gems are the fallback of the choice, since gold and keys are tested by name.
    const Ref<CoinBurst>& burst = flyCurrency == FlyCurrency::Gold  ? GoldFly
                                  : flyCurrency == FlyCurrency::Key ? KeyFly
                                                                    : DiamondFly;
    if (burst) {
        // One burst per currency serves all the cards, so it is moved to the card before it plays.
        burst->GetNode().SetPosition(position);
        burst->PlayResponse();
    }
    // Outside the test, so the balances are renewed even when there is no burst to play.
    GameMananger::Instance().UpdateTextWithPlayer();
}

void ShopView::PlayCoinBurst() const
{
    // Empty until a chest card has been tapped.
    if (currentCoinBurst) {
        currentCoinBurst->PlayResponse();
    }
}

void ShopView::PlayCurrentGoldCoinBurst(CurrecnyType currencyType) const
{
    const std::vector<Ref<CurrencyCard>>& cards = currencyType == CurrecnyType::gold ? goldCards : keyCards;
    // The index is shared by both trades, whose lists may differ in length, so it is checked
    // against the list chosen here.
    if (currentTapCurrencyIndex < Count(cards)) {
        if (const Ref<CoinBurst> burst =
                At(cards, currentTapCurrencyIndex)->GetNode().FindInChildren<CoinBurst>(Search::All)) {
            burst->PlayResponse();
        }
    }
}

// Adds one second for each tick of kClockStep, so 30 ticks after a server time of 1000 it reads
// 1030. Zero is left alone because it still means that no time has arrived, and Open tests for
// exactly that.
void ShopView::CountClock()
{
    if (lastServerTime > 0) {
        ++lastServerTime;
    }
}

// The tick counts game time, which need not match the time spent away, so the clock is set from
// the server again on return.
void ShopView::OnFocusChanged(bool focused)
{
    if (focused) {
        UpdateServerTime();
    }
}

Task<> ShopView::UpdateServerTime()
{
    return ResetServerClock(Ref<ShopView>(this), &ShopView::lastServerTime);
}

} // namespace ProjectVQ::UI
