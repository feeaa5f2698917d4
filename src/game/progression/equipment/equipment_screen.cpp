// The half of the equipment screen that shows the cards and edits the loadout.

#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/base/ranges.h"
#include "engine/scene/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/save_data.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/progression/equipment/equipment_upgrade_view.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/runes/inventory_widgets.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::EquipmentData;
using ProjectVQ::Data::OwingEquipmentData;
using ProjectVQ::UI::BusyPanel;
using State = EquipmentCard::State;

namespace {

// Both tables are indexed like m_tabs. This one is matched against the name given to
// Button_SwitchTo and kTabKinds against a row's EquipmentType, so entry 1 is OffHand here and
// Shield there. TabOf holds the same indexes as plain numbers, so a new order has to be made in
// all three places and in m_tabs.
constexpr std::array<std::string_view, 6> kTabNames{"Weapon", "OffHand", "Talisman", "Armor", "Helmet", "Pet"};
constexpr std::array<std::string_view, 6> kTabKinds{"Weapon", "Shield", "Talisman", "Armor", "Helmet", "Pet"};

// Maps a 0 to 255 level to an opaque grey: 152 gives about 0.6 in each colour channel, with alpha
// fixed at 1.
Color Grey(int level)
{
    const float value = static_cast<float>(level) / 255.0F;
    return {value, value, value, 1};
}

// The view points into the table row's own string, not into the item. An item without a row yields
// an empty position, so a search for a named slot passes over it.
std::string_view PositionOf(const OwingEquipmentData& item)
{
    const EquipmentData* row = item.GetSource();
    return row ? std::string_view(row->Position) : std::string_view();
}

// The predicate keeps only a view of the position, so the text behind it must outlive the search.
// Callers here pass literals or strings held by table rows.
auto ByPosition(std::string_view position)
{
    return [position](const OwingEquipmentData& item) { return PositionOf(item) == position; };
}

int CountOf(const std::vector<OwingEquipmentData>& items, std::string_view position)
{
    return static_cast<int>(std::ranges::count_if(items, ByPosition(position)));
}

// Hands out the player's own list by reference, so erasing an ID through it changes the player's
// data. Player must exist when this is called.
std::vector<int>& NewEquipment()
{
    return ProjectVQ::GameMananger::Instance().Player->NewEquipment;
}

void SendEvent(std::string name)
{
    OnBoardingEventSender::SendEventChain({std::move(name)});
}

} // namespace

void EquipmentViewUI::EquipmentGridData::Describe(Type<EquipmentGridData>& type)
{
    type.Field("root", &EquipmentGridData::root);
    type.Field("owingGrid", &EquipmentGridData::owingGrid);
    type.Field("notOwingGrid", &EquipmentGridData::notOwingGrid);
    type.Field("baseImage", &EquipmentGridData::baseImage);
    type.Field("buttonImage", &EquipmentGridData::buttonImage);
    type.Field("frameImage", &EquipmentGridData::frameImage);
    type.Field("newHint", &EquipmentGridData::newHint);
}

void EquipmentViewUI::AttackRow::Describe(Type<AttackRow>& type)
{
    type.Field("row", &AttackRow::row);
    type.Field("icon", &AttackRow::icon);
    type.Field("name", &AttackRow::name);
    type.Field("valueRoot", &AttackRow::valueRoot);
    type.Field("value", &AttackRow::value);
}

void EquipmentViewUI::Describe(Type<EquipmentViewUI>& type)
{
    using Self = EquipmentViewUI;
    type.Field("helmAnchor", &Self::m_helmAnchor);
    type.Field("armorAnchor", &Self::m_armorAnchor);
    type.Field("mainHandAnchor", &Self::m_mainHandAnchor);
    type.Field("offHandAnchor", &Self::m_offHandAnchor);
    type.Field("bootsAnchor", &Self::m_bootsAnchor);
    type.Field("talismanAnchors", &Self::m_talismanAnchors);
    type.Field("petAnchors", &Self::m_petAnchors);
    type.Field("cardTemplate", &Self::m_cardTemplate);
    type.Field("tabs", &Self::m_tabs);
    type.Field("closeButton", &Self::m_closeButton);
    type.Field("closeButtonRoot", &Self::m_closeButtonRoot);
    type.Field("clickCardHint", &Self::m_clickCardHint);
    type.Field("equipButtonHint", &Self::m_equipButtonHint);
    type.Field("closeHint", &Self::m_closeHint);
    type.Field("newSkillHint", &Self::m_newSkillHint);
    type.Field("infoRoot", &Self::m_infoRoot);
    type.Field("infoTitle", &Self::m_infoTitle);
    type.Field("infoImage", &Self::m_infoImage);
    type.Field("infoRank", &Self::m_infoRank);
    type.Field("attackRows", &Self::m_attackRows);
    type.Field("abilityText", &Self::m_abilityText);
    type.Field("manaBlocks", &Self::m_manaBlocks);
    type.Field("recommendedRunes", &Self::m_recommendedRunes);
    type.Field("runeDetail", &Self::m_runeDetail);
    type.Field("upgradeButton", &Self::m_upgradeButton);
    type.Field("upgradePrice", &Self::m_upgradePrice);
    type.Field("infoBar", &Self::m_infoBar);
    type.Field("infoBarImage", &Self::m_infoBarImage);
    type.Field("infoBarText", &Self::m_infoBarText);
    type.Field("infoReadyArrow", &Self::m_infoReadyArrow);
    type.Field("normalBarColor", &Self::m_normalBarColor);
    type.Field("levelUPBarColor", &Self::m_levelUPBarColor);
    type.Field("upgradeView", &Self::m_upgradeView);
    type.Action("Button_SwitchTo", &Self::Button_SwitchTo);
    type.Action("SelectEquipmentSlot", &Self::SelectEquipmentSlot);
    type.Action("Button_UseShowingCard", &Self::Button_UseShowingCard);
    type.Action("Button_CloseInfo", &Self::Button_CloseInfo);
    type.Action("Button_Upgrade", &Self::Button_Upgrade);
    type.Action("EnableClickCardTutorial", &Self::EnableClickCardTutorial);
}

void EquipmentViewUI::Initial()
{
    if (m_closeButton) {
        m_closeButton->OnClick.Add(*this, [this] { CloseButtonCheck(); });
    }
    // Here rather than at the first start, which comes after the first opening and would undo a tab chosen by it.
    Button_SwitchTo(std::string(kTabNames.front()));
}

// The first layout pass, for the tab that Initial has already chosen.
void EquipmentViewUI::OnStart()
{
    Relayout();
}

// Ownership is copied afresh on each opening, because RefreshWithCurrentCache fetches the list
// only when the cache is empty and would otherwise show what was owned last time. The refresh
// comes last, as it draws from both the owned items and the loadout.
void EquipmentViewUI::OnEnable()
{
    if (!m_cardTemplate) {
        return; // The loadout alone, with no screen to fill.
    }
    SendEvent("Onboarding:TutorialOpenEquipmentView");
    m_owingEquipmentCache = Record().GetEquipmentListCopy();
    Loadout();
    InitTempCombitUnit();
    RefreshWithCurrentCache();
}

// Closing the screen counts every new item as seen, whether or not its card was pressed. While the
// runtime is ending, none of this runs.
void EquipmentViewUI::OnDisable()
{
    if (Runtime::Current().IsEnding()) {
        return;
    }
    SendEvent("Onboarding:TutorialCloseEquipmentView");
    if (const auto& player = ProjectVQ::GameMananger::Instance().Player) {
        player->NewEquipment.clear();
    }
    SetShown(m_infoRoot, false);
    // The close hint is shown once the tutorial's equip button has been clicked, so this branch is
    // the end of that tutorial and hands over to the skill hint.
    if (m_closeHint && m_closeHint->IsActiveSelf()) {
        SetShown(m_closeHint, false);
        // Only an orb casts from the off hand; over a shield the hint would point at a button that does nothing.
        const Ref<Hero> hero = Hero::Instance;
        SetShown(m_newSkillHint, hero && hero->offHand);
    }
}

// Cards

Ref<EquipmentCard> EquipmentViewUI::MakeCard()
{
    // Cards are spawned inactive and SetCardTo activates them, so a card that finds no place stays
    // hidden instead of appearing at the screen's root.
    const Ref<EquipmentCard> card = Spawn(m_cardTemplate, {.parent = GetNode(), .active = false});
    LinkEvent(*card);
    return card;
}

// MakeCard calls this once, at spawning. Pooled cards keep their handlers when they are reused, so
// linking again on reuse would make one click run twice.
void EquipmentViewUI::LinkEvent(EquipmentCard& card)
{
    card.OnPressed.Add(*this, &EquipmentViewUI::TraitCard_OnPressed);
    card.OnEquipClicked.Add(*this, &EquipmentViewUI::TraitCard_OnEquipClicked);
    card.OnRemoveClicked.Add(*this, &EquipmentViewUI::TraitCard_OnRemoveClicked);
    card.OnInfoClicked.Add(*this, &EquipmentViewUI::TraitCard_OnInfoClicked);
}

// Takes the first pooled card not yet used in this refresh and spawns one only when all are taken.
// With 10 cards in the pool and 12 items to show, the first 10 calls reuse and the last 2 spawn.
// It relies on RefreshWithCurrentCache clearing m_usingCards beforehand.
Ref<EquipmentCard> EquipmentViewUI::GridCard()
{
    const auto free = std::ranges::find_if(m_clonedTraitCards,
                                           [this](const Ref<EquipmentCard>& card) { return !Has(m_usingCards, card); });
    const Ref<EquipmentCard> card =
        free != m_clonedTraitCards.end() ? *free : m_clonedTraitCards.emplace_back(MakeCard());
    m_usingCards.push_back(card);
    return card;
}

// Grows the pool until the index exists, so asking for index 2 with one card present spawns two
// more. These cards are separate from the grid's and are addressed by order, not by a search for a
// free one.
Ref<EquipmentCard> EquipmentViewUI::PanelCard(std::size_t index)
{
    while (m_clonedEquipedTraitCrads.size() <= index) {
        m_clonedEquipedTraitCrads.push_back(MakeCard());
    }
    return m_clonedEquipedTraitCrads[index];
}

// A reused card may come from another grid or slot, so its position, scale and rectangle are all
// reset after the move. Activation comes last, when the card already fits its new parent.
void EquipmentViewUI::SetCardTo(EquipmentCard& card, const Ref<Node>& anchor) const
{
    Node& node = card.GetNode();
    node.SetParent(anchor, Keep::LocalPose);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    Rect::Of(node).FillParent();
    node.SetActive(true);
}

// MainHand and TwoHand are absent from the table on purpose of the fallback: whatever is not
// listed, Boots included, lands on tab 0. The result is null when m_tabs is shorter than the
// index, and callers then leave the card hidden.
const EquipmentViewUI::EquipmentGridData* EquipmentViewUI::TabOf(std::string_view position) const
{
    constexpr std::array<std::pair<std::string_view, int>, 5> kTabByPosition{
        {{"OffHand", 1}, {"Talisman", 2}, {"Armor", 3}, {"Helmet", 4}, {"Pet", 5}}};
    const auto found = std::ranges::find(kTabByPosition, position, &std::pair<std::string_view, int>::first);
    const int index = found == kTabByPosition.end() ? 0 : found->second;
    return index < Count(m_tabs) ? &m_tabs[index] : nullptr;
}

// MainHand and TwoHand both reach the last line, as does any position not named above. Talismans
// and pets have several anchors each and are placed by ShowHeroPanel without coming here.
Ref<Node> EquipmentViewUI::AnchorOf(std::string_view position) const
{
    if (position == "OffHand") {
        return m_offHandAnchor;
    }
    if (position == "Armor") {
        return m_armorAnchor;
    }
    if (position == "Helm" || position == "Helmet") {
        return m_helmAnchor;
    }
    if (position == "Boots") {
        return m_bootsAnchor;
    }
    return m_mainHandAnchor;
}

// The pointer leads into m_owingEquipmentCache and is valid only until that cache is assigned
// again. Null means either that the ID is not owned or that no cache has been loaded.
const OwingEquipmentData* EquipmentViewUI::OwnedItem(int id) const
{
    if (!m_owingEquipmentCache) {
        return nullptr;
    }
    const auto item = std::ranges::find(*m_owingEquipmentCache, id, &OwingEquipmentData::EquipmentSourceID);
    return item == m_owingEquipmentCache->end() ? nullptr : &*item;
}

// Refresh

void EquipmentViewUI::RefreshWithCurrentCache()
{
    // The refresh also works without a hero in the scene; only the idle pose is skipped.
    if (Hero::Instance) {
        Hero::Instance->EquipmentViewIdle();
    }
    // The steps below dereference the cache without checking it, so it must be filled by this
    // point.
    if (!m_owingEquipmentCache) {
        m_owingEquipmentCache = Record().GetEquipmentListCopy();
    }
    // Everything is hidden first, so cards left over from a longer list do not linger. The
    // two-hand ghost is in neither pool, which is why ShowTwoHandGhost has to hide it itself.
    for (const auto& pool : {m_clonedTraitCards, m_clonedEquipedTraitCrads}) {
        for (const Ref<EquipmentCard>& card : pool) {
            card->GetNode().SetActive(false);
        }
    }
    // An empty list makes every grid card free again for GridCard. It is cleared once, before both
    // grids are filled, so that the second grid cannot take cards the first has just placed.
    m_usingCards.clear();
    ShowOwnedCards();
    ShowNotOwnedCards();
    ShowHeroPanel();
    RefreshNewHints();
    Relayout();
}

void EquipmentViewUI::ShowOwnedCards()
{
    const Items& equipped = Loadout();
    for (const OwingEquipmentData& item : *m_owingEquipmentCache) {
        const EquipmentData* row = item.GetSource();
        // Worn items are left out here because ShowHeroPanel gives them a card on the hero. The
        // default weapon gets no card in either place.
        const bool worn = Has(equipped, item.EquipmentSourceID, &OwingEquipmentData::EquipmentSourceID);
        if (item.EquipmentSourceID == kDefaultWeaponID || worn || !row) {
            continue;
        }
        const Ref<EquipmentCard> card = GridCard();
        card->SetUp(row, *m_owingEquipmentCache, equipped);
        if (const EquipmentGridData* tab = TabOf(row->Position)) {
            SetCardTo(*card, tab->owingGrid);
        }
    }
}

// Walks the whole equipment table and keeps what the player does not own. An item on trial is
// still not owned, so it keeps its card here while a second one stands on the hero panel.
void EquipmentViewUI::ShowNotOwnedCards()
{
    for (const EquipmentData& row : AllRows<EquipmentData>()) {
        if (row.ID == kDefaultWeaponID || OwnedItem(row.ID)) {
            continue;
        }
        const Ref<EquipmentCard> card = GridCard();
        card->SetUp(&row, *m_owingEquipmentCache, Loadout());
        if (const EquipmentGridData* tab = TabOf(row.Position)) {
            SetCardTo(*card, tab->notOwingGrid);
        }
    }
}

void EquipmentViewUI::ShowHeroPanel()
{
    const Items& equipped = Loadout();
    // One running index serves all panel cards, while talismans and pets also count their own
    // anchors. For a sword, a talisman, a pet and another talisman, the cards are 0 to 3, the
    // talismans go to anchors 0 and 1 and the pet to anchor 0.
    std::size_t next = 0;
    std::size_t talismans = 0;
    std::size_t pets = 0;
    for (const OwingEquipmentData& item : equipped) {
        const EquipmentData* row = item.GetSource();
        if (item.EquipmentSourceID == kDefaultWeaponID || !row) {
            continue;
        }
        const Ref<EquipmentCard> card = PanelCard(next++);
        card->SetUp(row, *m_owingEquipmentCache, equipped);
        // Anchors are filled in loadout order. A talisman or pet beyond the last anchor matches no
        // branch and its card stays hidden; without the test in the third branch, AnchorOf would
        // put it on the main hand.
        if (row->Position == "Talisman" && talismans < m_talismanAnchors.size()) {
            SetCardTo(*card, m_talismanAnchors[talismans++]->GetNode());
        } else if (row->Position == "Pet" && pets < m_petAnchors.size()) {
            SetCardTo(*card, m_petAnchors[pets++]->GetNode());
        } else if (row->Position != "Talisman" && row->Position != "Pet") {
            SetCardTo(*card, AnchorOf(row->Position));
        }
    }
    ShowTwoHandGhost();
}

// A two-handed weapon is a single loadout entry but occupies both hands. Its normal card stands on
// the main hand, and this grey copy without a progress bar fills the off hand to show that the
// slot is taken.
void EquipmentViewUI::ShowTwoHandGhost()
{
    const auto twoHanded = std::ranges::find_if(Loadout(), ByPosition("TwoHand"));
    if (twoHanded == Loadout().end()) {
        if (m_cloneTwoHandWeaponOffHand) {
            m_cloneTwoHandWeaponOffHand->GetNode().SetActive(false);
        }
        return;
    }
    if (!m_cloneTwoHandWeaponOffHand) {
        m_cloneTwoHandWeaponOffHand = MakeCard();
    }
    EquipmentCard& ghost = *m_cloneTwoHandWeaponOffHand;
    ghost.SetUp(twoHanded->GetSource(), *m_owingEquipmentCache, Loadout());
    ghost.SetGray();
    ghost.EnableProgressBar(false);
    SetCardTo(ghost, m_offHandAnchor);
}

// All hints go off first and are then lit from the new items still listed, so a tab keeps its hint
// as long as one new item of its kind remains.
void EquipmentViewUI::RefreshNewHints()
{
    for (const EquipmentGridData& tab : m_tabs) {
        SetShown(tab.newHint, false);
    }
    for (const int id : NewEquipment()) {
        const EquipmentData* row = FindRow<EquipmentData>(id);
        if (!row) {
            continue;
        }
        const auto kind = std::ranges::find(kTabKinds, row->EquipmentType);
        // For a kind that is not in the table this is 6, one past the end. The test against end()
        // below keeps it from being used as an index.
        const auto index = static_cast<int>(kind - kTabKinds.begin());
        if (kind != kTabKinds.end() && index < Count(m_tabs)) {
            SetShown(m_tabs[index].newHint, true);
        }
    }
}

void EquipmentViewUI::Relayout()
{
    RebuildLayout(GetNode());
}

// Tabs

bool EquipmentViewUI::IsEquipTutorialShowing() const
{
    const auto showing = [](const Ref<Node>& hint) { return hint && hint->IsActiveSelf(); };
    return showing(m_clickCardHint) || showing(m_equipButtonHint);
}

// Does nothing while a tutorial hint points at a card or its equip button, so the player cannot
// leave the tab the hint belongs to. An unknown name selects no tab and hides every root.
void EquipmentViewUI::Button_SwitchTo(std::string tabName)
{
    if (IsEquipTutorialShowing()) {
        return;
    }
    const auto named = std::ranges::find(kTabNames, tabName);
    for (int index = 0; index < Count(m_tabs); ++index) {
        const EquipmentGridData& tab = m_tabs[index];
        const bool selected = named != kTabNames.end() && index == named - kTabNames.begin();
        SetShown(tab.root, selected);
        tab.buttonImage->SetColor(Grey(selected ? 152 : 48));
        tab.frameImage->SetColor(Grey(selected ? 106 : 48));
        tab.baseImage->SetColor(Grey(selected ? 41 : 27));
    }
    Relayout();
}

void EquipmentViewUI::SelectEquipmentSlot(std::string tag)
{
    Button_SwitchTo(std::move(tag));
}

// Hides the close button so that the player cannot leave midway. TraitCard_OnPressed moves the
// tutorial on to the equip button, and TraitCard_OnEquipClicked brings the close button back.
void EquipmentViewUI::EnableClickCardTutorial()
{
    SetShown(m_closeButtonRoot, false);
    SetShown(m_clickCardHint, true);
    SendEvent("Onboarding:TabEquipmentCardShown");
}

void EquipmentViewUI::HideAllCardButtons()
{
    for (const auto& pool : {m_clonedTraitCards, m_clonedEquipedTraitCrads}) {
        for (const Ref<EquipmentCard>& card : pool) {
            card->DisableAllButtons();
        }
    }
    if (m_cloneTwoHandWeaponOffHand) {
        m_cloneTwoHandWeaponOffHand->DisableAllButtons();
    }
}

// Pressing, equipping and removing

void EquipmentViewUI::TraitCard_OnPressed(Ref<EquipmentCard> card)
{
    if (m_equipButtonHint && m_equipButtonHint->IsActiveSelf()) {
        return;
    }
    const bool clickHint = m_clickCardHint && m_clickCardHint->IsActiveSelf();
    // The hinted step needs a card that can be equipped, so cards that are not owned or already
    // worn do not react.
    if (clickHint && (card->CurrentState == State::NotOwing || card->CurrentState == State::Equiping)) {
        return;
    }
    const EquipmentData* row = card->ReferenceEquipmentData;
    for (const bool talisman : {true, false}) {
        bool& mode = talisman ? m_isDoingFullTalismanEquipFlow : m_isDoingPetEquipFlow;
        const std::string_view kind = talisman ? "Talisman" : "Pet";
        if (!mode) {
            continue;
        }
        // While a flow waits, pressing a worn card of that kind swaps it out. Pressing an unworn
        // one is ignored and the flow goes on waiting.
        if (row && row->Position == kind) {
            if (Has(Loadout(), row->ID, &OwingEquipmentData::EquipmentSourceID)) {
                ReplaceInSlot(*card, talisman);
            }
            return;
        }
        // Pressing a card of some other kind cancels the flow, stops the shaking and then carries
        // on as an ordinary press.
        mode = false;
        SetShaking(talisman ? m_talismanAnchors : m_petAnchors, false);
    }
    // Read before HideAllCardButtons, which would lose the answer. This is what makes a second
    // press on the same card close its buttons.
    const bool wasShowing = card->IsButtonEnabling();
    HideAllCardButtons();
    if (!wasShowing) {
        card->ShowButton();
    }
    if (clickHint) {
        SetShown(m_clickCardHint, false);
        SetShown(m_equipButtonHint, true);
        SendEvent("Onboarding:UseButtonEquipmentCardShown");
        card->DisableInfoButton();
    }
}

void EquipmentViewUI::TraitCard_OnEquipClicked(Ref<EquipmentCard> card)
{
    // The hint must be hidden before ApplySlotRules runs, since that method returns at once while
    // a tutorial hint is showing.
    if (m_equipButtonHint && m_equipButtonHint->IsActiveSelf()) {
        SetShown(m_equipButtonHint, false);
        SetShown({m_closeHint, m_closeButtonRoot}, true);
    }
    if (TutorialManager::instance) {
        TutorialManager::instance->EndEquipCardTutorial();
    }
    // Kept in a member because equipping may not finish in this call: with all talisman or pet
    // slots full, ReplaceInSlot reads it on a later press.
    m_inactingCard = card;
    HideAllCardButtons();
    ApplySlotRules();
    ForgetNewItem(*card);
}

void EquipmentViewUI::ForgetNewItem(EquipmentCard& card)
{
    if (card.ReferenceEquipmentData) {
        std::erase(NewEquipment(), card.ReferenceEquipmentData->ID);
    }
    card.DisableNewHint();
    RefreshNewHints();
}

// Makes room for the chosen item, adds it to the loadout and mounts it. Each early return leaves
// the loadout as it was; when the slots of a kind are full, the choice is left to the player and
// the work resumes in ReplaceInSlot.
void EquipmentViewUI::ApplySlotRules()
{
    if (IsEquipTutorialShowing()) {
        return;
    }
    if (!m_inactingCard) {
        return;
    }
    const EquipmentData* row = m_inactingCard->ReferenceEquipmentData;
    if (!row) {
        return;
    }
    Items& equipped = Loadout();
    // An item that is worn already stays as it is, or it would be listed and mounted twice.
    if (Has(equipped, row->ID, &OwingEquipmentData::EquipmentSourceID)) {
        m_inactingCard->SetIsEquiping();
        m_inactingCard = nullptr;
        RefreshWithCurrentCache();
        return;
    }
    // Only owned items and the item on trial may be equipped. The owned entry is preferred, so its
    // real level is used when both exist.
    const OwingEquipmentData* owned = OwnedItem(row->ID);
    std::optional<OwingEquipmentData> item;
    if (owned) {
        item = *owned;
    } else if (m_trailingEquipment && m_trailingEquipment->EquipmentSourceID == row->ID) {
        item = m_trailingEquipment;
    } else {
        return;
    }
    const std::string& position = row->Position;
    // First looks for an item in the same position. One for the main or off hand also conflicts
    // with a two-handed weapon: with a TwoHand item worn, a shield finds no OffHand occupant but
    // does find the two-hander, which is then taken off.
    auto occupant = std::ranges::find_if(equipped, ByPosition(position));
    if (occupant == equipped.end() && (position == "MainHand" || position == "OffHand")) {
        occupant = std::ranges::find_if(equipped, ByPosition("TwoHand"));
    }
    if (occupant != equipped.end()) {
        const std::string_view taken = PositionOf(*occupant);
        if (taken == "Talisman" || taken == "Pet") {
            const bool talisman = taken == "Talisman";
            const auto& anchors = talisman ? m_talismanAnchors : m_petAnchors;
            // Talismans and pets stack until their anchors run out. With two anchors and one
            // talisman worn, 1 >= 2 is false and the new one is added beside it; with two worn,
            // the slots shake and nothing is added yet. m_inactingCard stays set for
            // ReplaceInSlot.
            if (CountOf(equipped, taken) >= Count(anchors)) {
                (talisman ? m_isDoingFullTalismanEquipFlow : m_isDoingPetEquipFlow) = true;
                SetShaking(anchors, true);
                return;
            }
        } else {
            // Whatever leaves the list leaves the hero too, with its stat.
            TakeOffFromHero(*occupant);
            // Erased only after the hero has taken the item off, because occupant refers to the
            // list element that this removes.
            equipped.erase(occupant);
        }
        if (position == "TwoHand") {
            RemoveFromLoadout("OffHand");
        }
    } else if (position == "TwoHand") {
        // No two-hander was worn, so both hands may hold something. With a sword and a shield
        // equipped, both entries go and the single new one takes their place.
        RemoveFromLoadout("OffHand");
        RemoveFromLoadout("MainHand");
    }
    equipped.push_back(*item);
    // Equipping the item on trial skips the save. For other items the save is not awaited, so
    // mounting and redrawing go ahead without it.
    if (!m_trailingEquipment || m_trailingEquipment->EquipmentSourceID != item->EquipmentSourceID) {
        SyncEquipState();
    }
    FinishEquip(*item);
}

// Clears the first item found in the position from both the hero and the list; an empty position
// is left alone.
void EquipmentViewUI::RemoveFromLoadout(std::string_view position)
{
    Items& equipped = Loadout();
    const auto found = std::ranges::find_if(equipped, ByPosition(position));
    if (found != equipped.end()) {
        TakeOffFromHero(*found);
        equipped.erase(found);
    }
}

// Changes only the hero, never the loadout list, so callers must remove or overwrite the entry
// themselves. Talismans and pets are named by prefab because several can be worn at once, while
// the other slots hold one item each.
void EquipmentViewUI::TakeOffFromHero(const OwingEquipmentData& item)
{
    const EquipmentData* row = item.GetSource();
    if (!row) {
        return;
    }
    const std::string& position = row->Position;
    if (position == "Talisman") {
        UnEquipTalisman(row->PrefabName);
    } else if (position == "MainHand") {
        UnEquipMainHand();
    } else if (position == "TwoHand") {
        // The weapon occupies both hands, so both are cleared, and the grey copy on the off-hand
        // slot goes with it.
        UnEquipMainHand();
        UnEquipOffHand();
        if (m_cloneTwoHandWeaponOffHand) {
            m_cloneTwoHandWeaponOffHand->GetNode().SetActive(false);
        }
    } else if (position == "OffHand") {
        UnEquipOffHand();
    } else if (position == "Armor") {
        UnEquipArmor();
    } else if (position == "Pet") {
        UnEquipPet(row->PrefabName);
    } else if (position == "Boots") {
        UnEquipBoot();
    } else if (position == "Helmet") {
        UnEquipHelmet();
    } else {
        Log::Warning("Can't unequp position: {}", position);
    }
}

void EquipmentViewUI::FinishEquip(const OwingEquipmentData& item)
{
    MountItem(item);
    // The card has to be marked before the reference is dropped, and the refresh comes after
    // mounting so that it draws the finished loadout.
    if (m_inactingCard) {
        m_inactingCard->SetIsEquiping();
    }
    m_inactingCard = nullptr;
    RefreshWithCurrentCache();
}

void EquipmentViewUI::MountItem(const OwingEquipmentData& item)
{
    // EquipWeapon is used for every kind of item here, armour and pets included. An item without a
    // row mounts nothing.
    if (const EquipmentData* row = item.GetSource()) {
        EquipWeapon(Content::Template(row->PrefabName));
    }
}

// Playing the Empty state is what ends the shake, so every path that leaves a replacement flow has
// to call this with false.
void EquipmentViewUI::SetShaking(const std::vector<Ref<Animator>>& anchors, bool shake) const
{
    for (const Ref<Animator>& anchor : anchors) {
        anchor->Play(shake ? "EquipSlot_Shake" : "Empty");
    }
}

// Completes the flow begun when the slots were full: the pressed worn item gives way to the one in
// m_inactingCard. Nothing changes unless the pressed item is worn and the incoming one is owned.
void EquipmentViewUI::ReplaceInSlot(const EquipmentCard& pressed, bool talisman)
{
    Items& equipped = Loadout();
    const auto place =
        std::ranges::find(equipped, pressed.ReferenceEquipmentData->ID, &OwingEquipmentData::EquipmentSourceID);
    const OwingEquipmentData* incoming = m_inactingCard && m_inactingCard->ReferenceEquipmentData
                                             ? OwnedItem(m_inactingCard->ReferenceEquipmentData->ID)
                                             : nullptr;
    if (place == equipped.end() || !incoming) {
        return;
    }
    const std::string& name = pressed.ReferenceEquipmentData->PrefabName;
    if (talisman) {
        UnEquipTalisman(name);
    } else {
        UnEquipPet(name);
    }
    *place = *incoming;
    // The entry was overwritten in place instead of erased and appended, so the new item keeps its
    // rank in the list and ShowHeroPanel puts it on the same anchor. The save comes after that, as
    // it reads the loadout.
    SyncEquipState();
    // A copy, so that mounting and refreshing do not depend on a pointer into
    // m_owingEquipmentCache.
    const OwingEquipmentData mounted = *incoming;
    (talisman ? m_isDoingFullTalismanEquipFlow : m_isDoingPetEquipFlow) = false;
    FinishEquip(mounted);
    SetShaking(talisman ? m_talismanAnchors : m_petAnchors, false);
}

// Removing the main weapon is allowed and leaves the hand empty for now; CloseButtonCheck fills it
// with the default weapon when the screen is closed.
void EquipmentViewUI::TraitCard_OnRemoveClicked(Ref<EquipmentCard> card)
{
    HideAllCardButtons();
    const EquipmentData* row = card->ReferenceEquipmentData;
    if (!row) {
        return;
    }
    // A temporary item with just the ID is enough, because TakeOffFromHero uses nothing but the
    // row behind it.
    TakeOffFromHero({.EquipmentSourceID = row->ID});
    std::erase_if(Loadout(), [row](const OwingEquipmentData& item) { return item.EquipmentSourceID == row->ID; });
    SyncEquipState();
    RefreshWithCurrentCache();
}

// Sees to it that the hero leaves with a weapon. If neither a MainHand nor a TwoHand item is worn,
// the default weapon is equipped, and it is first added to the player's items if it is missing
// there.
Task<> EquipmentViewUI::CloseButtonCheck()
{
    if (std::ranges::any_of(Loadout(), ByPosition("MainHand")) ||
        std::ranges::any_of(Loadout(), ByPosition("TwoHand"))) {
        co_await Record().ReloadOwingEquipment();
        co_return;
    }
    std::optional<OwingEquipmentData> fallback = Record().GetEquipmentCopyByID(kDefaultWeaponID);
    if (!fallback) {
        co_await DBModifier::OwingEquipmentModifier::Add(
            {.EquipmentSourceID = kDefaultWeaponID, .Level = 1, .Progress = 1});
        // The record is reloaded before it is asked again, so that the second lookup can find the
        // weapon just added. If it is still absent, the method ends without equipping anything.
        co_await Record().ReloadOwingEquipment();
        m_owingEquipmentCache = Record().GetEquipmentListCopy();
        fallback = Record().GetEquipmentCopyByID(kDefaultWeaponID);
    }
    if (!fallback) {
        co_return;
    }
    Loadout().push_back(*fallback);
    MountItem(*fallback);
    // Must follow the push_back, since SyncEquipState writes whatever the loadout holds.
    co_await SyncEquipState();
    co_await Record().ReloadOwingEquipment();
}

Task<> EquipmentViewUI::SyncEquipState()
{
    // A local of the coroutine, so it lives across both awaits and is released on any way out,
    // after the reload at the latest.
    const BusyPanel saving(ProjectVQ::UI::GeneralLoadingScreen::Instance->simpleSaveRoot);
    // The IDs are gathered before the first wait, so a loadout change made during the save does
    // not alter what is being written.
    std::vector<int> ids;
    for (const OwingEquipmentData& item : Loadout()) {
        ids.push_back(item.EquipmentSourceID);
    }
    co_await DBModifier::EquipedEquipmentModifier::Set(ids);
    co_await Record().ReloadEquipedEquipment();
}

// Try-on

void EquipmentViewUI::StartTrail(Ref<EquipmentCard> card)
{
    constexpr int kTryOnLevel = 14;
    m_eqipedEquipmentCacheBackUp = Loadout();
    m_trailingEquipment =
        OwingEquipmentData{.EquipmentSourceID = card->ReferenceEquipmentData->ID, .Level = kTryOnLevel, .Progress = 0};
    TraitCard_OnEquipClicked(card);
}

// Puts the list saved by StartTrail back and redraws the cards. Nothing happens if no trial was
// started or the loadout is empty.
void EquipmentViewUI::EndTrail()
{
    if (!Loadout().empty() && m_eqipedEquipmentCacheBackUp) {
        m_eqipedEquipmentCache = *m_eqipedEquipmentCacheBackUp;
        RefreshWithCurrentCache();
    }
}
