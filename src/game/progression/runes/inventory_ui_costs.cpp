/*
 * Runs the inventory actions that cost or return currency: levelling a rune, rerolling one of its
 * cells, salvaging runes and unlocking equip slots. Upgrades and rerolls pass through BeginWork,
 * Sweep, the charge, Reveal and EndWork, and a refused charge jumps straight to EndWork. Salvage
 * works the other way round: runes leave the equiper's working list at once, and PaySalvage puts
 * them back if a write or the payment fails. Each change to the working list is followed by
 * KeepCacheOfRunes, and balances are reloaded after a charge before the text is refreshed.
 */
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/rune_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/charged.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/rewards/coin_burst.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/widgets/button_view.h"

namespace ProjectVQ::UI {

using namespace engine;
using namespace DBModifier;
using Data::RuneData;

namespace {

// The waits are per card, so the sweeps last longer on larger runes. With three cards, three
// sweeps take 3 * 3 * 0.04 = 0.36 s and the two slower ones 2 * 3 * 0.08 = 0.48 s.
constexpr float kFirstSweepSeconds = 0.04F;
constexpr float kSecondSweepSeconds = 0.08F;
constexpr float kRevealSeconds = 0.12F;
constexpr float kRevealHoldSeconds = 1;
constexpr float kLateRefreshSeconds = 1;
constexpr int kLeastBurst = 20;
constexpr int kMostBurst = 40; ///< Exclusive.
// Local x at which the copy of a slot waits until SetUnlockingSlot moves it into place.
constexpr float kParkedX = 1000;

RuneEquiper& Equiper()
{
    return *GameMananger::Instance().Equiper;
}

/// The record's copy of the runes follows the working state, so that a hero reset does not bring back older runes.
void KeepCacheOfRunes()
{
    Record().SetLocalRunes(Equiper().info->AllRunes);
}

void Hint(std::string_view term)
{
    HintView::instance->PlayHint(term);
}

/// Gives back what was taken before a later charge was refused. Logged when that fails too.
Task<> Refund(std::string currency, int amount)
{
    if (amount == 0) {
        co_return;
    }
    if (!co_await Charged(CurrencyModifier::AddCurrency(currency, amount))) {
        Log::Error("[InventoryUI] could not give back {} {}", amount, currency);
    }
}

/// An entry of a cost list by level; the table must have one.
int CostAt(const std::vector<int>& costs, int level)
{
    // Levels count from 1 and entries from 0, so level 3 reads entry 2.
    return At(costs, level - 1);
}

} // namespace

// A row is keyed by rarity and number of cells together. A pair without a row gives a
// default-constructed value, not an error.
Data::RuneUpgradeData InventoryUI::GetRuneUpgradeData(int rarity, int tiles) const
{
    const auto row = std::ranges::find_if(
        m_allUpgrade, [&](const Data::RuneUpgradeData& each) { return each.Rarity == rarity && each.Tiles == tiles; });
    return row == m_allUpgrade.end() ? Data::RuneUpgradeData{} : *row;
}

// Searches the equiper's live list, not the record's copy. Null means that the rune has already
// left the list, which StartSalvage uses to ignore a second request for the same rune.
std::shared_ptr<RuneData> InventoryUI::WorkingRune(std::string_view uid) const
{
    const auto& runes = Equiper().info->AllRunes;
    const auto rune = std::ranges::find(runes, uid, &RuneData::UID);
    return rune == runes.end() ? nullptr : *rune;
}

// The cell count helps to pick the row and the level picks the entry, so an upgraded rune is
// valued at its present level.
int InventoryUI::SalvageOf(const RuneData& rune) const
{
    return CostAt(GetRuneUpgradeData(rune.RaritySettingID, Count(rune.AbilityInstance)).GetSalvageList(), rune.Level);
}

// Works on the copy in the description panel, so the card animation plays there. EndWork then
// redraws the original from the same data.
void InventoryUI::DescriptionUI_OnUpgradePressed()
{
    Upgrade(m_cloneShowingDescRune);
}

void InventoryUI::DescriptionUI_OnRandomPressed()
{
    RandomRune(m_cloneShowingDescRune);
}

// Salvage takes the original widget, not the copy, because StartSalvage places the burst at that
// widget's position.
void InventoryUI::DescriptionUI_OnSalvagePressed()
{
    m_salvagingRune = m_showingDescRune;
    StartSalvage();
    DisableDescriptionUI();
}

// The first failing test decides the hint: gold, then level, then hammers. The level test stands
// before the cost lookup so that the upgrade list is not read at the maximum level. These tests
// only compare with the local record; the charge in IERunUpgrade has the last word.
void InventoryUI::Upgrade(const RuneWidget& widget)
{
    const RuneData& rune = *widget->ReferenceRune;
    if (Record().Gold() < rune.Level * m_upgradeCostPerLevel) {
        Hint("HintView_NotEnoughGold");
    } else if (rune.Level >= maxUpgradeLevel) {
        Hint("HintView_RuneMaxed");
    } else if (Record().Hammer() >=
               CostAt(GetRuneUpgradeData(rune.RaritySettingID, widget->Length()).GetUpgradeList(), rune.Level)) {
        m_upgradeBlocker->SetActive(true);
        // StartUnlock hides these children while it uses the same blocker, so they are switched on
        // again here.
        for (const Ref<Node>& child : m_upgradeBlocker->Children()) {
            child->SetActive(true);
        }
        IERunUpgrade(widget);
    } else {
        Hint("HintView_NotEnoughShard");
    }
}

// A reroll costs hammers only, at a price that does not depend on the rune's level, and it stays
// open to runes at the maximum level.
void InventoryUI::RandomRune(const RuneWidget& widget)
{
    const RuneData& rune = *widget->ReferenceRune;
    if (Record().Hammer() < GetRuneUpgradeData(rune.RaritySettingID, widget->Length()).Reroll) {
        Hint("HintView_NotEnoughShard");
    } else {
        IERunRandomRune(widget);
    }
}

void InventoryUI::Salvage(const RuneWidget& widget)
{
    m_salvagingRune = widget;
    StartSalvage();
}

// Locks the screen for an upgrade or reroll. While m_isUpgrading is set, taps, drags and closing
// the description are ignored. Every path that calls this must reach EndWork, or the exit button
// and dragging stay disabled.
void InventoryUI::BeginWork(const RuneWidget& widget)
{
    static_cast<void>(widget);
    m_upgradePanelInAbilityDescPanel->SetActive(true);
    m_abilityDescButtonRoot->SetActive(false);
    m_isUpgrading = true;
    if (const Ref<Button> exit = m_exitButton->Find<Button>()) {
        exit->SetInteractable(false);
    }
    GameMananger::Instance().UpdateTextWithPlayer();
    for (const RuneWidget& each : m_clonedRune) {
        if (each) {
            each->lockDrag = true;
        }
    }
}

// The widget is taken by value so that the coroutine keeps its own handle across the waits.
Task<> InventoryUI::Sweep(RuneWidget widget, int sweeps, float secondsPerCard)
{
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (int card = 0; card < widget->Length(); ++card) {
            widget->GetAbilityCardUI(card)->SetHighlightFrame(true);
            co_await RealSeconds(secondsPerCard);
            widget->GetAbilityCardUI(card)->SetHighlightFrame(false);
        }
    }
}

// Flashes the cards in order up to the chosen cell, then plays the upgrade visual there and stops.
// For cell 2, cards 0 and 1 light up for 0.12 s each and card 2 is held for 1 s, 1.24 s in all.
Task<> InventoryUI::Reveal(RuneWidget widget, int cell)
{
    for (int card = 0; card < widget->Length(); ++card) {
        if (card == cell) {
            widget->GetAbilityCardUI(card)->PlayUpgradeVisual();
            co_await RealSeconds(kRevealHoldSeconds);
            break;
        }
        widget->GetAbilityCardUI(card)->SetHighlightFrame(true);
        co_await RealSeconds(kRevealSeconds);
        widget->GetAbilityCardUI(card)->SetHighlightFrame(false);
    }
}

// Undoes BeginWork and pushes the changed rune into each widget that may show it. The three may
// overlap or be null: the worked widget is usually the copy from the description panel.
void InventoryUI::EndWork(const RuneWidget& widget)
{
    const std::shared_ptr<RuneData> rune = widget->ReferenceRune;
    for (const RuneWidget& shown : {widget, m_cloneShowingDescRune, m_showingDescRune}) {
        if (shown) {
            shown->SetUp(rune);
        }
    }
    m_isUpgrading = false;
    // Drag locks are lifted on all widgets first; ShowDescription below then locks the described
    // one again. In the reverse order that rune could be dragged while its description is open.
    for (const RuneWidget& each : m_clonedRune) {
        if (each) {
            each->lockDrag = false;
            each->SetUp(each->ReferenceRune);
        }
    }
    if (const Ref<Button> exit = m_exitButton->Find<Button>()) {
        exit->SetInteractable(true);
    }
    m_upgradeBlocker->SetActive(false);
    for (const Ref<Node>& child : m_upgradeBlocker->Children()) {
        child->SetActive(true);
    }
    m_upgradePanelInAbilityDescPanel->SetActive(false);
    m_abilityDescButtonRoot->SetActive(true);
    // Rebuilds the panel so that level, costs and the upgrade button follow the new values. It is
    // skipped once the inventory is no longer active.
    if (m_showingDescRune && GetNode().IsActive()) {
        ShowDescription(m_showingDescRune);
    }
}

// Shared end of an upgrade and a reroll. The stats are touched only after the reveal, and an
// equipped rune is taken out before it is added again, so that its share comes from the changed
// cell and is not added on top of the old one.
Task<> InventoryUI::FinishCellChange(RuneWidget widget, std::shared_ptr<RuneData> rune, int cell)
{
    co_await Reveal(widget, cell);
    EndWork(widget);
    Equiper().RemoveAbilities(rune);
    if (rune->InPageIndex == RuneData::kEquipGrid) {
        Equiper().SimpleAddStatsWithRune(rune);
    }
}

// Plays the sweeps, charges hammers and gold, then raises the rune's level and the level of one
// random cell by 1. A rune going from level 3 to 4 costs the third entry of the upgrade list in
// hammers and 3 * m_upgradeCostPerLevel in gold.
Task<> InventoryUI::IERunUpgrade(RuneWidget widget)
{
    BeginWork(widget);
    co_await Sweep(widget, 3, kFirstSweepSeconds);
    co_await Sweep(widget, 2, kSecondSweepSeconds);

    // Looked up after the sweeps, so the price follows the rune as it stands now and the change
    // lands on the object in the working list.
    const std::shared_ptr<RuneData> rune = WorkingRune(widget->ReferenceRune->UID);
    const int hammers =
        CostAt(GetRuneUpgradeData(rune->RaritySettingID, widget->Length()).GetUpgradeList(), rune->Level);
    const int gold = rune->Level * m_upgradeCostPerLevel;
    // The costs are taken before the rune grows, so that a refused charge leaves nothing given away.
    const bool paidHammers = co_await Charged(CurrencyModifier::AddHammer(-hammers));
    // Gold is not charged when the hammers were refused. So the only half-paid case is hammers
    // without gold, and that is the one refunded below.
    const bool paidGold = paidHammers && co_await Charged(CurrencyModifier::AddGold(-gold));
    if (!paidGold) {
        if (paidHammers) {
            co_await Refund("Hammer", hammers);
        }
        // A refusal can mean that the local balance was out of step, so both are read again before
        // the text is refreshed.
        co_await Record().ReloadHammer();
        co_await Record().ReloadGold();
        GameMananger::Instance().UpdateTextWithPlayer();
        Hint(paidHammers ? "HintView_NotEnoughGold" : "HintView_NotEnoughShard");
        EndWork(widget);
        co_return;
    }

    rune->Level += 1;
    static_cast<void>(RuneModifier::AddLevel(rune->UID, 1));
    // The upper bound is exclusive: three cells give 0, 1 or 2. The same index then serves the
    // working rune, the written change and the reveal.
    const int cell = Random().Int(0, Count(rune->AbilityInstance));
    rune->AbilityInstance[cell]->Level += 1;
    static_cast<void>(RuneModifier::AddAbilityInstanceLevel(rune->UID, cell, 1));
    KeepCacheOfRunes();
    co_await Record().ReloadHammer();
    co_await Record().ReloadGold();
    GameMananger::Instance().UpdateTextWithPlayer();

    co_await FinishCellChange(widget, rune, cell);
}

// Follows the steps of IERunUpgrade with a single charge, so there is nothing to refund on
// refusal. The rune and its cells keep their levels; one cell gets a new InstancePersent.
Task<> InventoryUI::IERunRandomRune(RuneWidget widget)
{
    BeginWork(widget);
    co_await Sweep(widget, 3, kFirstSweepSeconds);
    co_await Sweep(widget, 2, kSecondSweepSeconds);

    const std::shared_ptr<RuneData> rune = WorkingRune(widget->ReferenceRune->UID);
    const int hammers = GetRuneUpgradeData(rune->RaritySettingID, widget->Length()).Reroll;
    if (!co_await Charged(CurrencyModifier::AddHammer(-hammers))) {
        co_await Record().ReloadHammer();
        GameMananger::Instance().UpdateTextWithPlayer();
        Hint("HintView_NotEnoughShard");
        EndWork(widget);
        co_return;
    }

    const int cell = Random().Int(0, Count(rune->AbilityInstance));
    const float roll = Random().Float(0, 1);
    rune->AbilityInstance[cell]->InstancePersent = roll;
    static_cast<void>(RuneModifier::ChangeAbilityInstancePercent(rune->UID, cell, roll));
    KeepCacheOfRunes();
    co_await Record().ReloadHammer();
    GameMananger::Instance().UpdateTextWithPlayer();

    co_await FinishCellChange(widget, rune, cell);
}

// Shows the salvage as done at once and settles it behind the busy screen. The local shared
// pointer keeps the rune's data alive after it leaves the list, because PaySalvage still needs it
// for the refund or for bringing it back.
Task<> InventoryUI::StartSalvage()
{
    const RuneWidget widget = m_salvagingRune;
    const std::shared_ptr<RuneData> rune = WorkingRune(widget->ReferenceRune->UID);
    if (!rune) {
        co_return;
    }
    RuneEquiper& equiper = Equiper();
    if (rune->InPageIndex == RuneData::kEquipGrid) {
        equiper.RemoveAbilities(rune);
    }
    std::erase(equiper.info->AllRunes, rune);
    KeepCacheOfRunes();
    const Ref<Node> busy = GeneralLoadingScreen::Instance->simpleSaveRoot;
    busy->SetActive(true);
    // The write starts here, while its result is awaited in PaySalvage.
    const Task<> removal = RuneModifier::Remove(rune);
    equiper.UpdateAllMutiply();
    TurnOffAllHighlights();
    RefreshStatsText();

    // Not awaited, so the burst and the redraw below follow at once instead of waiting for the
    // payment.
    static_cast<void>(PaySalvage({rune}, {removal}, busy));

    // The position is read before the refresh calls further down, while the widget still stands
    // where the rune was dropped or shown.
    if (m_hammerBurst && widget) {
        m_hammerBurst->SetPosition(widget->GetNode().Position());
        if (const Ref<CoinBurst> burst = m_hammerBurst->Find<CoinBurst>()) {
            burst->SetBurstCount(Random().Int(kLeastBurst, kMostBurst));
            burst->PlayResponse();
        }
    }
    RefreshOwingRune();
    RefreshEquipRune();
    co_await RealSeconds(kLateRefreshSeconds);
    GameMananger::Instance().UpdateTextWithPlayer();
}

void InventoryUI::RecyclePage()
{
    // Pointers are copied out first, because SalvageRunes erases from AllRunes while it walks
    // through its own list.
    Runes runes;
    std::ranges::copy_if(Equiper().info->AllRunes, std::back_inserter(runes),
                         [&](const auto& rune) { return rune->InPageIndex == m_currentOwingRunePageIndex; });
    if (!runes.empty()) {
        SalvageRunes(std::move(runes));
    }
}

// Salvages many runes with one payment. All removals are started before the first is awaited, and
// the screen is redrawn only after the payment, so runes that come back are already in the list.
Task<> InventoryUI::SalvageRunes(Runes runes)
{
    // Both panels live until the coroutine ends, so they also cover the payment.
    const BusyPanel saving(GeneralLoadingScreen::Instance->simpleSaveRoot);
    const BusyPanel working;
    RuneEquiper& equiper = Equiper();
    // Entry i belongs to runes[i]; PaySalvage relies on the two lists running in step.
    std::vector<Task<>> writes;
    for (const auto& rune : runes) {
        if (rune->InPageIndex == RuneData::kEquipGrid) {
            equiper.RemoveAbilities(rune);
        }
        std::erase(equiper.info->AllRunes, rune);
        writes.push_back(RuneModifier::Remove(rune));
    }
    KeepCacheOfRunes();
    equiper.UpdateAllMutiply();
    RefreshStatsText();
    co_await PaySalvage(std::move(runes), std::move(writes));
    RefreshOwingRune();
    RefreshEquipRune();
}

// Pays only for removals that were really written. With runes worth 10, 20 and 30 and the second
// removal failing, the refund is 40 and the second rune returns. If the payment then fails too,
// all three return. Needs one removal for each rune, in the same order.
Task<> InventoryUI::PaySalvage(Runes runes, std::vector<Task<>> removals, Ref<Node> busy)
{
    // Filled only when a node was passed. SalvageRunes passes none, as it holds panels of its own.
    std::optional<BusyPanel> shown;
    if (busy) {
        shown.emplace(busy);
    }
    Runes removed;
    Runes comeBack;
    int refund = 0;
    for (std::size_t i = 0; i < runes.size(); ++i) {
        if (co_await Written(removals[i])) {
            removed.push_back(runes[i]);
            refund += SalvageOf(*runes[i]);
        } else {
            comeBack.push_back(runes[i]);
        }
    }
    if (!co_await Charged(CurrencyModifier::AddHammer(refund))) {
        // These runes were already deleted from the stored data, so they are written again. A
        // failed write is only logged: the rune still goes back into the working list.
        for (const auto& rune : removed) {
            if (!co_await Written(RuneModifier::Set(rune))) {
                Log::Warning("[InventoryUI] a rune that was not salvaged stays out of the record until the next save");
            }
        }
        std::ranges::copy(removed, std::back_inserter(comeBack));
    }
    if (!comeBack.empty()) {
        BringBack(comeBack);
    }
    co_await Record().ReloadHammer();
    GameMananger::Instance().UpdateTextWithPlayer();
}

// Reverses the removal: list, stats of equipped runes, cached copy, multipliers, then the display.
// Runes are appended, so their order in AllRunes can change, but their page and cell are kept in
// the rune itself.
void InventoryUI::BringBack(const Runes& runes)
{
    RuneEquiper& equiper = Equiper();
    for (const auto& rune : runes) {
        equiper.info->AllRunes.push_back(rune);
        if (rune->InPageIndex == RuneData::kEquipGrid) {
            equiper.SimpleAddStatsWithRune(rune);
        }
    }
    KeepCacheOfRunes();
    equiper.UpdateAllMutiply();
    RefreshStatsText();
    RefreshOwingRune();
    RefreshEquipRune();
}

// Writes the text that tells what recycling the current page would remove, one line for each
// rarity present.
void InventoryUI::CheckBagRunes()
{
    static constexpr std::array kLines{"RecycleView_CommonRune", "RecycleView_RareRune", "RecycleView_EpicRune",
                                       "RecycleView_LegendaryRune"};
    std::array<int, kLines.size()> counts{};
    bool any = false;
    for (const auto& rune : Equiper().info->AllRunes) {
        if (rune->InPageIndex != m_currentOwingRunePageIndex) {
            continue;
        }
        any = true;
        // Rarity IDs 1 to 4 map to entries 0 to 3. A rune with another ID gets no line, yet still
        // counts as present through the flag above.
        if (rune->RaritySettingID >= 1 && rune->RaritySettingID <= Count(kLines)) {
            ++counts[rune->RaritySettingID - 1];
        }
    }
    if (!any) {
        recycleDescription->SetText(Locale::Translate("None"));
        return;
    }
    std::string lines;
    for (int rarity = 0; rarity < Count(kLines); ++rarity) {
        if (counts[rarity] > 0) {
            lines += Format(Locale::Translate(kLines[rarity]), counts[rarity]) + "\n";
        }
    }
    // Pages count from 0 in the code and from 1 in the text.
    const std::string text =
        Format(Locale::Translate("RecycleView_Description"), lines, m_currentOwingRunePageIndex + 1);
    // Turns a backslash followed by the letter n, as two characters in the text, into a real line
    // break.
    recycleDescription->SetText(Replace(text, "\\n", "\n"));
}

void InventoryUI::SetLockSlotPrice() const
{
    if (m_unlockPrice.empty()) {
        return;
    }
    const int length = Count(m_unlockPrice);
    const int locked = Record().GetLockedSlotCount();
    // The price moves along the list as slots are opened. With five prices, five locked slots give
    // index 0, two give 3, and none gives the last, 4. More locked slots than prices would go
    // below zero and is held at 0.
    const int index = std::max(locked > 0 ? length - locked : length - 1, 0);
    for (const SlotWidget& slot : m_equipSlots) {
        slot->price = m_unlockPrice[index];
        slot->RefreshPriceText();
    }
}

// Opens the purchase panel with a copy of the slot. The copy is parked aside and moved into place
// about two frames later, from the position saved here. A copy from an earlier press is destroyed
// first.
void InventoryUI::InventoryUI_OnUnlockPressed(const SlotWidget& slot)
{
    if (m_unlockingSlot) {
        m_unlockingSlot->GetNode().Destroy();
    }
    m_unlockingSlot = Spawn(slot, {.parent = m_unlockSlotRoot});
    m_unlockingSlot->GetNode().SetLocalPosition({kParkedX, 0, 0});
    m_unlockSlotPos = slot->GetNode().Position();
    m_unlockPanelPriceText->SetText(std::to_string(slot->price));
    CallAfter(2 * Time::Delta(), [this] { SetUnlockingSlot(); });
}

void InventoryUI::SetUnlockingSlot()
{
    // The copy may have been destroyed between the press and this delayed call.
    if (!m_unlockingSlot) {
        return;
    }
    Node& copy = m_unlockingSlot->GetNode();
    copy.SetPosition(m_unlockSlotPos);
    copy.SetLocalScale(Vec3(1));
    copy.MakeFirstSibling();
    m_unlockingSlot->EnableSelectFrame(true);
    copy.SetActive(true);
    const bool affordable = Record().Gold() >= m_unlockingSlot->price;
    m_unlockPriceButtonView->SetLook(affordable);
    if (const Ref<Button> button = m_unlockPriceButtonView->GetNode().Find<Button>()) {
        button->SetInteractable(affordable);
    }
    m_unlockSlotPanel->SetActive(true);
}

void InventoryUI::Button_DisableUnlockingSlotSelectFrame()
{
    if (m_unlockingSlot) {
        m_unlockingSlot->GetNode().Destroy();
    }
}

void InventoryUI::Button_ConfirmUnlock()
{
    if (!m_unlockingSlot) {
        return;
    }
    // Asked again because the gold may have changed since the panel set its button.
    if (Record().Gold() < m_unlockingSlot->price) {
        Hint("HintView_NotEnoughGold");
        return;
    }
    StartUnlock();
}

// Does nothing during an upgrade or reroll, when the blocker must stay up until EndWork.
void InventoryUI::Button_StopUpgrade()
{
    if (!m_isUpgrading) {
        m_upgradeBlocker->SetActive(false);
    }
}

// Charges the price kept on the copied slot, then hands over to OnDBWrote. The blocker is raised
// without its children, so it covers the screen without showing the upgrade visuals. The copy must
// outlive the charge, since OnDBWrote reads its name.
Task<> InventoryUI::StartUnlock()
{
    m_unlockSlotPanel->SetActive(false);
    m_upgradeBlocker->MakeLastSibling();
    for (const Ref<Node>& child : m_upgradeBlocker->Children()) {
        child->SetActive(false);
    }
    m_upgradeBlocker->SetActive(true);
    if (co_await Charged(CurrencyModifier::AddGold(-m_unlockingSlot->price))) {
        co_await OnDBWrote();
        co_return;
    }
    // Refused: nothing was bought, and the screen must not stay blocked.
    m_upgradeBlocker->SetActive(false);
    for (const Ref<Node>& child : m_upgradeBlocker->Children()) {
        child->SetActive(true);
    }
    Button_DisableUnlockingSlotSelectFrame();
    co_await Record().ReloadGold();
    GameMananger::Instance().UpdateTextWithPlayer();
    Hint("HintView_NotEnoughGold");
}

// Finds the real slot through the name of the copy: "Slot3(Clone)" becomes "Slot3". This needs
// distinct names among the equip slots, as the first match wins.
Task<> InventoryUI::OnDBWrote()
{
    co_await Record().ReloadGold();
    GameMananger::Instance().UpdateTextWithPlayer();
    const std::string name = Replace(m_unlockingSlot->GetNode().Name(), "(Clone)", "");
    const auto slot =
        std::ranges::find(m_equipSlots, name, [](const SlotWidget& each) { return each->GetNode().Name(); });
    if (slot != m_equipSlots.end()) {
        (*slot)->EnableLock(false);
        // The stored value is the slot's position in m_equipSlots, so the order of that list must
        // stay the same between runs.
        co_await BagStatsModifier::Unlock(static_cast<int>(slot - m_equipSlots.begin()));
        // Must come before SetLockSlotPrice, which counts the locked slots in the record;
        // otherwise the next price would be that of the slot just bought.
        co_await Record().ReloadBagStats();
    }
    SetLockSlotPrice();
    Button_DisableUnlockingSlotSelectFrame();
    m_upgradeBlocker->MakeFirstSibling();
    for (const Ref<Node>& child : m_upgradeBlocker->Children()) {
        child->SetActive(true);
    }
    m_upgradeBlocker->SetActive(false);
}

} // namespace ProjectVQ::UI
