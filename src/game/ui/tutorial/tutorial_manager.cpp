/*
 * Shows, hides and remembers the tutorial's hints, from the first movement to the choice of a
 * level. Other code calls in when the player reaches or finishes a step; OnUpdate ends the
 * movement and rune hints by itself. Preferences hold which steps are done and whether the guided
 * part runs, while member flags hold what is being taught right now. Steps tested with IsDue need
 * the guided part; level select and name change test IsDone alone. Buttons hidden by one step are
 * brought back by a later one, so the steps depend on their order.
 */
#include "game/ui/tutorial/tutorial_manager.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/path_finder.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial.h"
#include "services/preferences.h"

using namespace engine;
using ProjectVQ::Character;
using ProjectVQ::Hero;
using services::Preferences;

ENGINE_REGISTER(TutorialManager);

namespace {

constexpr float kMoveStepDistance = 2; ///< Metres.
constexpr int kCastStepMana = 100;
constexpr std::string_view kCardStepTab = "OffHand"; ///< Where the chest's card lies.

// The preferences that remember the steps.
constexpr const char* kGuideRuns = "TutorialCheck";
constexpr const char* kEquipmentStep = "OpenEquipmentViewTutorial";
constexpr const char* kPortalStep = "EnterDungeonTutorial";
constexpr const char* kLevelSelectStep = "LevelSelectTutorial";
constexpr const char* kNameStep = "NameChangeTutorial";
constexpr const char* kRuneStep = "EquipRuneTutorial";

bool IsDone(const char* step)
{
    return Preferences().GetInt(step) != 0;
}

/// For the steps that belong to the guided part.
bool IsDue(const char* step)
{
    return TutorialManager::TutorialCheck() && !IsDone(step);
}

void MarkDone(const char* step)
{
    Preferences().SetInt(step, 1);
    Preferences().Save();
}

void SetAllSteps(bool done)
{
    for (const char* step : {kEquipmentStep, kPortalStep, kLevelSelectStep, kNameStep, kRuneStep}) {
        Preferences().SetInt(step, done ? 1 : 0);
    }
    // This one has the opposite sense: 1 while the guided part runs, 0 once it is over. Finishing
    // all steps therefore writes 1 to each of them and 0 here.
    Preferences().SetInt(kGuideRuns, done ? 0 : 1);
    Preferences().Save();
}

void SetShown(std::span<const Ref<Node>> nodes, bool shown)
{
    for (const Ref<Node>& node : nodes) {
        // Empty references are skipped here, so the steps can list hints and buttons without
        // testing each one.
        if (node) {
            node->SetActive(shown);
        }
    }
}

void Show(std::initializer_list<Ref<Node>> nodes)
{
    SetShown(nodes, true);
}

void Hide(std::initializer_list<Ref<Node>> nodes)
{
    SetShown(nodes, false);
}

void Report(std::string_view event)
{
    // A chain of one name, so a step that is replayed sends nothing the second time.
    OnBoardingEventSender::SendEventChain({fmt::format("Onboarding:{}", event)});
}

void OpenNextPath()
{
    // In town there is no tutorial level, and the call does nothing.
    if (const Ref<Tutorial> level = Tutorial::Current()) {
        level->OpenNextPath();
    }
}

/// The grids keep the cards that they do not use, hidden.
Ref<Node> FirstShownChild(const Ref<Node>& parent)
{
    if (parent) {
        for (const Ref<Node>& child : parent->Children()) {
            if (child->IsActiveSelf()) {
                return child;
            }
        }
    }
    return {};
}

/// None while the town's views are not loaded.
Ref<Node> LevelSelectHint()
{
    return ActManager::instance ? ActManager::instance->levelSelectTutorial : Ref<Node>();
}

} // namespace

void TutorialManager::Describe(Type<TutorialManager>& type)
{
    type.Field("tutorial_move", &TutorialManager::tutorial_move);
    type.Field("tutorial_holdToCastSpell", &TutorialManager::tutorial_holdToCastSpell);
    type.Field("tutorial_openChest", &TutorialManager::tutorial_openChest);
    type.Field("tutorial_openEquipmentView", &TutorialManager::tutorial_openEquipmentView);
    type.Field("tutorial_openRuneView", &TutorialManager::tutorial_openRuneView);
    type.Field("tutorial_dragRune", &TutorialManager::tutorial_dragRune);
    type.Field("tutorial_enterDungeon", &TutorialManager::tutorial_enterDungeon);
    type.Field("tutorial_nameChange", &TutorialManager::tutorial_nameChange);
    type.Field("tutorial_EquipCard", &TutorialManager::tutorial_EquipCard);
    type.Field("skillButtonRefernce", &TutorialManager::skillButtonRefernce);
    type.Field("skillAButton", &TutorialManager::skillAButton);
    type.Field("skillBButton", &TutorialManager::skillBButton);
    type.Field("runeButton", &TutorialManager::runeButton);
    type.Field("levelUpButton", &TutorialManager::levelUpButton);
    type.Field("shopButton", &TutorialManager::shopButton);
    type.Field("rouletteButton", &TutorialManager::rouletteButton);
    type.Field("rankButton", &TutorialManager::rankButton);
    type.Field("foundGridParent", &TutorialManager::foundGridParent);
    type.Field("scrollRect", &TutorialManager::scrollRect);
}

bool TutorialManager::TutorialCheck()
{
    return Preferences().GetInt(kGuideRuns) == 1;
}

void TutorialManager::ForceResetAllTutorialState()
{
    SetAllSteps(false);
}

void TutorialManager::EnableButton(Ref<Node> root, bool enable)
{
    if (!root) {
        return;
    }
    for (const Ref<Button>& button : root->FindAllInChildren<Button>(Search::All)) {
        button->SetInteractable(enable);
    }
}

void TutorialManager::ForceEndAllTutorial()
{
    Hide({tutorial_move, tutorial_dragRune, tutorial_enterDungeon, tutorial_holdToCastSpell, LevelSelectHint(),
          tutorial_nameChange, tutorial_openChest, tutorial_openEquipmentView, tutorial_openRuneView});
    // Resumes the characters only if the cast step is running. It may also open the next guide
    // path, so StopPath has to come after it.
    EndCastTutorial();
    Show({skillButtonRefernce, runeButton, levelUpButton, skillAButton, skillBButton});
    ShowSideButtons(true);
    EnableSkillButtons(true);
    PathFinder::instance->StopPath();
    SetAllSteps(true);
}

void TutorialManager::OnUpdate()
{
    // The flag is tested first, so the hero is not touched unless the movement step runs. Distance
    // is measured from the recorded start: 1.9 metres away keeps the hint, 2.1 ends it.
    if (teachingMoveTutorial &&
        glm::distance(Hero::Instance->GetNode().Position(), heroStartPosition) > kMoveStepDistance) {
        teachingMoveTutorial = false;
        Hide({tutorial_move});
        Report("TutorialDragToMoveCompleted");
    }
    // Any press ends the hint, wherever it lands.
    if (teachingDragRuneTutorial && Input::WasPointerPressed()) {
        teachingDragRuneTutorial = false;
        Hide({tutorial_dragRune});
        Report("TeachingDragRuneTutorialCompleted");
        OpenNextPath();
    }
}

void TutorialManager::ShowDragToMoveTutorial()
{
    // Starts the guided part: from here TutorialCheck holds, until ShowEnterDungeonTutorial or a
    // forced end clears it.
    Preferences().SetInt(kGuideRuns, 1);
    teachingMoveTutorial = true;
    heroStartPosition = Hero::Instance->GetNode().Position();
    Show({tutorial_move});
    // Each returns with its own step: the skill buttons in StartCastTutorial, the rune button in
    // ShowOpenRuneViewTutorial, the level-up button in ShowLevelSelectTutorial.
    Hide({skillButtonRefernce, runeButton, levelUpButton});
    ShowSideButtons(false);
    EnableSkillButtons(false);
    OpenNextPath();
}

void TutorialManager::SetHoldToCastSpellTutorial(bool b)
{
    SetShown({{tutorial_holdToCastSpell}}, b);
}

void TutorialManager::StartCastTutorial()
{
    // Without this guard a second call would pause everyone again and add another 100 mana.
    if (std::exchange(m_isInCastingTutorial, true)) {
        return;
    }
    Show({skillButtonRefernce, tutorial_holdToCastSpell});
    // Pauses the hero too, so the hero's Resume must follow; in the other order the hero would
    // stand still and the step could not be finished.
    Character::PauseAll();
    const Ref<Hero> hero = Hero::Instance;
    UnitOf(hero)->Base(Const::Mana).Add(kCastStepMana);
    hero->Resume();
    hero->EnableRrag(false);
    hero->EnableAttack(false);
    Report("StartCastTutorial");
    PathFinder::instance->StopPath();
}

void TutorialManager::EndCastTutorial()
{
    // Does nothing unless the step was started, which lets ForceEndAllTutorial call it at any
    // time.
    if (!std::exchange(m_isInCastingTutorial, false)) {
        return;
    }
    Hide({tutorial_holdToCastSpell});
    Character::ResumeAll();
    Hero::Instance->EnableRrag(true);
    Hero::Instance->EnableAttack(true);
    Report("EndCastTutorial");
    OpenNextPath();
}

void TutorialManager::ShowOpenRuneViewTutorial()
{
    // Showing this hint does not mark the step, so it can appear again until ShowDragRuneTutorial
    // marks it.
    if (IsDue(kRuneStep)) {
        Report("ShowOpenRuneViewTutorial");
        Show({runeButton, tutorial_openRuneView});
    }
}

void TutorialManager::ShowDragRuneTutorial()
{
    if (IsDue(kRuneStep)) {
        teachingDragRuneTutorial = true;
        Hide({tutorial_openRuneView});
        Show({tutorial_dragRune});
        Report("ShowDragRuneTutorial");
        // Marked as soon as the hint shows. From then on only teachingDragRuneTutorial tells
        // OnUpdate that there is still a hint to end.
        MarkDone(kRuneStep);
    }
}

void TutorialManager::ShowOpenChestTutorial()
{
    if (TutorialCheck()) {
        // Stays hidden until HideOpenChestTutorial brings it back.
        Hide({MenuManager::instance->battlePassButton});
        StartRoutine(LeadToChestInTown());
    }
}

Routine TutorialManager::LeadToChestInTown()
{
    ProjectVQ::UI::GeneralLoadingScreen::Instance->Show("Back to twon...");
    // The lines below dereference Town::Current(), which is none while the tutorial level stands,
    // so they must not run before the return to town.
    co_await Until([] { return !MenuManager::instance->IsInDoungeon; });
    ShowSideButtons(false);
    // The portal stays out of sight until ShowEnterDungeonTutorial, so that the chest comes first.
    Hide({Town::Current()->portalPos});
    Show({tutorial_openChest}); // The path alone does not say what to do at its end.
    PathFinder::instance->NewPathFind(At(Town::Current()->treasurePos, 0));
    ProjectVQ::UI::GeneralLoadingScreen::Instance->Hide();
}

void TutorialManager::HideOpenChestTutorial()
{
    if (TutorialCheck()) {
        Hide({tutorial_openChest, Town::Current()->openChestText});
        Show({MenuManager::instance->battlePassButton, tutorial_openEquipmentView});
        PathFinder::instance->StopPath();
        // Disabled since ShowDragToMoveTutorial; the next hint, for the equipment view, is already
        // up.
        EnableSkillButtons(true);
    }
}

void TutorialManager::StartOpenEquipmentVieW()
{
    Log::Info("OpenEquipmentViewTutorial={}", Preferences().GetInt(kEquipmentStep));
    if (IsDue(kEquipmentStep)) {
        Hide({tutorial_openEquipmentView});
        StartEquipCardTutorial();
        // Also reached when no card was found, so the step is not offered a second time.
        MarkDone(kEquipmentStep);
    }
}

void TutorialManager::StartEquipCardTutorial()
{
    if (m_isEquipCardTutorial) {
        return;
    }
    const Ref<EquipmentViewUI> screen = GetView<EquipmentViewUI>();
    screen->Button_SwitchTo(std::string(kCardStepTab));
    // Read after the tab switch, since a card taken before it could belong to another tab.
    targetEquipCard = FirstShownChild(foundGridParent);
    if (!targetEquipCard) {
        // The hint would cover the whole screen, close button included, with nothing left to tap.
        Log::Warning("The equipment step has no card to point at");
        return;
    }
    // Set only once there is a card, so EndEquipCardTutorial undoes nothing that was not done.
    m_isEquipCardTutorial = true;
    ShowSideButtons(false);
    screen->EnableClickCardTutorial();
    Show({tutorial_EquipCard});
    if (scrollRect) {
        // Keeps the list from being scrolled while the hint points at the card;
        // EndEquipCardTutorial enables it again.
        scrollRect->SetEnabled(false);
    }
    targetEquipCard->Add<Canvas>().SetSortingOrder(1); // Over the hint, which covers all else.
}

void TutorialManager::EndEquipCardTutorial()
{
    if (!std::exchange(m_isEquipCardTutorial, false)) {
        return;
    }
    Hide({tutorial_EquipCard});
    ShowSideButtons(true);
    if (targetEquipCard) {
        // Takes off the canvas that StartEquipCardTutorial added, and with it the card's raised
        // place over the hint.
        targetEquipCard->Get<Canvas>().Remove();
    }
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
    Preferences().SetInt("EquipmentTutorial", 1);
}

void TutorialManager::ShowEnterDungeonTutorial()
{
    if (!IsDue(kPortalStep)) {
        return;
    }
    // Needs a standing town: the result is dereferenced without a test.
    const Town& town = *Town::Current();
    Show({tutorial_enterDungeon, town.portalPos});
    SetShown(town.triggerToActManager, true);
    PathFinder::instance->NewPathFind(town.portalPos);
    Report("PointerToDungeonShown");
    // Ends the guided part, so IsDue is false for every step from now on. It must follow the IsDue
    // test above; the Save in MarkDone stores it too.
    Preferences().SetInt(kGuideRuns, 0);
    MarkDone(kPortalStep);
}

void TutorialManager::ShowLevelSelectTutorial()
{
    // Tests IsDone and not IsDue, because the guided part is already over by now and IsDue would
    // refuse. The first call sets triggerOnce even if the step proves to be done, so later calls
    // stop at the flag.
    if (std::exchange(triggerOnce, true) || IsDone(kLevelSelectStep)) {
        return;
    }
    // Marked before the hint shows: a player who quits with it on screen does not get it again.
    MarkDone(kLevelSelectStep);
    DBModifier::ActModifier::SetTutorial(1);
    Hide({tutorial_enterDungeon});
    Show({LevelSelectHint(), levelUpButton});
    Report("TutorialLevelSelectMapShown");
}

void TutorialManager::HideLevelSelectTutorial()
{
    Hide({LevelSelectHint()});
    // Marks the step even if its hint was never shown, so a later ShowLevelSelectTutorial finds it
    // done.
    MarkDone(kLevelSelectStep);
}

void TutorialManager::ShowNameChangeTutorial()
{
    // Showing does not mark the step, so the hint returns on each call until
    // HideNameChangeTutorial has run.
    if (!IsDone(kNameStep)) {
        Show({tutorial_nameChange});
    }
}

void TutorialManager::HideNameChangeTutorial()
{
    if (!IsDone(kNameStep)) {
        Hide({tutorial_nameChange});
        MarkDone(kNameStep);
    }
}

void TutorialManager::ShowSideButtons(bool show)
{
    SetShown({{shopButton, rouletteButton, rankButton}}, show);
}

void TutorialManager::EnableSkillButtons(bool enable)
{
    // Only the interaction is switched; whether the buttons are visible is left to Show and Hide.
    EnableButton(skillAButton, enable);
    EnableButton(skillBButton, enable);
}
