/*
 * Checks the guided first steps, from the opening lesson to the town, along with the analytics
 * events that report them. TutorialLevel starts a new guest in the lesson, while TownSteps begins
 * in town with the tutorial state reset so that its steps run again. Tests open and close screens
 * through MenuManager, run a few frames and look for hint nodes by name. What must happen only
 * once is checked by repeating the action and then reading the saved preferences or counting the
 * events sent.
 */
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/skill_button.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "services/analytics.h"
#include "services/preferences.h"
#include "tests/game/town_test.h"
#include "tests/services_support/services_test.h"

#include <algorithm>
#include <set>

namespace {

using namespace engine;
using services::Preferences;
using testing::ElementsAre;

class Onboarding : public tests::ServicesTest {};

TEST_F(Onboarding, AChainSendsOneNameACallAndEachOncePerInstall)
{
    // The same chain is sent on three starts: the first sends the first name, the second the
    // second, and the third has nothing left to send. The services are enabled again each time
    // because Restart begins a new run.
    for (int start = 0; start < 3; ++start) {
        services::BackendAnalytics().Enable();
        services::DesignAnalytics().Enable();
        OnBoardingEventSender::SendEventChain({"Onboarding:First", "Onboarding:Second"});
        Restart();
    }
    EXPECT_THAT(AnalyticsEvents("design"), ElementsAre("Onboarding:First", "Onboarding:Second"));
    // The backend gets the same names with the colon turned into an underscore.
    EXPECT_THAT(AnalyticsEvents("backend"), ElementsAre("Onboarding_First", "Onboarding_Second"));
}

/// A new guest, in the first lesson.
class TutorialLevel : public tests::ServicesTest {
protected:
    TutorialLevel()
    {
        Scenes::Open("Main");
        // Waiting for the tutorial alone isn't enough; the lesson counts as ready only once the
        // dungeon manager's flag is down as well.
        EXPECT_TRUE(RunUntil([] { return Tutorial::Current() && !*DungeonManager::m_isRunning; }));
        RunSeconds(1);
    }
};

TEST_F(TutorialLevel, TheSoulTotalCannotBeReachedWithoutTheGuard)
{
    // Three grunts of 1 and a guard of 3.
    std::set<int> totals;
    // 200 draws are there to bring up both totals. The grunts give 3 at most, so a total of 4 or 5
    // always takes the guard: 3 + 1 or 3 + 2. A total above 6 could never be reached.
    for (int draw = 0; draw < 200; ++draw) {
        totals.insert(Tutorial::Current()->GetBiosMass());
    }
    EXPECT_THAT(totals, ElementsAre(4, 5));
}

TEST_F(TutorialLevel, TheMoveStepHidesTheTownsButtonsAndIsReportedOnce)
{
    EXPECT_TRUE(TutorialManager::TutorialCheck());
    EXPECT_FALSE(Scenes::FindNode("LeaderboardButton"));
    EXPECT_FALSE(Scenes::FindNode("SkillBar"));
    EXPECT_TRUE(Scenes::FindNode("MoveHint"));

    services::DesignAnalytics().Enable();
    Node& hero = ProjectVQ::Hero::Instance->GetNode();
    // The hint may go once the hero is 2 m from the start: it stays at 1.5 and is gone at 2.5. The
    // third distance passes the mark again and must not send a second event.
    for (const float metres : {1.5F, 2.5F, 4.0F}) {
        hero.SetPosition(Tutorial::Current()->GetStartPoint() + Vec3(0, 0, metres));
        RunFrames(2);
        EXPECT_EQ(static_cast<bool>(Scenes::FindNode("MoveHint")), metres < 2) << metres << " m away";
    }
    EXPECT_THAT(AnalyticsEvents("design"), ElementsAre("Onboarding:TutorialDragToMoveCompleted"));
}

/// Where the town's steps begin: the lesson is over and the guided steps run.
class TownSteps : public tests::TownTest {
protected:
    TownSteps()
    {
        // The reset clears what is remembered as done, without which the steps would not show
        // again. A test that starts the game anew has to repeat it.
        TutorialManager::ForceResetAllTutorialState();
        services::DesignAnalytics().Enable();
    }

    static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::FindNode(name)); }
    /// Both it and the named part of it are active.
    static bool Shows(std::string_view name, std::string_view part)
    {
        const Ref<Node> node = Scenes::FindNode(name);
        return node && node->FindDescendant(part, Search::Active);
    }
    static int Sent(const std::vector<std::string>& events, std::string_view name)
    {
        // Counts exact matches, so a repeated event shows up as 2 where a plain search would miss
        // it.
        return static_cast<int>(std::ranges::count(events, name));
    }
};

TEST_F(TownSteps, ClosingTheEquipmentScreenLeadsToThePortalOnce)
{
    // The portal is hidden first, so that finding it active later proves that the step brought it
    // back.
    Town::Current()->portalPos->SetActive(false);
    // The second round is what tests the "once": the hint may still be up, but the event must not
    // be sent again.
    for (int round = 0; round < 2; ++round) {
        MenuManager::instance->SetEquipmentView(true);
        RunFrames(2);
        MenuManager::instance->SetEquipmentView(false);
        RunFrames(2);
    }
    EXPECT_TRUE(Shows("EnterDungeonHint"));
    EXPECT_TRUE(Town::Current()->portalPos->IsActive());
    EXPECT_FALSE(TutorialManager::TutorialCheck());
    EXPECT_EQ(Preferences().GetInt("EnterDungeonTutorial"), 1);
    EXPECT_EQ(Sent(AnalyticsEvents("design"), "Onboarding:PointerToDungeonShown"), 1);
}

TEST_F(TownSteps, TheEquipmentStepTurnsToTheOffHandAndLeavesTheWayOutWithoutACard)
{
    // The chest's card is missing, so there is nothing to point at: the shade and the card hint would trap the player.
    MenuManager::instance->SetEquipmentView(true);
    RunFrames(2);
    // The screen opens on the off-hand page, not on the weapons.
    EXPECT_TRUE(Shows("OffHandPage"));
    EXPECT_FALSE(Shows("WeaponPage"));
    EXPECT_FALSE(Shows("OpenEquipmentHint"));
    EXPECT_FALSE(Shows("CardStepShade"));
    EXPECT_FALSE(Shows("ClickCardHint"));
    // The close button has to stay reachable, as it is the only thing left for the player to press
    // in this step.
    EXPECT_TRUE(Shows("EquipmentView", "Close"));
    EXPECT_FALSE(Shows("FloatingWidgets")) << "the hero's bar over its close view";
    EXPECT_EQ(Preferences().GetInt("OpenEquipmentViewTutorial"), 1);

    MenuManager::instance->SetEquipmentView(false);
    RunFrames(2);
    EXPECT_TRUE(Shows("FloatingWidgets"));
}

TEST_F(TownSteps, TheNewSkillHintPointsOnlyAtAnOffHandThatCastsAndOnlyInTown)
{
    // Looked up on every call, because StartAgain replaces the views and a reference kept from
    // before would be stale.
    const auto hint = [] { return SkillButtonViewManager::instance->offHandSkillbutton->newSkillHint; };
    // The first chest's shield, and an orb.
    for (const auto& [item, shown] : {std::pair{"5", false}, std::pair{"60", true}}) {
        // Both the owned item and the equipped list are seeded before the start, since the hero is
        // equipped from them. The list joins IDs with a comma, so "21,60" keeps item 21 and adds
        // the orb.
        SeedSaved(fmt::format("Equipment/{}", item), Json::Parse(R"({"Level": 1, "Progress": 1})"));
        SeedSaved("EquipedEquipment", fmt::format("21,{}", item));
        StartAgain();
        TutorialManager::ForceResetAllTutorialState();
        const Ref<Node> closeHint = GetView<EquipmentViewUI>()->GetNode().FindDescendant("CloseHint");
        MenuManager::instance->SetEquipmentView(true);
        RunFrames(2);
        closeHint->SetActive(true); // As the lesson's last step in the screen leaves it.
        MenuManager::instance->SetEquipmentView(false);
        RunFrames(2);
        EXPECT_EQ(hint()->IsActiveSelf(), shown) << item;
    }
    // The loop ends with the orb, so the hint is on at this point and the view has to switch it
    // off.
    MenuManager::instance->SetToDungeonView(true);
    EXPECT_FALSE(hint()->IsActiveSelf());
}

TEST_F(TownSteps, TheLevelSelectHintShowsOnceAndIsRemembered)
{
    MenuManager::instance->SetLevelSelectView(true);
    ASSERT_TRUE(RunUntil([] { return Shows("LevelSelect"); }));
    RunFrames(2);
    EXPECT_TRUE(Shows("LevelSelectHint"));
    // Already remembered while the hint is still up, so leaving the game before hiding it doesn't
    // bring it back.
    EXPECT_EQ(Preferences().GetInt("LevelSelectTutorial"), 1);

    TutorialManager::instance->HideLevelSelectTutorial();
    EXPECT_FALSE(Shows("LevelSelectHint"));
    MenuManager::instance->SetLevelSelectView(false);
    // Frames run between closing and opening, so this is a real second visit and not a view that
    // never went away.
    RunFrames(2);
    MenuManager::instance->SetLevelSelectView(true);
    ASSERT_TRUE(RunUntil([] { return Shows("LevelSelect"); }));
    RunFrames(2);
    EXPECT_FALSE(Shows("LevelSelectHint"));
    EXPECT_EQ(Sent(AnalyticsEvents("design"), "Onboarding:TutorialLevelSelectMapShown"), 1);
}

TEST_F(TownSteps, EndingAllStepsShowsEveryButtonAndNoHint)
{
    // One step is started first, so that ending them all has a hint to take down.
    TutorialManager::instance->ShowEnterDungeonTutorial();
    TutorialManager::instance->ForceEndAllTutorial();
    for (const char* hint : {"MoveHint", "HoldToCastHint", "OpenChestHint", "OpenEquipmentHint", "OpenRuneViewHint",
                             "DragRuneHint", "EnterDungeonHint", "NameChangeHint"}) {
        EXPECT_FALSE(Shows(hint)) << hint;
    }
    for (const char* button : {"LeaderboardButton", "ShopButton", "RouletteButton", "RuneButton", "HeroButton"}) {
        EXPECT_TRUE(Shows(button)) << button;
    }
    EXPECT_TRUE(Scenes::FindNode("EquipmentButton")->Get<Button>().IsInteractable());
    EXPECT_TRUE(Shows("SkillBar"));
    // The skill bar as a whole is back, but a button with no item behind it must not show its
    // face.
    EXPECT_FALSE(Shows("OffHandButton", "Face")) << "an empty hand's button";
    EXPECT_FALSE(TutorialManager::TutorialCheck());
}

} // namespace
