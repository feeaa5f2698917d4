/*
 * Draws the runes of one bag page and of the hero's grid as widgets, and keeps the stat lines
 * counting toward the hero's values. SetUIWithPlayer loads the tables and maps slots to cells;
 * until m_allAbi is filled, the two rune refreshes return at once. After that a refresh destroys
 * its share of m_clonedRune and spawns it anew from the equiper's AllRunes, so the rune data
 * decides what is shown and the widgets can be thrown away. Opening the screen rebuilds them all,
 * and closing it clears the list of new runes and saves the pages.
 */
#include "game/progression/runes/inventory_ui.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/widgets/button_view.h"

ENGINE_REGISTER(ProjectVQ::UI::InventoryUI);

namespace ProjectVQ::UI {

using namespace engine;
using Data::AbilityData;
using Data::CoordinateData;
using Data::RuneData;

namespace {

constexpr float kStatLineDepth = 10;
constexpr Color kEmptyPage{0.62F, 0.6F, 0.72F, 1};
constexpr Color kFilledPage{1, 1, 1, 1};

/// The line of such a stat shows only what is added to the hero's own value.
float UnshownPart(const CombatUnit& unit, std::string_view tag)
{
    static const std::vector<std::string_view> kInnate{Const::Attack,      Const::Defense,       Const::MaxHP,
                                                       Const::AttackSpeed, Const::MovementSpeed, Const::PotionMaxCount,
                                                       Const::MaxMana,     Const::PotionRecover};
    // With a base attack of 20 and a total of 27 this gives 20, which leaves 7 for the line. A
    // stat outside the list gives 0 and is shown whole.
    return std::ranges::count(kInnate, tag) > 0 ? static_cast<float>(unit.Base(tag).Value()) : 0;
}

RuneEquiper& Equiper()
{
    // There is no check here, so callers make sure first that the equiper exists.
    return *GameMananger::Instance().Equiper;
}

} // namespace

void InventoryUI::Describe(Type<InventoryUI>& type)
{
    // Content fills the members by these strings, many of which lack the m_ of the member. A
    // member can be renamed without touching content, but a changed string no longer matches what
    // was set under it.
    type.Field("runeButton", &InventoryUI::runeButton);
    type.Field("runeTemplates", &InventoryUI::m_runeTemplates);
    type.Field("owingSlots", &InventoryUI::m_owingSlots);
    type.Field("equipSlots", &InventoryUI::m_equipSlots);
    type.Field("inventoryTabs", &InventoryUI::inventoryTabs);
    type.Field("descriptionUI", &InventoryUI::m_descriptionUI);
    type.Field("descriptionUIBG", &InventoryUI::m_descriptionUIBG);
    type.Field("cloneRuneRoot", &InventoryUI::m_cloneRuneRoot);
    type.Field("cloneRuneRootPos", &InventoryUI::m_cloneRuneRootPos);
    type.Field("statsObject", &InventoryUI::statsObject);
    type.Field("statsObjContainer", &InventoryUI::m_statsObjContainer);
    type.Field("fuseRoot", &InventoryUI::m_fuseRoot);
    type.Field("equipRuneRoot", &InventoryUI::m_equipRuneRoot);
    type.Field("runeRoot", &InventoryUI::m_runeRoot);
    type.Field("trashCanImage", &InventoryUI::m_trashCanImage);
    type.Field("trashCanOnSprite", &InventoryUI::m_trashCanOnSprite);
    type.Field("trashCanOffSprite", &InventoryUI::m_trashCanOffSprite);
    type.Field("hammerCountText", &InventoryUI::m_hammerCountText);
    type.Field("newRuneHintRoot", &InventoryUI::m_newRuneHintRoot);
    type.Field("newRuneHintText", &InventoryUI::m_newRuneHintText);
    type.Field("bagImages", &InventoryUI::m_bagImages);
    type.Field("lineUpPFX", &InventoryUI::m_lineUpPFX);
    type.Field("lineUpLine", &InventoryUI::m_lineUpLine);
    type.Field("recycleBtn", &InventoryUI::recycleBtn);
    type.Field("recycleDescription", &InventoryUI::recycleDescription);
    type.Field("hammerBurst", &InventoryUI::m_hammerBurst);
    type.Field("upgradeBlocker", &InventoryUI::m_upgradeBlocker);
    type.Field("exitButton", &InventoryUI::m_exitButton);
    type.Field("abilityDescButtonRoot", &InventoryUI::m_abilityDescButtonRoot);
    type.Field("upgradePanelInAbilityDescPanel", &InventoryUI::m_upgradePanelInAbilityDescPanel);
    type.Field("upgradeCostPerLevel", &InventoryUI::m_upgradeCostPerLevel);
    type.Field("unlockSlotPanel", &InventoryUI::m_unlockSlotPanel);
    type.Field("unlockSlotRoot", &InventoryUI::m_unlockSlotRoot);
    type.Field("unlockPanelPriceText", &InventoryUI::m_unlockPanelPriceText);
    type.Field("unlockPrice", &InventoryUI::m_unlockPrice);
    type.Field("unlockPriceButtonView", &InventoryUI::m_unlockPriceButtonView);
    type.Action("SwitchTab", &InventoryUI::SwitchTab);
    type.Action("Button_SwitchToEquipment", &InventoryUI::Button_SwitchToEquipment);
    type.Action("ResumeTime", &InventoryUI::ResumeTime);
    type.Action("DisableDescriptionUI", &InventoryUI::DisableDescriptionUI);
    type.Action("RecyclePage", &InventoryUI::RecyclePage);
    type.Action("CheckBagRunes", &InventoryUI::CheckBagRunes);
    type.Action("Button_ConfirmUnlock", &InventoryUI::Button_ConfirmUnlock);
    type.Action("Button_DisableUnlockingSlotSelectFrame", &InventoryUI::Button_DisableUnlockingSlotSelectFrame);
    type.Action("Button_StopUpgrade", &InventoryUI::Button_StopUpgrade);
}

void InventoryUI::Initial()
{
    m_currentOwingRunePageIndex = 0;
    if (m_descriptionUI) {
        m_descriptionUI->OnSalvagePressed.Add(*this, &InventoryUI::DescriptionUI_OnSalvagePressed);
        m_descriptionUI->OnUpgradePressed.Add(*this, &InventoryUI::DescriptionUI_OnUpgradePressed);
        m_descriptionUI->OnRandomPressed.Add(*this, &InventoryUI::DescriptionUI_OnRandomPressed);
    }
    SetTrashCan(false);
}

void InventoryUI::SetUIWithPlayer()
{
    // Filling m_allAbi is what lets RefreshOwingRune and RefreshEquipRune work. The equiper must
    // exist by now, because its grid sizes are read below.
    m_allAbi = AllRows<AbilityData>();
    m_allUpgrade = AllRows<Data::RuneUpgradeData>();
    const GameMananger& game = GameMananger::Instance();
    SetCoordinateData(m_equipSlots, game.Equiper->info->EquipBagSize, m_coordToEquipSlot, m_equipSlotToCoord);
    SetCoordinateData(m_owingSlots, game.Equiper->info->OwingBagSize, m_coordToOwingSlot, m_owingSlotToCoord);
    for (int index = 0; index < Count(m_equipSlots); ++index) {
        m_equipSlots[index]->EnableLock(Record().IsLocked(index));
    }
    SetLockSlotPrice();
    RefreshBagImage();
}

void InventoryUI::SetCoordinateData(std::span<const SlotWidget> slots, CoordinateData size, SlotMap& coordToSlot,
                                    CoordMap& slotToCoord)
{
    for (int index = 0; index < Count(slots) && index < size.X * size.Y; ++index) {
        const SlotWidget& slot = slots[index];
        // This runs again at each sign-in. A slot already mapped is passed over, since a second
        // Add would have one press answered twice.
        if (slotToCoord.contains(slot)) {
            continue;
        }
        // Cells run row by row: in a grid 5 wide, index 7 is column 2 of row 1, both counted from
        // 0.
        const CoordinateData cell{index % size.X, index / size.X};
        slot->GetNode().SetName(fmt::format("({}, {})", cell.X, cell.Y));
        coordToSlot[cell] = slot;
        slotToCoord[slot] = cell;
        slot->OnUnlockPressed.Add(*this, &InventoryUI::InventoryUI_OnUnlockPressed);
    }
}

void InventoryUI::SetNewRuneNumber() const
{
    if (!m_newRuneHintRoot) {
        return;
    }
    const int count = Count(GameMananger::Instance().Player->NewRunes);
    m_newRuneHintRoot->SetActive(count > 0);
    m_newRuneHintText->SetText(std::to_string(count));
}

Ref<InventoryUI_Rune> InventoryUI::PickTemplate(const RuneData& rune) const
{
    std::vector<Ref<InventoryUI_Rune>> candidates;
    for (const auto& widget : m_runeTemplates) {
        if (widget->Length() == Count(rune.AbilityInstance) && rune.MatchShape(widget->GetCoordinates())) {
            candidates.push_back(widget);
        }
    }
    if (candidates.empty()) {
        throw std::runtime_error(fmt::format("no rune widget draws the shape of rune {}", rune.UID));
    }
    // Several templates may draw the same shape, and the pick among them is random, so a rune can
    // change its look when it is redrawn.
    return Random().Pick(candidates);
}

void InventoryUI::ResumeSaveRuneUI(int page, const Runes& runes, const SlotMap& coordToSlot, CoordinateData size)
{
    const std::string mode = GameMananger::Instance().Mode();
    for (const auto& rune : runes) {
        // Runes of other pages or modes stay in AllRunes and are merely not drawn. The dragged
        // rune is left out because its widget survives RefreshOwingRune, and a second one would
        // show it twice.
        if (rune->InPageIndex != page || rune->Mode != mode || !rune->InPageCoordinate ||
            (m_curDraggingRune && m_curDraggingRune->ReferenceRune->UID == rune->UID)) {
            continue;
        }
        const Ref<InventoryUI_Rune> widget = Spawn(PickTemplate(*rune), {.parent = m_runeRoot, .active = true});
        widget->GetNode().SetLocalScale(Vec3(1));
        widget->SetUp(rune);
        const CoordinateData anchor = *rune->InPageCoordinate;
        // Only the anchor cell is checked. If it lies inside the grid but no slot was mapped to
        // it, at() throws below.
        if (anchor.X >= size.X || anchor.Y >= size.Y) {
            throw std::runtime_error(fmt::format("rune {} lies outside its grid", rune->UID));
        }
        // The widget stands under m_runeRoot and not in its slot, so it remembers the slot's node.
        // Button_SwitchToEquipment reads this to tell worn runes from those in the bag.
        widget->root = &coordToSlot.at(anchor)->GetNode();
        widget->GetNode().SetPosition(widget->root->Position());
        widget->OnPressDown.Add(*this, &InventoryUI::OnPressDown);
        widget->OnLongPress.Add(*this, &InventoryUI::OnLongPress);
        widget->OnDraging.Add(*this, &InventoryUI::OnRuneDrag);
        widget->OnRelease.Add(*this, &InventoryUI::OnRelease);
        widget->OnSingleTap.Add(*this, &InventoryUI::OnSingleTap);
        m_clonedRune.push_back(widget);
    }
}

void InventoryUI::DestroyWidgets(const std::function<bool(const InventoryUI_Rune&)>& which)
{
    std::erase_if(m_clonedRune, [&](const RuneWidget& widget) {
        // A reference whose widget is already gone is dropped as well, so the test only gets live
        // widgets.
        if (!widget) {
            return true;
        }
        if (!which(*widget)) {
            return false;
        }
        widget->GetNode().Destroy();
        return true;
    });
}

void InventoryUI::RefreshOwingRune()
{
    if (m_allAbi.empty()) {
        return;
    }
    RefreshBagImage();
    DestroyWidgets([&](const InventoryUI_Rune& widget) {
        // Bag pages count from 0, and the widgets of any page go, not just those of the current
        // one, since SwitchTab has already changed the index by now. The dragged widget is spared,
        // or the pointer would lose it in the middle of a drag.
        return widget.ReferenceRune->InPageIndex >= 0 && &widget != m_curDraggingRune.Get();
    });
    const RuneEquiper::Info& info = *Equiper().info;
    ResumeSaveRuneUI(m_currentOwingRunePageIndex, info.AllRunes, m_coordToOwingSlot, info.OwingBagSize);
}

void InventoryUI::RefreshEquipRune()
{
    if (m_allAbi.empty()) {
        return;
    }
    DestroyWidgets(
        [](const InventoryUI_Rune& widget) { return widget.ReferenceRune->InPageIndex == RuneData::kEquipGrid; });
    const RuneEquiper::Info& info = *Equiper().info;
    ResumeSaveRuneUI(RuneData::kEquipGrid, info.AllRunes, m_coordToEquipSlot, info.EquipBagSize);
}

void InventoryUI::RefreshBagImage() const
{
    const std::string mode = GameMananger::Instance().Mode();
    const Runes& runes = Equiper().info->AllRunes;
    for (int page = 0; page < Count(m_bagImages); ++page) {
        // A page that holds only runes of another mode counts as empty, in line with what
        // ResumeSaveRuneUI draws.
        const bool filled = std::ranges::any_of(
            runes, [&](const auto& rune) { return rune->InPageIndex == page && rune->Mode == mode; });
        m_bagImages[page]->SetColor(filled ? kFilledPage : kEmptyPage);
    }
}

void InventoryUI::RefreshStatsText()
{
    const CombatUnit& unit = *Hero::Instance->GetCombatUnit();
    for (const CombatUnit::Field& field : unit.GetAllTempFields(false)) {
        const std::string& tag = field->tag;
        // There is one line for each tag. A known line only gets a new target, and OnUpdate moves
        // the shown number there.
        if (const auto line = std::ranges::find(m_statsUIInfos, tag, &StatsUIInfo::tag); line != m_statsUIInfos.end()) {
            line->target = unit.GetValue(tag);
            continue;
        }
        const auto ability = std::ranges::find(m_allAbi, tag, &AbilityData::Type);
        if (ability == m_allAbi.end()) {
            continue;
        }
        StatsUIInfo& line = m_statsUIInfos.emplace_back(StatsUIInfo{
            .name = ability->AbilityName,
            .tag = ability->Type,
            .icon = ability->IconPath,
            .target = unit.GetValue(ability->Type),
            .minusTo = UnshownPart(unit, ability->Type),
            .suffix = ability->Suffix,
        });
        if (statsObject) {
            // Spawned inactive and switched on only after SetUp, so that the unfilled template is
            // not seen.
            line.statsObject = Spawn(statsObject, {.parent = m_statsObjContainer, .active = false});
            line.statsObject->GetNode().SetLocalPosition({0, 0, kStatLineDepth});
            line.statsObject->GetNode().SetLocalScale(Vec3(1));
            line.statsObject->SetUp(ability->GetIcon(), Locale::Translate("Abilities/" + line.name));
            line.statsObject->GetNode().SetActive(true);
            line.statsObject->UpdateValue(line.now, line.minusTo, line.suffix);
        }
    }
}

void InventoryUI::ShowNewRuneMarks() const
{
    const std::vector<std::string>& fresh = GameMananger::Instance().Player->NewRunes;
    std::vector<std::string> marked;
    // The widgets are used unchecked, so this has to run right after a refresh, which clears out
    // dead references.
    for (const RuneWidget& widget : m_clonedRune) {
        const std::string& uid = widget->ReferenceRune->UID;
        if (std::ranges::count(fresh, uid) > 0 && std::ranges::count(marked, uid) == 0) {
            widget->EnableNewHint(true);
            marked.push_back(uid);
        }
    }
}

void InventoryUI::OnEnable()
{
    if (Hero::Instance) {
        RefreshStatsText();
    }
    for (StatsUIInfo& line : m_statsUIInfos) {
        // RefreshStatsText starts new lines at 0. Taking over the target here opens the screen on
        // the final numbers instead of a count from 0.
        line.now = line.target;
    }
    const Ref<Node> popup = m_descriptionUI ? Ref<Node>(m_descriptionUI->GetNode()) : nullptr;
    for (const Ref<Node>& node : {m_newRuneHintRoot, popup, m_descriptionUIBG}) {
        if (node) {
            node->SetActive(false);
        }
    }
    DestroyWidgets([](const InventoryUI_Rune&) { return true; });
    if (GameMananger::Instance().Equiper) {
        RefreshOwingRune();
        RefreshEquipRune();
        ShowNewRuneMarks();
    }
}

void InventoryUI::OnDisable()
{
    // The quitting flag is tested first, so that a shutdown does not reach for the game manager.
    // Without an equiper there are no pages to save.
    if (m_isQuitting || !GameMananger::Instance().Equiper) {
        return;
    }
    if (m_newRuneHintRoot) {
        m_newRuneHintRoot->SetActive(false);
    }
    for (const RuneWidget& widget : m_clonedRune) {
        if (widget) {
            widget->EnableNewHint(false);
        }
    }
    // The marks last for one opening of the screen. The list is emptied before SetNewRuneNumber,
    // which then counts 0 and keeps the hint hidden.
    GameMananger::Instance().Player->NewRunes.clear();
    SetNewRuneNumber();
    Equiper().info->SaveAllPageAndEquiped();
}

void InventoryUI::OnUpdate()
{
    if (m_hammerCountText) {
        m_hammerCountText->SetText(std::to_string(Record().Hammer()));
    }
    if (!Hero::Instance) {
        return;
    }
    const CombatUnit& unit = *Hero::Instance->GetCombatUnit();
    for (StatsUIInfo& line : m_statsUIInfos) {
        // The target is read afresh on each update, so a rune put on or taken off moves the
        // numbers without a call to RefreshStatsText.
        line.target = unit.GetValue(line.tag);
        line.now += CountingStep(line.now, line.target, Time::Delta());
        if (line.statsObject) {
            line.statsObject->UpdateValue(line.now, line.minusTo, line.suffix);
        }
    }
}

void InventoryUI::SwitchTab(int id)
{
    for (int tab = 0; tab < Count(inventoryTabs); ++tab) {
        // The second child of a tab is the part that shows it as selected, so each tab needs at
        // least two children. An id outside the list leaves all tabs unselected.
        inventoryTabs[tab]->Child(1).SetActive(tab == id);
    }
    m_currentOwingRunePageIndex = id;
    RefreshOwingRune();
    // The refresh has spawned new widgets, so the marks have to be set again.
    ShowNewRuneMarks();
}

void InventoryUI::Button_SwitchToEquipment()
{
    if (m_fuseRoot) {
        m_fuseRoot->SetActive(false);
    }
    m_equipRuneRoot->SetActive(true);
    for (const RuneWidget& widget : m_clonedRune) {
        // Worn runes are not children of their slots, so they are switched on one by one. Widgets
        // whose root is a bag slot are left as they are.
        if (widget && widget->root && m_equipSlotToCoord.contains(widget->root->Find<InventoryUI_Slot>())) {
            widget->GetNode().SetActive(true);
        }
    }
}

void InventoryUI::ResumeTime()
{
    Time::SetScale(1);
    // The time scale is reset in either case, while the hero is resumed separately and only if
    // there is one.
    if (Hero::Instance) {
        Hero::Instance->Resume();
    }
}

} // namespace ProjectVQ::UI
