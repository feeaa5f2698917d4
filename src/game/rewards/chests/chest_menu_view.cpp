/*
 * Runs the chest dialog, for a chest in a slot or one from the shop, and a smaller dialog for a
 * bundle's chest. A Set...View call opens the dialog and records what is shown, and the button
 * actions later act on that record. Keys, gems and ads lead to the same OpenShown, after which the
 * dialog gives way to the lucky draw and the reveal starts after a short delay. m_isPaying spans
 * these asynchronous steps, so that a second press can't start another payment. Closing clears the
 * selected chest, so work that continues past a wait keeps its own reference.
 */
#include "game/rewards/chests/chest_menu_view.h"

#include "engine/async/wait.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/shop_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/monetization/monetize_center.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/chests/timed_chest.h"
#include "game/rewards/shop/overlay_shown.h"
#include "game/rewards/shop/shop_bundle.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/button_view.h"

ENGINE_REGISTER(CardInfo);
ENGINE_REGISTER(ChestMenuView);
ENGINE_REGISTER(PickUpChestMenuView);

using namespace engine;
using namespace ProjectVQ::Data;
using ProjectVQ::UI::GeneralLoadingScreen;
using SlotState = TimedChestSaveData::SlotState;
using ProjectVQ::UI::ShopBundleItems;
using AdFail = SARVIKMonetization::Advertisement::AdvertisementManager::FailType;

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = 3600;
constexpr float kRevealDelay = 0.5F; ///< Real seconds between the written loot and the reveal.
constexpr int kMagicChest = 0;       ///< The shop's chest that an ad opens once a day.
constexpr int kEvilChest = 2;        ///< And the one that it opens once a week.
constexpr std::string_view kOpening = "Start open chest...";
constexpr int kUIChestLayer = 5;

void ShowBusyPanel(bool show)
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(show);
}

void RefreshTexts()
{
    ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
}

std::string GoldRange(const ChestLootData& row)
{
    return Format("{0} - {1}", row.MinGold, row.MaxGold);
}

/// Sets a flag for as long as it lives.
class Held {
public:
    explicit Held(bool& flag) : m_flag(flag) { m_flag = true; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

void CardInfo::Describe(Type<CardInfo>& type)
{
    type.Field("cardAmount", &CardInfo::cardAmount);
    type.Field("cardType", &CardInfo::cardType);
}

// Fills rows from the top and skips rarities without cards, so no gaps show. The list starts at
// rare: 0, 3, 1 gives a row of 3 epics, then a row of 1 legendary, and the remaining rows stay
// hidden. Counts beyond the available rows are not shown.
void SetGuaranteedCardInfo(std::span<const Ref<CardInfo>> rows, std::span<const int> guaranteedCards)
{
    static constexpr std::array kOne{"CardRarity_Rare", "CardRarity_Epic", "CardRarity_Legendary"};
    static constexpr std::array kMany{"CardRarity_Rares", "CardRarity_Epics", "CardRarity_Legendaries"};
    for (const Ref<CardInfo>& row : rows) {
        row->GetNode().SetActive(false);
    }
    std::size_t next = 0;
    for (std::size_t rarity = 0; rarity < guaranteedCards.size() && next < rows.size(); ++rarity) {
        const int count = guaranteedCards[rarity];
        if (count == 0) {
            continue;
        }
        CardInfo& row = *rows[next++];
        row.GetNode().SetActive(true);
        row.cardAmount->SetText(std::to_string(count));
        // A rarity past the named ones still shows its amount, but the row's type text is left
        // unchanged.
        if (rarity < kOne.size()) {
            row.cardType->SetText(Locale::Translate(count > 1 ? kMany.at(rarity) : kOne.at(rarity)));
        }
    }
}

// The nodes must be in the order of the ChestType values, since the type is compared with the
// index. No type hides them all.
void ShowChestPicture(std::span<const Ref<Node>> menuChests, std::optional<ChestType> type)
{
    for (std::size_t index = 0; index < menuChests.size(); ++index) {
        menuChests[index]->SetActive(type && static_cast<std::size_t>(*type) == index);
    }
}

// Gives "45M" for 45 minutes, "3H" for 180 and "1H 30M" for 90; the minutes are left out on a full
// hour.
std::string UnlockTimeText(int minutes)
{
    if (minutes < kMinutesPerHour) {
        return Format("{0}M", minutes);
    }
    const int hours = minutes / kMinutesPerHour;
    const int rest = minutes % kMinutesPerHour;
    return rest == 0 ? Format("{0}H", hours) : Format("{0}H {1}M", hours, rest);
}

// The chest dialog

void ChestMenuView::Describe(Type<ChestMenuView>& type)
{
    type.Extends<TownUI>();
    type.Field("title", &ChestMenuView::title);
    type.Field("goldAmount", &ChestMenuView::goldAmount);
    type.Field("totalCards", &ChestMenuView::totalCards);
    type.Field("guaranteedCardInfos", &ChestMenuView::guaranteedCardInfos);
    type.Field("skipAmount", &ChestMenuView::skipAmount);
    type.Field("shopGemAmount", &ChestMenuView::shopGemAmount);
    type.Field("timeNeed", &ChestMenuView::timeNeed);
    type.Field("keyAmount", &ChestMenuView::keyAmount);
    type.Field("openWithTimeButton", &ChestMenuView::openWithTimeButton);
    type.Field("openWithGemButton", &ChestMenuView::openWithGemButton);
    type.Field("openWithKeyButton", &ChestMenuView::openWithKeyButton);
    type.Field("openShopWithGemButton", &ChestMenuView::openShopWithGemButton);
    type.Field("anotherChestIsOpening", &ChestMenuView::anotherChestIsOpening);
    type.Field("chests", &ChestMenuView::chests);
    type.Field("menuChests", &ChestMenuView::menuChests);
    type.Field("chestContainer", &ChestMenuView::chestContainer);
    type.Field("anotherChestIsUnlocking", &ChestMenuView::anotherChestIsUnlocking);
    type.Field("gemButtonView", &ChestMenuView::gemButtonView);
    type.Field("timeRemainingTitle", &ChestMenuView::timeRemainingTitle);
    type.Field("timeRemain", &ChestMenuView::timeRemain);
    type.Field("adButtonRoot", &ChestMenuView::adButtonRoot);
    type.Field("openNowTextRoot", &ChestMenuView::openNowTextRoot);
    type.Field("speedupTextRoot", &ChestMenuView::speedupTextRoot);
    type.Field("townChestControls", &ChestMenuView::townChestControls);
    type.Action("OpenChestWithTime", &ChestMenuView::OpenChestWithTime);
    type.Action("OpenChestWithKey", &ChestMenuView::OpenChestWithKey);
    type.Action("OpenChestWithGem", &ChestMenuView::OpenChestWithGem);
    type.Action("OpenChestWithAd", &ChestMenuView::OpenChestWithAd);
    type.Action("CloseMenu", &ChestMenuView::CloseMenu);
}

void ChestMenuView::Initial()
{
    shopChestDatas = AllRows<ShopChestData>();
    chestDatas = AllRows<ChestData>();
}

void ChestMenuView::OpenMenu()
{
    MenuManager::instance->SetChestMenu(true);
}

void ChestMenuView::FillContents(const ChestLootData& row, ChestType type)
{
    ShowChestPicture(menuChests, type);
    title->SetText(Locale::Translate(row.Name));
    goldAmount->SetText(GoldRange(row));
    totalCards->SetText(std::to_string(row.TotalCards));
    SetGuaranteedCardInfo(guaranteedCardInfos, row.GetGuaranteedCardsList());
}

// Call EnableAdButton after this, not before, because the ad button is hidden here on each
// showing.
void ChestMenuView::SetChestView(Ref<TimedChest> chest, bool anyChestOpening)
{
    OpenMenu();
    selectedChest = chest;
    openType = OpenType::chest;
    const ChestData& row = ChestSlotManager::instance->GetChestDataById(chest->timedChestSaveData->ID);
    FillContents(row, row.ChestType);
    skipAmount->SetText(std::to_string(row.GemsToUnlock));
    keyAmount->SetText(std::to_string(row.KeyToUnlock));
    timeNeed->SetText(UnlockTimeText(row.TimeToUnlock));
    // More than wording hangs on these two: OpenChestWithAd checks whether openNowTextRoot is
    // active to decide between opening the chest and taking an hour off. Exactly 60 minutes counts
    // as opening now.
    speedupTextRoot->SetActive(row.TimeToUnlock > kMinutesPerHour);
    openNowTextRoot->SetActive(row.TimeToUnlock <= kMinutesPerHour);
    // This sets only the look from the cached balance; OpenChestWithGem checks the balance again
    // when pressed.
    gemButtonView->SetLook(Record().Gem() >= row.GemsToUnlock);
    adButtonRoot->SetActive(false);
    townChestControls->SetActive(true);

    // There are three cases: this chest is unlocking and shows its remaining time, another one is
    // and shows a notice, or none is and unlocking can be started. The key button is offered in
    // all of them.
    const bool thisOpening = chest->State() == SlotState::opening;
    openWithTimeButton->SetActive(!thisOpening && !anyChestOpening);
    if (openWithGemButton) {
        openWithGemButton->SetActive(false);
    }
    openWithKeyButton->SetActive(true);
    openShopWithGemButton->SetActive(false);
    anotherChestIsOpening->SetActive(!thisOpening && anyChestOpening);
    timeRemainingTitle->SetActive(thisOpening);
    timeRemain->GetNode().SetActive(thisOpening);
    // Fills in the remaining time right away, so the text of an earlier chest isn't left standing
    // until the next update.
    OnUpdate();
}

void ChestMenuView::SetShopChestView(int id)
{
    OpenMenu();
    const ShopChestData* row = GetShopChestDataByID(id);
    if (!row) {
        Log::Warning("The shop has no chest {}", id);
        return;
    }
    // GemPrice, OpenShown and the ad path read this pair instead of selectedChest, which a shop
    // chest doesn't have.
    openType = OpenType::shopChest;
    openId = id;
    FillContents(*row, row->ChestType);
    shopGemAmount->SetText(std::to_string(row->GemsToUnlock));
    // Hides what belongs to a slot chest, because the same dialog may have shown one before. The
    // time text is wrapped as a node to fit in the list.
    for (const Ref<Node>& part : {openWithKeyButton, openWithTimeButton, anotherChestIsOpening, timeRemainingTitle,
                                  speedupTextRoot, townChestControls, Ref<Node>(&timeRemain->GetNode())}) {
        part->SetActive(false);
    }
    if (openWithGemButton) {
        openWithGemButton->SetActive(false);
    }
    openShopWithGemButton->SetActive(true);
    openNowTextRoot->SetActive(true);
}

void ChestMenuView::EnableAdButton(bool enable) const
{
    adButtonRoot->SetActive(enable);
}

// Does nothing for shop chests or chests that aren't unlocking, so it may run at any time, even
// with nothing selected.
void ChestMenuView::OnUpdate()
{
    if (openType == OpenType::chest && selectedChest && selectedChest->State() == SlotState::opening) {
        timeRemain->SetText(
            TimedChest::TimeFormatter(selectedChest->GetRemainingTimeFromLstUpdatedServerTime(), false));
    }
}

// Shows hours, minutes and seconds when there is at least one hour or when forced, otherwise
// minutes and seconds with hundredths: 3725 gives 1:02:05, and 125.678 gives 02:05.67. The
// constant of 60 also serves here as seconds per minute.
std::string ChestMenuView::TimeFormatter(double seconds, bool forceHHMMSS)
{
    const auto hours = static_cast<int>(seconds / kSecondsPerHour);
    const auto minutes = static_cast<int>(seconds / kMinutesPerHour) % kMinutesPerHour;
    // Rounds down to hundredths, so that 59.999 in the short form shows as 59.99 and not as 60.00.
    const double secs = std::floor(std::fmod(seconds, kMinutesPerHour) * 100) / 100;
    return hours != 0 || forceHHMMSS ? Format("{0}:{1:00}:{2:00}", hours, minutes, secs)
                                     : Format("{0:00}:{1:00.00}", minutes, secs);
}

// Opening

void ChestMenuView::OpenChestWithTime()
{
    // Only starts the unlocking; nothing is paid or opened. It must precede CloseMenu, which
    // clears the selection.
    if (selectedChest) {
        selectedChest->SetToOpening();
    }
    CloseMenu();
}

// For a slot chest the selection is used unchecked, so callers must make sure there is one, as
// OpenChestWithGem does. A shop chest without a row costs 0.
int ChestMenuView::GemPrice() const
{
    if (openType == OpenType::shopChest) {
        const ShopChestData* row = GetShopChestDataByID(openId);
        return row ? row->GemsToUnlock : 0;
    }
    return ChestSlotManager::instance->GetChestDataById(selectedChest->timedChestSaveData->ID).GemsToUnlock;
}

Task<> ChestMenuView::OpenChestWithKey()
{
    if (m_isPaying || !selectedChest) {
        co_return;
    }
    const int price = ChestSlotManager::instance->GetChestDataById(selectedChest->timedChestSaveData->ID).KeyToUnlock;
    // A quick check of the cached balance, before the flag is set or the overlay shown. The
    // payment itself can still be refused in PayAndOpen.
    if (Record().Key() < price) {
        HintView::instance->PlayHint("HintView_NeedKey");
        co_return;
    }
    const Held paying(m_isPaying);
    {
        // Goes with a failed request too, which would otherwise leave the player under it.
        const ProjectVQ::UI::OverlayShown overlay(kOpening);
        if (!co_await PayAndOpen(price, 0)) {
            HintView::instance->PlayHint("HintView_NeedKey");
            co_return;
        }
        // The balances changed in the save, so they are read again before the texts are refreshed.
        // Leaving for the lucky draw comes last, because it clears selectedChest, which PayAndOpen
        // needs.
        co_await Record().ReloadKey();
        co_await Record().ReloadGold();
        RefreshTexts();
        GoToLuckDrawMenu();
    }
    // Outside the inner block, so the overlay is gone before the reveal, while the paying flag
    // stays set until the end.
    co_await StartRevealSoon();
    SkillButtonViewManager::instance->HideInteractButton();
}

Task<> ChestMenuView::OpenChestWithGem()
{
    // A shop chest is known by openId alone, so the selection is required only for a slot chest.
    if (m_isPaying || (openType == OpenType::chest && !selectedChest)) {
        co_return;
    }
    const int price = GemPrice();
    if (Record().Gem() < price) {
        HintView::instance->PlayHint("HintView_NotEnoughGems");
        co_return;
    }
    const Held paying(m_isPaying);
    {
        const ProjectVQ::UI::OverlayShown overlay(kOpening);
        if (!co_await PayAndOpen(0, price)) {
            HintView::instance->PlayHint("HintView_NotEnoughGems");
            co_return;
        }
        co_await Record().ReloadGem();
        co_await Record().ReloadGold();
        RefreshTexts();
        Log::Info("OpenChestWithGem");
        GoToLuckDrawMenu();
    }
    co_await StartRevealSoon();
}

// Expects a price in one currency and 0 in the other; a positive key price takes precedence. The
// charge comes first and the chest is opened only if it succeeds, so false means that nothing was
// opened. A key price of 3 becomes AddKey(-3).
Task<bool> ChestMenuView::PayAndOpen(int key, int gem)
{
    using namespace DBModifier::CurrencyModifier;
    const bool paid = key > 0 ? co_await AddKey(-key) : co_await AddGem(-gem);
    if (!paid) {
        // The cached balance was out of date: show the stored one.
        co_await (key > 0 ? Record().ReloadKey() : Record().ReloadGem());
        RefreshTexts();
        co_return false;
    }
    co_await OpenShown();
    co_return true;
}

// Opens what the dialog shows without charging, so the caller must have taken the payment or shown
// the ad. For a slot chest, selectedChest must be set.
Task<> ChestMenuView::OpenShown()
{
    if (openType == OpenType::chest) {
        // The chest and its save data are taken before any wait, since closing the dialog
        // meanwhile clears selectedChest. OpenTreasure thus works on the slot held before
        // SetToOpened.
        const Ref<TimedChest> chest = selectedChest;
        const auto slot = chest->timedChestSaveData;
        chest->SetToOpened();
        co_await ChestSlotManager::instance->OpenTreasure(slot);
        co_return;
    }
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Shop);
    co_await ChestSlotManager::instance->OpenShopTreasure(GetRow<ShopChestData>(openId));
}

Task<> ChestMenuView::StartRevealSoon()
{
    co_await RealSeconds(kRevealDelay);
    // Tested after the delay rather than before, because the lucky draw's manager may come or go
    // while waiting.
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnFirstChest();
    }
}

void ChestMenuView::OpenChestWithAd()
{
    if (m_isPaying) {
        return;
    }
    // Set by hand, since this method returns long before the video ends. OnAdFail clears it on
    // failure, and the Held in either OnAdShown method clears it on success.
    m_isPaying = true;
    ShowBusyPanel(true);
    // The order of the tests matters. Shop chests come first because they have no selection. A
    // chest with a short unlock time opens outright whatever its state, and only longer ones are
    // told apart by state. A state that offers nothing for an ad ends in OnAdFail, which releases
    // the panel and the flag.
    if (openType == OpenType::shopChest) {
        ShowRewardVideo(openId == kMagicChest ? "ShopView_RareChest" : "ShopView_DemonicChest", true);
    } else if (!selectedChest) {
        OnAdFail();
    } else if (openNowTextRoot->IsActiveSelf()) {
        ShowRewardVideo("ChestView_Open", true);
    } else if (selectedChest->State() == SlotState::TapToOpen) {
        OpenChestWithTimeAndAd();
    } else if (selectedChest->State() == SlotState::opening) {
        ShowRewardVideo("ChestView_Open", false);
    } else {
        OnAdFail();
    }
}

// After the video, openAtOnce chooses between opening the chest and taking an hour off its unlock
// time. The callbacks rely on m_isPaying having been set by OpenChestWithAd.
void ChestMenuView::ShowRewardVideo(std::string placement, bool openAtOnce)
{
    // The views may be gone by the time the video ends; the busy panel must not stay up then.
    const Ref<ChestMenuView> self = this;
    auto onShown = [self, openAtOnce] {
        if (!self) {
            ShowBusyPanel(false);
        } else if (openAtOnce) {
            self->OnAdShown_Open();
        } else {
            self->OnAdShown_SpeedUp();
        }
    };
    auto onFailed = [self](AdFail /*type*/) {
        if (self) {
            self->OnAdFail();
        } else {
            ShowBusyPanel(false);
        }
    };
    SARVIKMonetization::MonetizeCenter::Instance().AdManager.ShowRewardVideo(onShown, onFailed, placement);
}

// Undoes what OpenChestWithAd set up. It therefore also serves where no video was shown, such as a
// missing selection.
void ChestMenuView::OnAdFail()
{
    ShowBusyPanel(false);
    m_isPaying = false;
}

// Starts the unlocking first, so that there is a deadline for the speed-up to shorten. If the
// video then fails, the chest keeps unlocking at its normal pace, as OnAdFail doesn't touch it.
Task<> ChestMenuView::OpenChestWithTimeAndAd()
{
    if (!co_await selectedChest->SetToOpeningAsync()) {
        // Without the server's time it stays locked, and there is nothing to speed up.
        OnAdFail();
        co_return;
    }
    ShowRewardVideo("ChestView_Open", false);
}

Task<> ChestMenuView::OnAdShown_SpeedUp()
{
    // The flag is already set from OpenChestWithAd; this takes it over so that it is cleared on
    // every way out.
    const Held paying(m_isPaying);
    const Ref<TimedChest> chest = selectedChest;
    if (!chest) {
        ShowBusyPanel(false);
        co_return;
    }
    ShowBusyPanel(true);
    const auto slot = chest->timedChestSaveData;
    const std::int64_t deadline = ParseInt64(slot->deadLine.value_or("")).value_or(0);
    // The deadline is stored as text in whole seconds, and one video takes off an hour: 10000
    // becomes 6400.
    co_await slot->SetDeadLine(std::to_string(deadline - kSecondsPerHour));
    // Tested again because the chest may have gone during the save. If it is still there, it is
    // set up anew and its time refreshed, so that it follows the shortened deadline.
    if (chest) {
        chest->Initial();
        co_await chest->RefreshTimeWithServerTime();
    }
    ShowBusyPanel(false);
    CloseMenu();
}

Task<> ChestMenuView::OnAdShown_Open()
{
    const Held paying(m_isPaying);
    GeneralLoadingScreen::Instance->SetLog(kOpening);
    // Swaps the busy panel for the opening screen, which stays up through the writes and reloads
    // below until Hide.
    ShowBusyPanel(false);
    GeneralLoadingScreen::Instance->Show(kOpening);
    co_await OpenShown();
    // Only these two shop chests have an ad timer. The type and id can still be read here, because
    // closing the dialog resets neither.
    if (openType == OpenType::shopChest && (openId == kEvilChest || openId == kMagicChest)) {
        const bool evil = openId == kEvilChest;
        // The server's time is stored first, then the timers are reloaded, and only then is the
        // button's time copied from the record. In another order the shop's button would keep the
        // previous time.
        co_await DBModifier::AdTimerModifier::SetWithCurrentServerTime(evil ? "LastEvilChestTime"
                                                                            : "LastMagicChestTime");
        co_await Record().ReloadAllAdTimer();
        if (const auto shop = GetTownView<ProjectVQ::UI::ShopView>()) {
            auto& setting = evil ? shop->evilChestAdButtonSetting : shop->magicChestAdButtonSetting;
            setting.lastTime = evil ? Record().LastEvilChestTime() : Record().LastMagicChestTime();
        }
    }
    co_await Record().ReloadGold();
    RefreshTexts();
    GoToLuckDrawMenu();
    GeneralLoadingScreen::Instance->Hide();
    co_await Record().ReloadTimedChest();
    co_await StartRevealSoon();
}

// Clears selectedChest as well, so anything that still needs the chest must hold its own reference
// before this runs. A spawned model exists only if SpawnUIChest made one.
void ChestMenuView::HidePictures()
{
    ShowChestPicture(menuChests, std::nullopt);
    if (chestUI) {
        chestUI->Destroy();
    }
    selectedChest = {};
}

// Unlike CloseMenu, it doesn't bring back the menu canvas, because the lucky draw follows.
void ChestMenuView::GoToLuckDrawMenu()
{
    MenuManager::instance->SetChestMenu(false);
    HidePictures();
}

void ChestMenuView::CloseMenu()
{
    MenuManager::instance->SetChestMenu(false);
    const auto shop = GetTownView<ProjectVQ::UI::ShopView>();
    // The menu canvas returns only when the shop isn't open; otherwise closing the dialog would
    // bring the menu up along with the shop.
    if (!shop || !shop->IsOpening) {
        MenuManager::instance->SetMenuCanvas(true);
    }
    HidePictures();
    adButtonRoot->SetActive(false);
}

// Shows the model of a slot chest; the list of models must follow the ChestType values. chestUI
// remembers just one copy, so HidePictures must run before another is made, or the earlier one is
// no longer destroyed with the dialog.
void ChestMenuView::SpawnUIChest()
{
    if (!selectedChest) {
        return;
    }
    const ChestData& row = ChestSlotManager::instance->GetChestDataById(selectedChest->timedChestSaveData->ID);
    chestUI = &At(chests, static_cast<int>(row.ChestType))->Copy({.parent = chestContainer});
    for (const Ref<Node>& child : chestUI->Children()) {
        child->SetLayer(kUIChestLayer);
    }
}

// The dialog of a bundle's chest

void PickUpChestMenuView::Describe(Type<PickUpChestMenuView>& type)
{
    type.Extends<TownUI>();
    type.Field("title", &PickUpChestMenuView::title);
    type.Field("goldAmount", &PickUpChestMenuView::goldAmount);
    type.Field("totalCards", &PickUpChestMenuView::totalCards);
    type.Field("guaranteedCardInfos", &PickUpChestMenuView::guaranteedCardInfos);
    type.Field("shopGemAmount", &PickUpChestMenuView::shopGemAmount);
    type.Field("menuChests", &PickUpChestMenuView::menuChests);
    type.Field("gemButton", &PickUpChestMenuView::gemButton);
    type.Field("closeButton", &PickUpChestMenuView::closeButton);
    type.Action("CloseMenu", &PickUpChestMenuView::CloseMenu);
}

void PickUpChestMenuView::Initial()
{
    shopChestDatas = AllRows<ShopChestData>();
}

void PickUpChestMenuView::SetShopChestView(std::shared_ptr<ShopBundleItems> bundleItems, int bundlePrice)
{
    OpenMenu();
    const ShopChestData* row = ChestMenuView::GetShopChestDataByID(bundleItems->ID);
    if (!row) {
        Log::Warning("The shop has no chest {}", bundleItems->ID);
        return;
    }
    ShowChestPicture(menuChests, row->ChestType);
    // Moved only after the last use of bundleItems, which is empty from here on.
    shopBundleItems = std::move(bundleItems);
    // The price shown is the bundle's, passed in by the caller, not the GemsToUnlock of the
    // chest's row.
    price = bundlePrice;
    goldAmount->SetText(GoldRange(*row));
    totalCards->SetText(std::to_string(row->TotalCards));
    shopGemAmount->SetText(std::to_string(price));
    SetGuaranteedCardInfo(guaranteedCardInfos, row->GetGuaranteedCardsList());
}

void PickUpChestMenuView::OpenMenu()
{
    MenuManager::instance->SetPickUpChestMenu(true);
}

// Hides every picture too, so the next bundle starts without the chest of this one.
void PickUpChestMenuView::CloseMenu()
{
    MenuManager::instance->SetPickUpChestMenu(false);
    ShowChestPicture(menuChests, std::nullopt);
}

void PickUpChestMenuView::GoToLuckDrawMenu()
{
    MenuManager::instance->SetChestMenu(false);
    ShowChestPicture(menuChests, std::nullopt);
}
