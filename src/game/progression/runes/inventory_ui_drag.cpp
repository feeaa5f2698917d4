/*
 * Turns taps, drags and releases on rune widgets into descriptions, moves between grids, or
 * salvage. While a rune is dragged, the slots it would cover are highlighted, and these highlights
 * are the link to the release: TryEquipOrUnequip finds its target by looking for them. So whatever
 * clears or sets highlights also decides whether a drop counts. Input is ignored while
 * m_isUpgrading is set, except for a release, which has no such test.
 */
#include "engine/base/text.h"
#include "engine/device/haptics.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"

namespace ProjectVQ::UI {

using namespace engine;
using Data::CoordinateData;
using Data::RuneData;

namespace {

constexpr float kCellPitch = 165;
constexpr float kChainEffectSeconds = 3;
constexpr float kChainLineSeconds = 0.5F;

RuneEquiper& Equiper()
{
    return *GameMananger::Instance().Equiper;
}

// Depth is left out, so widgets drawn at different z still compare by their place on the screen.
float DistanceBetween(const Node& a, const Node& b)
{
    const Vec3 between = a.Position() - b.Position();
    return Length(Vec3(between.x, between.y, 0));
}

} // namespace

void InventoryUI::OnLongPress(const RuneWidget& widget)
{
    if (!m_isUpgrading) {
        ShowDescription(widget);
    }
}

void InventoryUI::OnSingleTap(const RuneWidget& widget)
{
    if (!m_isUpgrading) {
        ShowDescription(widget);
    }
}

// Fills the panel at once but shows it, and the enlarged copy, only about two frames later. The
// drag lock set here lasts until DisableDescriptionUI or EndWork lifts it.
void InventoryUI::ShowDescription(const RuneWidget& widget)
{
    widget->lockDrag = true;
    const RuneData& rune = *widget->ReferenceRune;
    const auto& rarity = GetRow<Data::RaritySetting>(rune.RaritySettingID);
    // The colour is stored without its leading "#"; text that cannot be parsed gives white.
    const Color colour = Color::Parse("#" + rarity.Color).value_or(Color{1, 1, 1, 1});
    // Quality names are indexed from 0 by cell count, so a rune with three cells asks for name 2.
    const std::string title = Locale::Translate(rarity.GetQualityName(Count(rune.AbilityInstance) - 1)) +
                              Locale::Translate(rarity.RarityName) + Locale::Translate("Text_Rune");
    m_descriptionUI->SetAbility(title, rune.Level, colour, rune.AbilityInstance);

    const Data::RuneUpgradeData costs = GetRuneUpgradeData(rune.RaritySettingID, widget->Length());
    const std::vector<int> salvages = costs.GetSalvageList();
    const std::vector<int> upgrades = costs.GetUpgradeList();
    const bool maxed = rune.Level >= maxUpgradeLevel;
    // At the maximum level the upgrade list is not read and the cost shown is 0.
    m_descriptionUI->SetHammerCost(At(salvages, rune.Level - 1), maxed ? 0 : At(upgrades, rune.Level - 1),
                                   costs.Reroll);
    m_descriptionUI->SetUpgradeButton(!maxed);

    // The handle is captured by value and tested again, as the widget may be destroyed before the
    // call runs.
    CallAfter(2 * Time::Delta(), [this, widget] {
        if (!widget) {
            return;
        }
        m_descriptionUIBG->MakeLastSibling();
        m_descriptionUI->GetNode().MakeLastSibling();
        m_descriptionUI->GetNode().SetActive(true);
        m_showingDescRune = widget;
        // At most one copy exists at a time, so the one from the previous description goes first.
        if (m_cloneShowingDescRune) {
            m_cloneShowingDescRune->GetNode().Destroy();
        }
        m_cloneShowingDescRune = Spawn(widget, {.parent = m_cloneRuneRoot, .active = true});
        InventoryUI_Rune& copy = *m_cloneShowingDescRune;
        // The copy is for viewing only: it has no slot to return to, cannot be dragged and does
        // not catch touches.
        copy.root = nullptr;
        copy.lockDrag = true;
        copy.SetRaycastable(false);
        copy.SetUp(widget->ReferenceRune);
        const RuneData& shown = *widget->ReferenceRune;
        // Shifts the copy so that the whole shape sits centred, not just its origin cell. A rune
        // reaching one cell left and none right moves 1 * 165 * 0.5 = 82.5 along x; one cell down
        // adds 165 * 0.75 = 123.75 along y.
        const Vec3 centring{static_cast<float>(shown.GetLeftLength() - shown.GetRightLength()) * kCellPitch * 0.5F,
                            static_cast<float>(shown.GetDownLength()) * kCellPitch * 0.75F, 0};
        copy.GetNode().SetLocalPosition(m_cloneRuneRootPos + centring);
        copy.GetNode().SetLocalScale(Vec3(1));
        m_descriptionUIBG->SetActive(true);
    });
}

void InventoryUI::DisableDescriptionUI()
{
    // The running work still animates the copy and needs the panel, so closing has to wait for
    // EndWork.
    if (m_isUpgrading) {
        return;
    }
    m_descriptionUIBG->SetActive(false);
    m_descriptionUI->GetNode().SetActive(false);
    if (m_showingDescRune) {
        m_showingDescRune->GetNode().SetParent(m_runeRoot);
        m_showingDescRune->lockDrag = false;
    }
}

// The flag is what OnRelease acts on; the sprite only shows it and may be absent.
void InventoryUI::SetTrashCan(bool on)
{
    m_isTrashCanOn = on;
    if (m_trashCanImage) {
        m_trashCanImage->SetSprite(on ? m_trashCanOnSprite : m_trashCanOffSprite);
    }
}

bool InventoryUI::IsTrashCanOn() const
{
    return m_isTrashCanOn;
}

// True when no bag slot is strictly nearer than the nearest equip slot. At 40 units from both, the
// equip grid wins. Without equip slots the answer is false.
bool InventoryUI::IsNearEquipSlots(const InventoryUI_Rune& widget) const
{
    if (m_equipSlots.empty()) {
        return false;
    }
    float nearestEquip = std::numeric_limits<float>::max();
    for (const SlotWidget& slot : m_equipSlots) {
        nearestEquip = std::min(nearestEquip, DistanceBetween(widget.GetNode(), slot->GetNode()));
    }
    return std::ranges::none_of(m_owingSlots, [&](const SlotWidget& slot) {
        return DistanceBetween(widget.GetNode(), slot->GetNode()) < nearestEquip;
    });
}

// Runs for each drag movement: picks the nearer grid, highlights the cells the rune would take
// there, then drops the highlight if the rune may not be placed. OnRelease repeats the same choice
// of grid, so the two must agree.
void InventoryUI::OnRuneDrag(const RuneWidget& widget)
{
    if (m_isUpgrading) {
        return;
    }
    if (m_upgradeBlocker && m_upgradeBlocker->IsActiveSelf()) {
        m_upgradeBlocker->SetActive(false);
    }
    m_curDraggingRune = widget;
    m_descriptionUI->GetNode().SetActive(false);
    widget->GetNode().MakeLastSibling();
    SetTrashCan(m_trashCanImage && widget->IsOverlapping(m_trashCanImage->GetNode().Position()));
    widget->SetRaycastable(false);

    const RuneEquiper::Info& info = *Equiper().info;
    if (!IsNearEquipSlots(*widget)) {
        UpdateUIWithDraggingUI(widget, m_currentOwingRunePageIndex, m_owingSlots, m_coordToOwingSlot,
                               m_owingSlotToCoord);
        KeepHighlightIfFits(*widget, m_owingSlots, m_owingSlotToCoord, info.OwingBagSize, m_currentOwingRunePageIndex);
    } else if (m_equipRuneRoot->IsActive()) {
        UpdateUIWithDraggingUI(widget, RuneData::kEquipGrid, m_equipSlots, m_coordToEquipSlot, m_equipSlotToCoord);
        KeepHighlightIfFits(*widget, m_equipSlots, m_equipSlotToCoord, info.EquipBagSize, RuneData::kEquipGrid);
    } else {
        TurnOffHighlights(m_equipSlots);
    }
}

// Last word on the highlight. It is cleared when the rune may not be placed at the current anchor,
// or when the anchor belongs to the other grid and so is missing from this map.
void InventoryUI::KeepHighlightIfFits(const InventoryUI_Rune& widget, std::span<const SlotWidget> slots,
                                      const CoordMap& slotToCoord, CoordinateData size, int page)
{
    const auto locking = slotToCoord.find(m_currentLockingSlot);
    if (locking == slotToCoord.end() ||
        !RuneEquiper::IsCanPutIn(widget.ReferenceRune, locking->second, size, page, Equiper().info->AllRunes)) {
        TurnOffHighlights(slots);
    }
}

// Picks an anchor slot and highlights every cell of the rune around it. Needs at least one slot.
// When the shape does not fit, it returns with the highlights untouched and leaves the decision to
// KeepHighlightIfFits.
void InventoryUI::UpdateUIWithDraggingUI(const RuneWidget& widget, int page, std::span<const SlotWidget> slots,
                                         const SlotMap& coordToSlot, const CoordMap& slotToCoord)
{
    SlotWidget nearest = slots.front();
    for (const SlotWidget& slot : slots.subspan(1)) {
        if (DistanceBetween(widget->GetNode(), slot->GetNode()) <
            DistanceBetween(widget->GetNode(), nearest->GetNode())) {
            nearest = slot;
        }
    }
    const RuneData& dragged = *widget->ReferenceRune;
    const CoordinateData nearestCell = slotToCoord.at(nearest);
    const std::string mode = GameMananger::Instance().Mode();
    // Only other runes on the same page and in the same mode count; the dragged rune may overlap
    // its own old place.
    const bool covered = std::ranges::any_of(Equiper().info->AllRunes, [&](const auto& other) {
        return other->UID != dragged.UID && other->InPageIndex == page && other->Mode == mode &&
               other->InPageCoordinate && other->IsUsing(*other->InPageCoordinate, nearestCell);
    });
    // Over a locked or covered slot the earlier anchor is kept, so the target does not jump away
    // when the finger passes over it.
    if (!nearest->IsLocked() && !covered) {
        m_currentLockingSlot = nearest;
    }
    // The kept anchor can still be a slot of the other grid, which this map does not know.
    const auto locking = slotToCoord.find(m_currentLockingSlot);
    if (locking == slotToCoord.end()) {
        return;
    }
    std::vector<SlotWidget> found;
    for (const auto& cell : dragged.AbilityInstance) {
        // An anchor at (2, 1) with a cell offset of (1, 0) looks for slot (3, 1). Cells outside
        // the grid or on locked slots are left out, which the count below notices.
        const auto slot = coordToSlot.find(locking->second + cell->Offset());
        if (slot != coordToSlot.end() && !slot->second->IsLocked()) {
            found.push_back(slot->second);
        }
    }
    if (Count(found) < Count(dragged.AbilityInstance)) {
        return;
    }
    // Must be read before the highlights are cleared. It keeps the device from vibrating on every
    // movement: only a changed set of cells is felt.
    const bool same = std::ranges::all_of(found, [](const SlotWidget& slot) { return slot->IsHighlighting(); });
    TurnOffAllHighlights();
    for (const SlotWidget& slot : found) {
        slot->EnableHightlight(true);
    }
    if (!same) {
        Haptics::Play(Haptics::Preset::MediumImpact);
    }
}

void InventoryUI::TurnOffHighlights(std::span<const SlotWidget> slots) const
{
    for (const SlotWidget& slot : slots) {
        if (slot->IsHighlighting()) {
            slot->EnableHightlight(false);
        }
    }
}

void InventoryUI::TurnOffAllHighlights() const
{
    TurnOffHighlights(m_owingSlots);
    TurnOffHighlights(m_equipSlots);
}

// The trash can comes first, and its drop never reaches the grids. Otherwise the rune goes to the
// grid chosen by the same test as during the drag, and the equip grid counts only while it is
// shown.
void InventoryUI::OnRelease(const RuneWidget& widget)
{
    if (IsTrashCanOn()) {
        SetTrashCan(false);
        m_curDraggingRune = nullptr;
        TurnOffAllHighlights();
        Salvage(widget);
        return;
    }
    widget->SetRaycastable(true);
    SetTrashCan(false);
    m_descriptionUI->GetNode().SetActive(false);
    m_curDraggingRune = nullptr;
    if (IsNearEquipSlots(*widget) && m_equipRuneRoot->IsActive()) {
        TryEquipOrUnequip(widget, m_equipSlots, m_equipSlotToCoord, RuneData::kEquipGrid);
    } else {
        TryEquipOrUnequip(widget, m_owingSlots, m_owingSlotToCoord, m_currentOwingRunePageIndex);
    }
    RefreshStatsText();
    RefreshBagImage();
}

// Moves the rune to the slots highlighted by the last drag step. No highlight means no valid
// target, so the result is false and the rune's data stays as it was.
bool InventoryUI::TryEquipOrUnequip(const RuneWidget& widget, std::span<const SlotWidget> slots,
                                    const CoordMap& slotToCoord, int page)
{
    const auto first = std::ranges::find_if(slots, [](const SlotWidget& slot) { return slot->IsHighlighting(); });
    // Cleared only after the search above, which depends on the highlights.
    TurnOffAllHighlights();
    if (first == slots.end()) {
        return false;
    }
    const CoordinateData anchor = slotToCoord.at(*first);
    RuneEquiper& equiper = Equiper();
    // The grid value selects the operation: equipping also needs the locked slots, while moving
    // into the bag needs the page.
    const bool moved = page == RuneData::kEquipGrid
                           ? equiper.Equip(widget->ReferenceRune, anchor, Record().GetLockedSlotIndex())
                           : equiper.Unequip(widget->ReferenceRune, anchor, page);
    if (!moved) {
        return false;
    }
    widget->root = &(*first)->GetNode();
    RefreshStatsText();
    RefreshOwingRune();
    RefreshEquipRune();
    PlayChainEffects();
    return true;
}

// Marks the cells whose Mutiply is above 1 and joins cards with the same ability by lines. Three
// such cards give two lines, from first to second and second to third; a single card gives none.
// Cards blink even without a pool, which only the effects and lines need.
void InventoryUI::PlayChainEffects()
{
    struct Group {
        int ability = 0;
        std::vector<Ref<InventoryUI_Rune_AbilityCard>> cards;
    };
    std::vector<Group> groups;
    PoolingManager* pool = PoolingManager::instance.Get();
    for (const RuneWidget& widget : m_clonedRune) {
        for (const auto& cell : widget->ReferenceRune->AbilityInstance) {
            const Ref<InventoryUI_Rune_AbilityCard> card = widget->GetAbilityCardUI(*cell);
            if (cell->Mutiply <= 1 || !card) {
                continue;
            }
            if (pool && m_lineUpPFX) {
                Node& effect = pool->GetPoolInstance(m_lineUpPFX, &card->GetNode(), true, kChainEffectSeconds, true);
                effect.SetLocalPosition({});
                effect.SetLocalScale(Vec3(1));
            }
            card->Blink();
            auto group = std::ranges::find(groups, cell->AbilitySourceID, &Group::ability);
            if (group == groups.end()) {
                group = groups.insert(groups.end(), Group{cell->AbilitySourceID, {}});
            }
            group->cards.push_back(card);
        }
    }
    if (!pool || !m_lineUpLine) {
        return;
    }
    for (const Group& group : groups) {
        for (int index = 1; index < Count(group.cards); ++index) {
            Node& line = pool->GetPoolInstance(m_lineUpLine, m_runeRoot, true, kChainLineSeconds, true);
            line.SetLocalPosition({});
            line.SetLocalScale(Vec3(1));
            // Children 0 and 1 are the two ends of the line, so the pooled object must have both.
            line.Child(0).SetPosition(group.cards[index - 1]->GetNode().Position());
            line.Child(1).SetPosition(group.cards[index]->GetNode().Position());
        }
    }
}

} // namespace ProjectVQ::UI
