/*
 * Runs the prize wheel from the paid spin to the granted prize. A free or an ad spin records its
 * server time and calls StartSpin; physics steps then turn the wheel until Stop reads the angle
 * and hands the prize of that slot to GetReward. While startRotate is set, a new spin and closing
 * are refused, and canStop holds Stop back until the countdown is over. The drawn prizes are kept
 * as table indices in the preferences, so the same set returns until a prize is won. The two
 * offers share one server clock, which is counted on locally between reads.
 */
#include "game/rewards/shop/roulette_view.h"

#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/branches/shop_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/data/save_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/monetization/monetize_center.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/coin_burst.h"
#include "game/rewards/collect_item_view.h"
#include "game/rewards/currency_grant.h"
#include "game/rewards/shop/ad_offer_rules.h"
#include "game/rewards/shop/ad_timer_reload.h"
#include "game/rewards/shop/overlay_shown.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/visibility.h"
#include "services/preferences.h"

#include <fmt/format.h>

#include <chrono>

ENGINE_REGISTER(ProjectVQ::UI::RouletteReward);
ENGINE_REGISTER(ProjectVQ::UI::RoulettePrize);
ENGINE_REGISTER(ProjectVQ::UI::RouletteView);

namespace ProjectVQ::UI {

using namespace engine;
using SARVIKMonetization::Advertisement::AdvertisementManager;
using services::Preferences;

namespace {

constexpr const char* kSlotKey = "Roulette_";
constexpr const char* kFreeTime = "LastRouletteTime";
constexpr const char* kAdTime = "LastRouletteAdTime";
constexpr float kClockStep = 10;    ///< Seconds between redraws of the offers.
constexpr float kGrantDelay = 0.1F; ///< Real seconds between the stop and the grant.
constexpr int kFreeSpeeds = 15;     ///< The free spin turns 15 to 19 degrees a step.
constexpr int kAdSpeeds = 10;       ///< The ad spin 10 to 14.
constexpr int kSpeedChoices = 5;
const Vec3 kTurnAxis{0, 0, -1};

// The keys run from "Roulette_0" to "Roulette_5". Changing their form would lose the kept set, and
// a new one would be drawn.
std::string SlotKey(int slot)
{
    return fmt::format("{}{}", kSlotKey, slot);
}

std::vector<int> StoredSet()
{
    std::vector<int> indices;
    for (int slot = 0; slot < Roulette::kSlotCount; ++slot) {
        // A slot that was never stored reads as -1, which IsWholeSet rejects, so the first opening
        // draws a set.
        indices.push_back(Preferences().GetInt(SlotKey(slot), -1));
    }
    return indices;
}

/// Each draw takes a source of its own, so that the wheel changes nothing that the rules draw.
RandomSource FreshRandom()
{
    // The counter keeps two draws within one clock tick apart: an odd factor gives each count its
    // own product, so the seeds differ although the time is the same.
    static std::uint64_t draws = 0;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return RandomSource(now ^ (++draws * 0x9E3779B97F4A7C15ULL));
}

// The wheel uses the first entry of a reward's cycle and no later one. An empty cycle gives 0, as
// front() on an empty vector is undefined.
int FirstOf(const std::vector<int>& cycle)
{
    return cycle.empty() ? 0 : cycle.front();
}

/// The amount that a currency prize shows and grants; 0 for other kinds.
int CurrencyAmount(const BattlePassBaseReward& reward)
{
    if (const auto* gem = dynamic_cast<const BattlePassGem*>(&reward)) {
        return FirstOf(gem->gemCycle);
    }
    if (const auto* gold = dynamic_cast<const BattlePassGold*>(&reward)) {
        return FirstOf(gold->goldCycle);
    }
    if (const auto* key = dynamic_cast<const BattlePassKey*>(&reward)) {
        return FirstOf(key->keyCycle);
    }
    return 0;
}

// Compares exact types, unlike the casts in CurrencyAmount: a class derived from one of the three
// would have an amount there but no currency here.
std::optional<FlyCurrency> CurrencyOf(const BattlePassBaseReward& reward)
{
    if (typeid(reward) == typeid(BattlePassGem)) {
        return FlyCurrency::Gem;
    }
    if (typeid(reward) == typeid(BattlePassGold)) {
        return FlyCurrency::Gold;
    }
    if (typeid(reward) == typeid(BattlePassKey)) {
        return FlyCurrency::Key;
    }
    return std::nullopt;
}

} // namespace

void RouletteReward::Describe(Type<RouletteReward>& type)
{
    type.Field("rouletteItems", &RouletteReward::rouletteItems);
}

void RoulettePrize::Describe(Type<RoulettePrize>& type)
{
    type.Field("Icon", &RoulettePrize::Icon);
    type.Field("name", &RoulettePrize::name);
    type.Field("amount", &RoulettePrize::amount);
}

void RoulettePrize::SetIcon(const Sprite& sprite)
{
    Icon->SetSprite(sprite);
}

void RoulettePrize::SetName(std::string_view text)
{
    name->SetText(text);
}

void RoulettePrize::SetAmount(int count)
{
    // ShowPrize passes 0 for weapons and chests, so their amount stays blank.
    amount->SetText(count <= 0 ? std::string() : std::to_string(count));
}

void RouletteView::AdButtonSetting::Describe(Type<AdButtonSetting>& type)
{
    type.Field("adButton", &AdButtonSetting::adButton);
    type.Field("timeText", &AdButtonSetting::timeText);
    type.Field("closeWhenTimeTextAppear", &AdButtonSetting::closeWhenTimeTextAppear);
}

void RouletteView::Describe(Type<RouletteView>& type)
{
    type.Field("DiamondFly", &RouletteView::DiamondFly);
    type.Field("GoldFly", &RouletteView::GoldFly);
    type.Field("KeyFly", &RouletteView::KeyFly);
    type.Field("rouletteReward", &RouletteView::rouletteReward);
    type.Field("roulettePrizes", &RouletteView::roulettePrizes);
    type.Field("rotateObj", &RouletteView::rotateObj);
    type.Field("time", &RouletteView::time);
    type.Field("waitingText", &RouletteView::waitingText);
    type.Field("closeButton", &RouletteView::closeButton);
    type.Field("freeButton", &RouletteView::freeButton);
    type.Field("StopButton", &RouletteView::StopButton);
    type.Field("adButtonSetting", &RouletteView::adButtonSetting);
    type.Field("freeButtonSetting", &RouletteView::freeButtonSetting);
}

void RouletteView::Initial()
{
    for (const Data::EquipmentData& row : AllRows<Data::EquipmentData>()) {
        // Keeps the address of the row, not a copy, so the table must keep its rows in place for
        // as long as the view uses them.
        m_allEquipmentDatas.push_back(&row);
    }
    for (const Data::BattlePassChestData& row : AllRows<Data::BattlePassChestData>()) {
        battlePassChestDatas.push_back(&row);
    }
    equipLevelMinLevel = LowestEquipmentLevels();
    freeButton->OnClick.Add(*this, &RouletteView::TradeWithFree);
    closeButton->OnClick.Add(*this, &RouletteView::Close);
    // The ad button is held as a node, because SetChestAdButton shows and hides it as one; the
    // click handler therefore has to fetch the button from it.
    if (adButtonSetting.adButton) {
        adButtonSetting.adButton->Get<Button>().OnClick.Add(*this, &RouletteView::ShowAdSpin);
    }
    StopButton->OnClick.Add(*this, &RouletteView::Stop);
    StopButton->GetNode().SetActive(false);
}

// Passing false keeps the stored prizes, so closing and reopening the wheel does not change them.
// The times of both offers are read from the server again.
void RouletteView::OnEnable()
{
    waitingText->SetText(Locale::Translate("Start"));
    SetReward(false);
    RefreshAdChestTimer(true);
}

void RouletteView::SetReward(bool newReward)
{
    // Rebuilt from slot 0 upwards, so that an index in this list is the slot that SlotAt returns.
    battlePassRewards.clear();
    const std::vector<Roulette::RouletteItem>& items = rouletteReward->rouletteItems;
    std::vector<int> indices = StoredSet();
    // A set kept from another table is drawn anew, rather than read past its end.
    if (newReward || !Roulette::IsWholeSet(indices, Count(items))) {
        RandomSource random = FreshRandom();
        indices = Roulette::DrawPrizes(items, random);
        // Stores the table index of each prize and not the prize itself, so reordering the table
        // changes what a kept set means.
        for (int slot = 0; slot < Count(indices); ++slot) {
            Preferences().SetInt(SlotKey(slot), At(indices, slot));
        }
    }
    // Stops at the shorter of the two lists, since a small table may give fewer prizes than the
    // wheel has places.
    for (int slot = 0; slot < Count(indices) && slot < Count(roulettePrizes); ++slot) {
        const std::shared_ptr<BattlePassBaseReward>& reward = At(items, At(indices, slot)).battlePassBaseReward;
        battlePassRewards.push_back(reward);
        ShowPrize(slot, *reward);
    }
}

void RouletteView::ShowPrize(int slot, const BattlePassBaseReward& reward)
{
    RoulettePrize& prize = *At(roulettePrizes, slot);
    prize.SetName(Locale::Translate(reward.titleName));
    prize.SetIcon(reward.rewardSprite);
    prize.SetAmount(CurrencyAmount(reward));
}

Task<> RouletteView::RefreshAdChestTimer(bool refreshSerevrTime)
{
    // One reload at a time: the flag is handed to ReloadAdTimesWhileBusy below, and a call that
    // comes while it is set returns without redrawing.
    if (m_isReloadTimer) {
        co_return;
    }
    if (refreshSerevrTime) {
        const std::optional<std::int64_t> now =
            co_await ReloadAdTimesWhileBusy(Ref<RouletteView>(this), &RouletteView::m_isReloadTimer);
        // No server time came back, so both offers and the clock stay as they were.
        if (!now) {
            co_return;
        }
        adButtonSetting.lastTime = Record().LastRouletteAdTime();
        freeButtonSetting.lastTime = Record().LastRouletteTime();
        lastServerTime = *now;
    }
    // Reached directly when no reload is asked for; the offers are then redrawn from the times
    // already held.
    SetChestAdButton(lastServerTime, AdOffers::kDay, adButtonSetting);
    SetChestAdButton(lastServerTime, AdOffers::kDay, freeButtonSetting);
}

// Switches one offer between its button and its waiting time. The parameter hides the field of the
// same name, and the free offer is passed through it too.
void RouletteView::SetChestAdButton(std::int64_t curServer, std::int64_t needTime, AdButtonSetting& adButtonSetting)
{
    const bool coolingDown = AdOffers::IsCoolingDown(curServer, adButtonSetting.lastTime, needTime);
    SetShown(adButtonSetting.timeText->GetNode(), coolingDown);
    SetShown({adButtonSetting.adButton, adButtonSetting.closeWhenTimeTextAppear}, !coolingDown);
    // A flag and not a duration: TradeWithFree and ShowAdSpin refuse at 0, and OnUpdate redraws
    // the offers that are at 0.
    adButtonSetting.remainTime = coolingDown ? 0 : 1;
    if (coolingDown) {
        // With needTime 100, a spin taken at 1000 and the clock at 1030, 100 - 30 leaves 70
        // seconds.
        const std::int64_t left = needTime - (curServer - adButtonSetting.lastTime);
        adButtonSetting.timeText->SetText(Locale::Translate("RewardVideoButton_FreeIn") + "\n\n" +
                                          AdOffers::TimeLeftText(left));
    }
}

void RouletteView::OnUpdate()
{
    // Until the first server time arrives there is nothing to count on from.
    if (lastServerTime <= 0) {
        return;
    }
    m_timer += Time::Delta();
    // A loop, so that a long frame loses no time: after 25 seconds it takes two steps, moves the
    // clock on by 20 and keeps 5 for later.
    while (m_timer >= kClockStep) {
        m_timer -= kClockStep;
        lastServerTime += static_cast<std::int64_t>(kClockStep);
        for (AdButtonSetting* setting : {&adButtonSetting, &freeButtonSetting}) {
            // An offer that is ready does not change with the clock, so only the waiting ones are
            // redrawn.
            if (setting->remainTime <= 0) {
                SetChestAdButton(lastServerTime, AdOffers::kDay, *setting);
            }
        }
    }
}

// The clock advances by frame time alone and can fall behind while the game is in the background,
// so it is set from the server when focus returns.
void RouletteView::OnFocusChanged(bool focused)
{
    if (focused) {
        UpdateServerTime();
    }
}

Task<> RouletteView::UpdateServerTime()
{
    return ResetServerClock(Ref<RouletteView>(this), &RouletteView::lastServerTime);
}

void RouletteView::TradeWithFree()
{
    // Refuses while the offer is waiting and while the wheel turns, since a second StartSpin would
    // restart the countdown of a spin already paid for.
    if (freeButtonSetting.remainTime <= 0 || startRotate) {
        return;
    }
    // Spent at once: the reload that would say so comes only after the grant.
    freeButtonSetting.lastTime = lastServerTime;
    SetChestAdButton(lastServerTime, AdOffers::kDay, freeButtonSetting);
    // Not awaited: the wheel starts to turn while the time is still being written.
    DBModifier::AdTimerModifier::SetWithCurrentServerTime(kFreeTime);
    StartSpin(kFreeSpeeds);
}

void RouletteView::ShowAdSpin()
{
    if (adButtonSetting.remainTime <= 0 || startRotate) {
        return;
    }
    // Stays up until the ad ends; TradeWithAd and OnAdFail both take it down.
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(true);
    SARVIKMonetization::MonetizeCenter::Instance().AdManager.ShowRewardVideo(
        IfAlive(*this, [this] { TradeWithAd(); }),
        IfAlive(*this, [this](AdvertisementManager::FailType failType) { OnAdFail(failType); }), "Roulette");
}

void RouletteView::OnAdFail(AdvertisementManager::FailType /*failType*/)
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(false);
}

Task<> RouletteView::TradeWithAd()
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(false);
    const Ref<RouletteView> self = this;
    adButtonSetting.remainTime = 0;
    {
        const OverlayShown overlay("");
        // Waits for the write before the wheel turns, unlike the free spin. If it throws,
        // StartSpin is not reached, and the overlay is hidden on the way out.
        co_await DBModifier::AdTimerModifier::SetWithCurrentServerTime(kAdTime);
    }
    // The view may have gone during the write, so its members must not be touched before this
    // test.
    if (!self) {
        co_return;
    }
    // The controls are changed by hand here, because lastTime is read again only after the prize
    // has been handled.
    SetShown(adButtonSetting.adButton, false);
    SetShown(adButtonSetting.timeText->GetNode(), true);
    StartSpin(kAdSpeeds);
}

void RouletteView::StartSpin(int lowestSpeed)
{
    currentTime = time;
    startRotate = true;
    RandomSource random = FreshRandom();
    // The upper end is left out: a lowest speed of 15 asks for 15 up to 20 and gives 15 to 19.
    speed = random.Int(lowestSpeed, lowestSpeed + kSpeedChoices);
    StopButton->GetNode().SetActive(true);
}

void RouletteView::OnPhysicsStep()
{
    if (!startRotate) {
        return;
    }
    if (currentTime >= 0) {
        waitingText->SetText(fmt::format("{:.2f}", currentTime));
        currentTime -= Time::kPhysicsStep;
    }
    // The axis points along negative z, so the angle falls as the wheel turns and the slots pass
    // in rising order. From 0 at 15 degrees a step, four steps reach 300, which is slot 1.
    rotateObj->SetLocalRotation(AngleAxis(static_cast<float>(speed), kTurnAxis) * rotateObj->LocalRotation());
    // The end of the countdown does not stop the wheel; it only lets Stop work. The test of
    // canStop keeps this to one time per spin.
    if (currentTime <= 0 && !canStop) {
        waitingText->SetText(Locale::Translate("Stop"));
        canStop = true;
    }
}

void RouletteView::Stop()
{
    // The button shows from the start of the spin, but a press before the countdown ends does
    // nothing.
    if (!canStop) {
        return;
    }
    waitingText->SetText(Locale::Translate("Start"));
    startRotate = false;
    canStop = false;
    RouletteRotateEnd();
    StopButton->GetNode().SetActive(false);
}

void RouletteView::Close()
{
    // The prize is not known until Stop reads the angle, so the wheel cannot be closed during a
    // spin.
    if (!startRotate) {
        MenuManager::instance->SetRouletteView(false);
    }
}

void RouletteView::RouletteRotateEnd()
{
    const float z = rotateObj->Euler().z;
    Log::Info("Roulette stopped at {}", z);
    const int slot = Roulette::SlotAt(z);
    // An angle of 290 gives slot 1. The list may be shorter than six, so the slot is checked
    // before it is used.
    if (slot < Count(battlePassRewards)) {
        GetReward(At(battlePassRewards, slot));
    }
}

// Takes the pointer by value: the coroutine then owns a share of the prize across its waits, even
// after SetReward has cleared the list that held it.
Task<> RouletteView::GetReward(std::shared_ptr<BattlePassBaseReward> battlePassBaseReward)
{
    const Ref<RouletteView> self = this;
    co_await RealSeconds(kGrantDelay);
    if (!self) {
        co_return;
    }
    // Draws and stores the next set before the won prize is shown, so the wheel already carries
    // new prizes behind the pop-up.
    SetReward(true);
    CollectItemView& popUp = *GetTownView<CollectItemView>();
    // Comes before the items are put in; GrantEquipment adds to the same pop-up and relies on this
    // call.
    popUp.Init();
    const BattlePassBaseReward& reward = *battlePassBaseReward;
    if (const std::optional<FlyCurrency> currency = CurrencyOf(reward)) {
        const int amount = CurrencyAmount(reward);
        popUp.InsertCollectItem(CollectItemCollect{.icon = reward.rewardSprite,
                                                   .amountText = fmt::format("x{0}", amount),
                                                   .nameText = Locale::Translate(reward.titleName)});
        // A currency prize is not granted here. The pop-up gets an action that calls FlyDo, which
        // plays the burst and adds the amount, so it must be inserted before Show.
        popUp.InsertAction(IfAlive(*this, [this, amount, type = *currency] { FlyDo(amount, type); }));
        popUp.Show();
    } else if (const auto* weapon = dynamic_cast<const BattlePassWeapon*>(&reward);
               weapon && !weapon->weaponCycle.empty()) {
        co_await GrantEquipment(weapon->weaponCycle.front());
    } else if (const auto* chest = dynamic_cast<const BattlePassTreasure*>(&reward);
               chest && !chest->treasureIDCycle.empty()) {
        co_await OpenChest(chest->treasureIDCycle.front());
    }
    GameMananger::Instance().UpdateTextWithPlayer();
    // Tested again because granting equipment or opening a chest waits. The reload then brings in
    // the time that this spin recorded.
    if (self) {
        co_await RefreshAdChestTimer(true);
    }
}

Task<> RouletteView::GrantEquipment(BPWeapon cards)
{
    const Data::EquipmentData* row = GetEquip(cards.weaponName);
    // An unknown name ends here, before the pop-up is filled and before anything is written.
    if (!row) {
        Log::Warning("The wheel's prize names no item: {}", cards.weaponName);
        co_return;
    }
    CollectItemView& popUp = *GetTownView<CollectItemView>();
    popUp.InsertCollectItem(CollectItemCollect{.icon = row->GetWeaponImage(),
                                               .amountText = fmt::format("x{0}", cards.amount),
                                               .nameText = Locale::Translate("Equipments/EquipmentName_" + row->Name)});
    popUp.Show();
    // An item already owned gains the cards as progress. A new one gets a record at the lowest
    // level of its rarity, or level 1 when the map lacks that rarity, and starts with the cards as
    // its progress.
    if (Record().GetEquipmentCopyByID(row->ID)) {
        co_await DBModifier::OwingEquipmentModifier::AddProgress(row->ID, cards.amount);
    } else {
        const auto level = equipLevelMinLevel.find(row->Rarity);
        Data::OwingEquipmentData owned{.EquipmentSourceID = row->ID,
                                       .Level = level != equipLevelMinLevel.end() ? level->second : 1,
                                       .Progress = cards.amount};
        GameMananger::Instance().Player->NewEquipment.push_back(row->ID);
        co_await DBModifier::OwingEquipmentModifier::Add(owned);
    }
    // Reads the owned items back, so that the record the game works from includes the change.
    co_await Record().ReloadOwingEquipment();
}

Task<> RouletteView::OpenChest(int id)
{
    const Data::BattlePassChestData* row = GetBattlePassChestDataByID(id);
    // Returns before the wheel is hidden, so a missing row leaves the screen as it was.
    if (!row) {
        Log::Error("The wheel's prize names chest {}, which the table lacks", id);
        co_return;
    }
    // The reveal takes the whole screen; it shows the wheel again when it closes.
    if (const Ref<Node> wheel = MenuManager::instance->rouletteView) {
        wheel->SetActive(false);
    }
    // Names the wheel as the menu to return to, and opens the reveal before the chest is opened
    // into it.
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Roulette);
    co_await ChestSlotManager::instance->OpenBattlePassTreasure(*row);
    // Looked up after the wait, since the reveal may no longer be there by then.
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnFirstChest();
    }
}

Task<> RouletteView::FlyDo(int amount, FlyCurrency flyCurrency)
{
    const Ref<CoinBurst>& burst = flyCurrency == FlyCurrency::Gold  ? GoldFly
                                  : flyCurrency == FlyCurrency::Key ? KeyFly
                                                                    : DiamondFly;
    // The burst is a reference to a member, so it is used before the wait. After it only the
    // global texts are touched, which is sound even if the view has gone.
    burst->PlayResponse();
    co_await GrantCurrency(flyCurrency, amount);
    GameMananger::Instance().UpdateTextWithPlayer();
}

// Gives null for an unknown name, which the caller must test. The match is exact, and the pointer
// leads into the table itself.
const Data::EquipmentData* RouletteView::GetEquip(std::string_view name) const
{
    const auto found = std::ranges::find(m_allEquipmentDatas, name, &Data::EquipmentData::Name);
    return found != m_allEquipmentDatas.end() ? *found : nullptr;
}

const Data::BattlePassChestData* RouletteView::GetBattlePassChestDataByID(int id)
{
    return FindRow<Data::BattlePassChestData>(id);
}

} // namespace ProjectVQ::UI
