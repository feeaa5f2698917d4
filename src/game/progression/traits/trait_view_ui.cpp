/*
 * Shows the special abilities as a grid of pooled cards and lets the player drop them into slots,
 * whose abilities then act on the hero's combat unit. Equipping lifts a copy of a card into
 * m_currentInactingCard, and the next press on a card or slot sends it off; after the flight the
 * slot's old effects are taken back, the new ones applied and the view redrawn. Three maps keyed
 * by the slot's card record what was given and to which unit, so that it can be taken from that
 * same unit after a hero reset. m_isMoving and m_blockDetect hold back scroll snapping meanwhile.
 */
#include "game/progression/traits/trait_view_ui.h"

#include "engine/assets/content.h"
#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/sizing.h"
#include "engine/ui/rect.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/progression/traits/trait_card_info_panel.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::AbilityData;
using ProjectVQ::Data::SpecialAbilityCommand::SpecialAbilityCommandContainer;

namespace {

constexpr float kMoveSeconds = 0.2F;       ///< A card's flight to or from a slot, and the panels' fade.
constexpr float kScrollSeconds = 0.5F;     ///< The glide to a snap position.
constexpr float kMovingHoldSeconds = 0.3F; ///< How long after a drop the scroll does not snap.
// How long after a redraw the found and not-found fitters run before the main fitter takes over
// from them.
constexpr float kFitterDelay = 0.1F;
// The scale of a flying card at a slot; at the grid's end of the flight it is 1.
constexpr float kSlotScale = 0.75F;
// A change of the scroll's y must be larger than this to snap.
constexpr float kSnapDistance = 0.1F;
const Vec2 kScrollTop{0.5F, 1};
const Vec2 kScrollGrid{0.5F, 0.4F};

std::shared_ptr<CombatUnit> HeroUnit()
{
    return Hero::Instance ? Hero::Instance->GetCombatUnit() : nullptr;
}

} // namespace

ENGINE_REGISTER(TraitViewUI);

void TraitViewUI::Describe(Type<TraitViewUI>& type)
{
    using Self = TraitViewUI;
    type.Field("equipSlotRectTransform", &Self::m_equipSlotRectTransform);
    type.Field("equipedTraits", &Self::m_equipedTraits);
    type.Field("cardTemplate", &Self::m_cardTemplate);
    type.Field("owingContainer", &Self::m_owingContainer);
    type.Field("notOwingContainer", &Self::m_notOwingContainer);
    type.Field("infoPanel", &Self::m_infoPanel);
    type.Field("setSelectingCardToTransform", &Self::m_setSelectingCardToTransform);
    type.Field("bottomPanels", &Self::m_bottomPanels);
    type.Field("addSelectingPosOffset", &Self::m_addSelectingPosOffset);
    type.Field("shakeAngle", &Self::m_shakeAngle);
    type.Field("shakeTime", &Self::m_shakeTime);
    type.Field("amountText", &Self::m_amountText);
    type.Field("mainScroll", &Self::m_mainScroll);
    type.Field("mainContainer", &Self::m_mainContainer);
    type.Field("mainFitter", &Self::m_mainFitter);
    type.Field("foundFitter", &Self::m_foundFitter);
    type.Field("notFoundFitter", &Self::m_notFoundFitter);
    type.Action("EnableScrollContentFitter", &Self::EnableScrollContentFitter);
    type.Action("TEST_AddCard", &Self::TEST_AddCard);
    type.Action("Button_SelectSlot", &Self::Button_SelectSlot);
}

void TraitViewUI::OnWake()
{
    for (const Ref<EquipmentCard>& slot : m_equipedTraits) {
        // Slots listen for removal where pooled cards listen for equipping; presses and info
        // clicks of both go to the same handlers.
        slot->OnPressed.Add(*this, &TraitViewUI::OnPressed);
        slot->OnRemoveClicked.Add(*this, &TraitViewUI::OnRemoveClicked);
        slot->OnInfoClicked.Add(*this, &TraitViewUI::OnInfoClicked);
        // Has no effect for a slot without an ability, or while there is no hero.
        AddSpecialAbi(slot);
    }
    if (m_mainScroll) {
        m_mainScroll->OnValueChanged.Add(*this, &TraitViewUI::Scroll_OnValueChanged);
    }
    Hero::OnPartsReset->Add(*this, &TraitViewUI::FollowHero);
}

// Moves the slots' effects from the unit that had them to the hero's present one. Removal has to
// come first: it reads the old unit from m_traitCardToUnit, and adding overwrites that entry.
void TraitViewUI::FollowHero(Hero& /*hero*/)
{
    for (const Ref<EquipmentCard>& slot : m_equipedTraits) {
        if (m_traitCardToUnit.contains(slot)) {
            RemoveSpecialAbi(slot);
            AddSpecialAbi(slot);
        }
    }
}

void TraitViewUI::OnEnable()
{
    // With the flag set beforehand, the routine skips its loop and just turns the slots upright,
    // which clears a tilt left over from shaking.
    m_breakIEStartShakeSlot = true;
    StartRoutine(IEStartShakeSlot());
    Redraw();
}

void TraitViewUI::OnDisable()
{
    // The doubled suffix marks a copy of a card that was itself spawned. A pooled card picked
    // through the info panel can be current too, and must survive because the pool still refers to
    // it.
    if (m_currentInactingCard && Contains(m_currentInactingCard->GetNode().Name(), "(Clone)(Clone)")) {
        m_currentInactingCard->GetNode().Destroy();
    }
    m_currentInactingCard = {};
    // Lifting a card fades these panels out; if the view closes before the drop, they have to be
    // visible when it opens again.
    for (const Ref<CanvasGroup>& panel : m_bottomPanels) {
        panel->SetAlpha(1);
    }
    for (const Ref<SizeFitter>& fitter : {m_mainFitter, m_foundFitter, m_notFoundFitter}) {
        if (fitter) {
            fitter->SetEnabled(false);
        }
    }
}

void TraitViewUI::Redraw()
{
    if (Hero::Instance) {
        Hero::Instance->EquipmentViewIdle();
    }
    // The slots keep what was dropped on them: their abilities stay on the hero until taken out.
    for (const Ref<EquipmentCard>& slot : m_equipedTraits) {
        FillSlot(slot, slot->ReferenceAbilityData);
    }
    // Cards are dealt out from the front of the pool, so all are hidden first: with 12 pooled and
    // 10 special abilities, the last two stay hidden.
    for (const Ref<EquipmentCard>& card : m_pooledCards) {
        card->GetNode().SetActive(false);
    }
    int used = 0;
    for (const AbilityData& ability : AllRows<AbilityData>()) {
        if (!ability.IsSpecial()) {
            continue;
        }
        const Ref<EquipmentCard> card = NextPooledCard(used);
        Node& node = card->GetNode();
        node.SetParent(m_owingContainer, Keep::LocalPose);
        node.SetLocalPosition(Vec3(0));
        node.SetLocalScale(Vec3(1));
        card->SetUp(ability);
        node.SetActive(true);
    }
    if (m_amountText) {
        m_amountText->SetText(fmt::format("{}", used));
    }
    for (const Ref<SizeFitter>& fitter : {m_foundFitter, m_notFoundFitter}) {
        if (fitter) {
            fitter->SetEnabled(true);
        }
    }
    CallAfter(kFitterDelay, [this] { EnableScrollContentFitter(); });
}

// Hands out the card at `used` and advances the count, spawning one when the pool runs out: with 3
// pooled and `used` at 3, a fourth is spawned and `used` becomes 4. Handlers are attached at the
// spawn alone, so a reused card does not answer a press twice.
Ref<EquipmentCard> TraitViewUI::NextPooledCard(int& used)
{
    if (used < Count(m_pooledCards)) {
        return m_pooledCards[used++];
    }
    const Ref<EquipmentCard> card = Spawn(m_cardTemplate, {.parent = m_owingContainer, .active = false});
    card->OnPressed.Add(*this, &TraitViewUI::OnPressed);
    card->OnEquipClicked.Add(*this, &TraitViewUI::OnEquipClicked);
    card->OnInfoClicked.Add(*this, &TraitViewUI::OnInfoClicked);
    m_pooledCards.push_back(card);
    ++used;
    return card;
}

void TraitViewUI::EnableScrollContentFitter()
{
    if (m_mainFitter) {
        m_mainFitter->SetEnabled(true);
    }
    for (const Ref<SizeFitter>& fitter : {m_foundFitter, m_notFoundFitter}) {
        if (fitter) {
            fitter->SetEnabled(false);
        }
    }
}

// Changes what the slot shows and its ReferenceAbilityData, but not the hero. AddSpecialAbi reads
// that pointer, so it has to come after this.
void TraitViewUI::FillSlot(const Ref<EquipmentCard>& slot, const AbilityData* ability)
{
    if (ability) {
        slot->SetUp(*ability);
        slot->CurrentState = EquipmentCard::State::Equiping;
    } else {
        slot->SetNone();
        slot->ReferenceAbilityData = nullptr;
        slot->CurrentState = EquipmentCard::State::None;
    }
    slot->DisableAllButtons();
}

void TraitViewUI::HideAllButtons(const Ref<EquipmentCard>& except)
{
    for (const auto* cards : {&m_pooledCards, &m_equipedTraits}) {
        for (const Ref<EquipmentCard>& card : *cards) {
            if (card != except) {
                card->DisableAllButtons();
                card->DisableInfoButton();
            }
        }
    }
}

// The card's place among the slots, or -1 for a grid card or a lifted copy.
int TraitViewUI::SlotIndexOf(const Ref<EquipmentCard>& card) const
{
    const auto slot = std::ranges::find(m_equipedTraits, card);
    return slot == m_equipedTraits.end() ? -1 : static_cast<int>(slot - m_equipedTraits.begin());
}

void TraitViewUI::OnPressed(Ref<EquipmentCard> card)
{
    HideAllButtons(card);
    if (m_currentInactingCard) {
        // While a card is picked, a press is the drop. A grid card has index -1, which becomes 0,
        // so pressing one fills the first slot.
        PlaceInSlot(std::max(SlotIndexOf(card), 0));
        return;
    }
    // The pressed card was spared by HideAllButtons, so its state still tells whether this press
    // opens or closes its buttons.
    if (card->IsButtonEnabling()) {
        card->DisableAllButtons();
        card->DisableInfoButton();
    } else {
        card->ShowButton();
    }
    if (SlotIndexOf(card) < 0) {
        ScrollTo(kScrollGrid);
    }
}

void TraitViewUI::PlaceInSlot(int slot)
{
    m_breakIEStartShakeSlot = true;
    // Cleared at once, so that a press during the flight is not taken for a second drop of the
    // same card.
    const Ref<EquipmentCard> picked = std::exchange(m_currentInactingCard, {});
    // Read now, because the copy may be gone when the timer fires; the callback tests `picked` for
    // the same reason.
    const AbilityData* ability = picked->ReferenceAbilityData;
    const Ref<EquipmentCard>& target = m_equipedTraits.at(slot);
    // A card picked through its info panel is the grid's own card, which stays in the pool; only a lifted copy flies.
    const bool lifted = std::ranges::find(m_pooledCards, picked) == m_pooledCards.end() && SlotIndexOf(picked) < 0;
    if (lifted) {
        Node& node = picked->GetNode();
        Tween::Move(node, m_equipSlotRectTransform.at(slot)->Position(), kMoveSeconds).InRealTime();
        Tween::Scale(node, kSlotScale, kMoveSeconds).InRealTime();
    }
    HoldMoving(kMovingHoldSeconds);
    FadeBottomPanels(1);
    CallAfter(kMoveSeconds, [this, picked, lifted, ability, target] {
        // Dropping onto slot 2 an ability that slot 0 already holds empties slot 0, so the hero
        // does not get it twice.
        for (const Ref<EquipmentCard>& other : m_equipedTraits) {
            if (other != target && other->ReferenceAbilityData == ability) {
                RemoveSpecialAbi(other);
                FillSlot(other, nullptr);
            }
        }
        // The order matters: the old effects are taken back from the records, the slot's ability
        // is swapped, then the new one is applied. Removing last would strip the new effects as
        // well, since both are recorded under the same card.
        RemoveSpecialAbi(target);
        FillSlot(target, ability);
        AddSpecialAbi(target);
        if (lifted && picked) {
            picked->GetNode().Destroy();
        }
        Redraw();
    });
}

void TraitViewUI::OnEquipClicked(Ref<EquipmentCard> card)
{
    if (m_infoPanel) {
        m_infoPanel->GetNode().SetActive(false);
    }
    if (!card->ReferenceAbilityData) {
        return;
    }
    const Ref<EquipmentCard> copy = FlyingCopy(*card, 1);
    // A grid card stays hidden while its copy is in hand; the next Redraw deals it out again.
    card->GetNode().SetActive(false);
    copy->EnableProgressBar(false);
    Tween::Move(copy->GetNode(), copy->GetNode().Position() + m_addSelectingPosOffset, kMoveSeconds).InRealTime();
    FadeBottomPanels(0);
    ScrollTo(kScrollTop);
    m_currentInactingCard = copy;
    // The slots shake until the card is dropped on one.
    m_breakIEStartShakeSlot = false;
    // Ends a shaking loop that is still waiting. With the flag cleared again, it would go on
    // beside the new one.
    StopRoutines();
    StartRoutine(IEStartShakeSlot());
}

void TraitViewUI::OnRemoveClicked(Ref<EquipmentCard> card)
{
    // Made before the slot is emptied below, since the copy takes its look and ability from the
    // card.
    const Ref<EquipmentCard> copy = FlyingCopy(*card, kSlotScale);
    if (!m_bottomPanels.empty()) {
        Tween::Move(copy->GetNode(), m_bottomPanels.front()->GetNode().Position(), kMoveSeconds).InRealTime();
    }
    Tween::Scale(copy->GetNode(), 1, kMoveSeconds).InRealTime();
    RemoveSpecialAbi(card);
    // Holds for 0.3 s against a flight of 0.2 s, so it also covers scroll changes that the Redraw
    // at the end may cause.
    m_blockDetect = true;
    CallAfter(kMovingHoldSeconds, [this] { m_blockDetect = false; });
    CallAfter(kMoveSeconds, [this, copy] {
        if (copy) {
            copy->GetNode().Destroy();
        }
        Redraw();
    });
    // Done without waiting for the flight. Redraw refills each slot from its ReferenceAbilityData,
    // so the ability would reappear if it were still set.
    FillSlot(card, nullptr);
}

void TraitViewUI::OnInfoClicked(Ref<EquipmentCard> card)
{
    if (!m_useBound) {
        // Bound once: each further binding would lift one more copy per tap.
        m_infoPanel->OnUseClicked.Add(*this, [this] {
            // Empty when the picked card was dropped into a slot while the panel stayed open.
            if (m_currentInactingCard) {
                OnEquipClicked(std::exchange(m_currentInactingCard, {}));
            }
        });
        m_useBound = true;
    }
    m_infoPanel->SetUp(card->ReferenceAbilityData);
    // Kept for the panel's use button. Until that is pressed, OnPressed also treats this card as
    // picked, so a press on a slot places it directly.
    m_currentInactingCard = card;
    m_infoPanel->GetNode().SetActive(true);
}

Ref<EquipmentCard> TraitViewUI::FlyingCopy(EquipmentCard& card, float scale)
{
    Node& original = card.GetNode();
    const Ref<EquipmentCard> copy =
        Spawn(Ref<EquipmentCard>(card), {.parent = m_setSelectingCardToTransform, .position = original.Position()});
    // A copy takes only what content can set; the ability it carries is the game's own.
    copy->ReferenceAbilityData = card.ReferenceAbilityData;
    // The copy hangs under another parent, so its size, scale and position are set anew once the
    // anchors are reset.
    Rect& rect = Rect::Of(copy->GetNode());
    rect.SetAnchors({});
    rect.SetSize(Rect::Of(original).Size());
    copy->GetNode().SetLocalScale(Vec3(scale));
    copy->GetNode().SetPosition(original.Position());
    copy->DisableAllButtons();
    copy->DisableInfoButton();
    copy->GetNode().SetActive(true);
    return copy;
}

void TraitViewUI::FadeBottomPanels(float alpha)
{
    for (const Ref<CanvasGroup>& panel : m_bottomPanels) {
        Tween::Fade(*panel, alpha, kMoveSeconds).InRealTime();
    }
}

void TraitViewUI::ScrollTo(Vec2 position)
{
    if (!m_mainScroll) {
        return;
    }
    // Keeps Scroll_OnValueChanged from answering the glide's own changes with another snap. At the
    // end, the position reached becomes the base for the next comparison.
    m_isMoving = true;
    Tween::Property(*m_mainScroll, &ScrollView::Position, &ScrollView::SetPosition, position, kScrollSeconds)
        .InRealTime()
        .OnComplete(*this, [this] {
            m_lastScrollPosition = m_mainScroll->Position();
            m_isMoving = false;
        });
}

void TraitViewUI::HoldMoving(float seconds)
{
    m_isMoving = true;
    CallAfter(seconds, [this] { m_isMoving = false; });
}

void TraitViewUI::Scroll_OnValueChanged(Vec2 position)
{
    if (m_isMoving || m_blockDetect) {
        return;
    }
    if (position.y < m_lastScrollPosition.y - kSnapDistance) {
        ScrollTo(kScrollGrid);
    } else if (position.y > m_lastScrollPosition.y + kSnapDistance) {
        ScrollTo(kScrollTop);
    } else {
        // Small changes move the base along, so slow scrolling does not snap: from 0.4, going to
        // 0.45 and then 0.52 stays free, while going straight to 0.52 glides to the top.
        m_lastScrollPosition = position;
    }
}

void TraitViewUI::TEST_AddCard()
{
    const std::span<const AbilityData> rows = AllRows<AbilityData>();
    // Without a special row the loop below would never end.
    if (std::ranges::none_of(rows, &AbilityData::IsSpecial)) {
        return;
    }
    while (!Random().Pick(rows).IsSpecial()) {
    }
    Redraw();
}

// Register and Unregister have to be given the same text, so it is built from the slot's index,
// which no drop changes: the third slot gives "Trait_2".
std::string TraitViewUI::UnitSource(const Ref<EquipmentCard>& card) const
{
    return fmt::format("Trait_{}", SlotIndexOf(card));
}

void TraitViewUI::AddSpecialAbi(const Ref<EquipmentCard>& card)
{
    const AbilityData* ability = card->ReferenceAbilityData;
    const std::shared_ptr<CombatUnit> unit = HeroUnit();
    if (!ability || !unit) {
        return;
    }
    // Marks the slot as applied: FollowHero and RemoveSpecialAbi both go by this entry.
    m_traitCardToUnit[card] = unit;
    // A value that ParseInt cannot read counts as 0. The id is kept because RemoveSpecialAbi takes
    // the stat back by it.
    m_traitCardToStatsUIDs[card].push_back(
        unit->AddTempStats(ability->AbilityName, ParseInt(ability->MaxValueString).value_or(0)));
    for (const std::string& path : ProjectVQ::Data::NonEmptyTexts(Replace(Trim(ability->SOPaths), "\n", ""))) {
        const Container container = Content::Load<SpecialAbilityCommandContainer>(path);
        if (!container) {
            // One path that does not load is passed over; the stat and the other containers still
            // take effect.
            Log::Error("[TraitViewUI] can't find SO:{}", path);
            continue;
        }
        m_traitCardToContainers[card].push_back(container);
        container->Register(unit, UnitSource(card));
    }
}

void TraitViewUI::RemoveSpecialAbi(const Ref<EquipmentCard>& card)
{
    // From the hero that received it, which may be gone by now: its successor never had it.
    const auto unit = m_traitCardToUnit.extract(card);
    const auto stats = m_traitCardToStatsUIDs.extract(card);
    const auto containers = m_traitCardToContainers.extract(card);
    // No entry means that the slot was never applied or has already been taken off. Since the
    // entries are extracted above, a repeated call does nothing.
    if (!unit) {
        return;
    }
    if (stats) {
        for (const std::string& uid : stats.mapped()) {
            unit.mapped()->RemoveTempStatsByUID(uid);
        }
    }
    if (containers) {
        for (const Container& container : containers.mapped()) {
            container->Unregister(unit.mapped(), UnitSource(card));
        }
    }
}

// Tilts the slots one way and then the other, for m_shakeTime each, until the flag is set. The
// flag is read between the waits, so the slots may stay tilted for up to one m_shakeTime after a
// drop.
Routine TraitViewUI::IEStartShakeSlot()
{
    while (!m_breakIEStartShakeSlot) {
        RotateSlots(m_shakeAngle);
        co_await RealSeconds(m_shakeTime);
        if (m_breakIEStartShakeSlot) {
            break;
        }
        RotateSlots(-m_shakeAngle);
        co_await RealSeconds(m_shakeTime);
    }
    RotateSlots(0);
}

void TraitViewUI::RotateSlots(float angle)
{
    for (const Ref<Node>& anchor : m_equipSlotRectTransform) {
        anchor->SetLocalEuler({0, 0, angle});
    }
}
