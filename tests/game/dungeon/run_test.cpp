// Runs of the real game, steered through the run controller instead of the screen.

#include "engine/assets/asset_sets.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/ez_event_trigger.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/conditions/winning_conditions.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/dungeon/loot/drop_rate_progress.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/dungeon/path_finder.h"
#include "game/dungeon/pickups/boost_items.h"
#include "game/dungeon/pickups/currency_items.h"
#include "game/dungeon/pickups/rune_name_object.h"
#include "game/dungeon/points/dungeon_trigger.h"
#include "game/dungeon/points/exit_point.h"
#include "game/ui/level_select/act_data.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "tests/game/town_test.h"

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::DungeonWinningCondition;
using Game::LevelSelectData;
using LevelType = LevelSelectData::LevelType;

namespace {

// Starts each test in the town with the tutorial behind it, and offers the steps from which the
// runs are put together. Asserts inside these helpers end only the helper, so a test body carries
// on after one has failed.
class RunTest : public tests::GameTest {
protected:
    void SetUp() override
    {
        OpenPastTutorial();
        ASSERT_TRUE(RunUntil(InTown));
        RunSeconds(1);
    }

    static DungeonManager& Run() { return *DungeonManager::instance; }
    static BossManager& Bars() { return *BossManager::instance; }
    // Looked up afresh at each call, because a new floor brings a new exit. It may be called only
    // while the floor has one.
    static ExitPoint& Exit() { return Run().dungeonGenerator->exitPoint->Get<ExitPoint>(); }
    static bool IsLoading() { return UI::GeneralLoadingScreen::Instance->root->IsActive(); }
    // Both parts are needed, since a town may already exist behind the loading screen.
    static bool InTown() { return Town::Current() && !IsLoading(); }

    // Gives the running condition as its own type. The level must have been started with the
    // matching level type.
    template <class Condition>
    static Condition& ConditionAs()
    {
        return *DungeonManager::winningConditionTicker.As<Condition>();
    }

    // Reads a shipped level and overrides its type, so one map can be played under different
    // winning conditions. The monster groups are copied because the run is given them through
    // AddMonsterGroups.
    static LevelSelectData Level(const char* name = "crypt_1", LevelType type = LevelType::Normal)
    {
        auto level = Content::ReadSettings<LevelSelectData>(fmt::format("levels/{}", name));
        level.AddMonsterGroups = level.monsterGroups;
        level.m_type = type;
        return level;
    }

    // Returns while the floor is still loading, for tests that must step in before it is ready.
    // The others use Enter.
    static void Start(const LevelSelectData& level)
    {
        Run().StartZone(level, {.runeBonus = 1, .goldBonus = 1, .expBonus = 1, .shardBonus = 1});
    }

    // Must follow the call that starts a change of floor: with no loading screen up, the wait
    // would end at once.
    static void AwaitFloor()
    {
        ASSERT_TRUE(RunUntil([] { return !IsLoading(); }));
        RunFrames(2);
    }

    static void Enter(const LevelSelectData& level = Level())
    {
        Start(level);
        AwaitFloor();
    }

    static void GoHome()
    {
        DungeonManager::LoadTown();
        ASSERT_TRUE(RunUntil(InTown));
    }

    // Adds the whole length of the bar, so it ends up full whatever it held before.
    static void FillSoulBar() { Bars().AddCurrentBossBar(Bars().bossAppearBarTotal); }
    // Sets health to zero directly, without an attack or a damage rule taking part. The frames
    // that run afterwards let the game notice the death.
    static void Kill(Character& victim) { victim.GetCombatUnit()->Base(Const::HP).Set(0); }
    // Gives the portal time to appear after a win, and returns false if it has not come within the
    // limit.
    static bool PortalOpens()
    {
        return RunUntil([] { return static_cast<bool>(Bars().tp); }, 10);
    }
};

TEST_F(RunTest, SoulCarriesAcrossFloorsAndAWinIsSaved)
{
    Enter();
    ASSERT_FALSE(Run().enemies.empty());
    // The handle turns false once its enemy is destroyed, which shows below that the old floor was
    // really cleared.
    const Ref<Enemy> first = Run().enemies.front();
    Bars().AddCurrentBossBar(2);

    Exit().OnButtonPressed();
    AwaitFloor();
    EXPECT_FALSE(first);
    EXPECT_EQ(Bars().currentBossAppearBar, 2);
    EXPECT_LT(Distance(Hero::Instance->Position(), Run().dungeonGenerator->startPoint->Position()), 0.5F);

    // On a normal level a full bar wins and closes the way to the next floor, so the press below
    // must not bring up the loading screen.
    FillSoulBar();
    Exit().OnButtonPressed(); // The button may have been on the screen before the exit closed.
    EXPECT_FALSE(IsLoading());
    ASSERT_TRUE(PortalOpens());
    // The portal of a win leads home through the same component as an ordinary exit, but ends the
    // run and saves it.
    Bars().tp->Get<ExitPoint>().OnButtonPressed();
    ASSERT_TRUE(RunUntil(InTown));
    EXPECT_EQ(Saved("ZoneTimes"), Json(1));
    EXPECT_EQ(Saved("HighestDungeonTimes"), Json(1));
    // The condition and the soul live longer than a floor, so it is the return to town that has to
    // clear them.
    EXPECT_FALSE(DungeonManager::winningConditionTicker);
    EXPECT_EQ(Bars().currentBossAppearBar, 0);
}

TEST_F(RunTest, OnlyANewMainRoadLevelRaisesProgress)
{
    struct Case {
        int id;
        bool mainRoad;
        int progress;
    };
    Enter();
    // Progress becomes the level's id plus one where that is more: from 3, id 2 stays at 3, id 3
    // gives 4 and id 7 gives 8. Off the main road id 7 changes nothing. Progress is set back to 3
    // for each case, since the one before may have raised it.
    for (const auto [id, mainRoad, progress] : {Case{2, true, 3}, {3, true, 4}, {7, true, 8}, {7, false, 3}}) {
        Run().doneDungeonTimes = 3;
        Run().levelSelectData->ID = id;
        Run().levelSelectData->mainRoad = mainRoad;
        Run().SpawnWinWithSetting(false, false);
        EXPECT_EQ(Run().doneDungeonTimes, progress) << id;
    }
}

TEST_F(RunTest, ABossThatIsLeftBehindComesAgainAndItsDeathWins)
{
    Enter(Level("crypt_2"));
    FillSoulBar();
    // On this level a full bar calls the boss at once, without a frame in between, instead of
    // winning.
    const Ref<Enemy> first = Run().boss;
    ASSERT_TRUE(first && first->isBoss);

    Exit().OnButtonPressed();
    AwaitFloor();
    EXPECT_FALSE(first);
    // The bar stays full across the change, so the new floor must bring a boss of its own. Walking
    // away from the first has not counted as a win.
    ASSERT_TRUE(Run().boss && Run().boss->isBoss);
    EXPECT_EQ(Run().doneDungeonTimes, 0);

    Kill(*Run().boss);
    EXPECT_TRUE(PortalOpens());
    EXPECT_EQ(Run().doneDungeonTimes, 1);
}

TEST_F(RunTest, WithNobodyToBeTheBossAFullBarWins)
{
    LevelSelectData level = Level("crypt_2");
    // With no added groups and a single, empty boss group there is no candidate left, and the full
    // bar has to win by itself or the run could not end.
    level.AddMonsterGroups.clear();
    level.bossGroups = {std::make_shared<MonsterGroup>()};
    Enter(level);
    FillSoulBar();
    EXPECT_TRUE(PortalOpens());
}

TEST_F(RunTest, AWinWhileTheFloorChangesStillHasItsPortal)
{
    Enter();
    Exit().OnButtonPressed();
    // The win falls between two floors, after the old exit was used and before the new floor is
    // ready. The portal must still appear, and the new floor's exit must be closed.
    FillSoulBar();
    AwaitFloor();
    EXPECT_TRUE(PortalOpens());
    EXPECT_FALSE(Exit().canTrigger);
}

TEST_F(RunTest, EveryEnemyStandsOnTheFloorWhereTheHeroCanWalkToIt)
{
    // Twelve floors in each of five acts make sixty layouts.
    constexpr int kFloorsOfEachAct = 12;
    constexpr float kOnTheMesh = 0.3F; // Metres.
    std::vector<std::string> astray;
    for (const char* name : {"crypt_1", "moss_1", "frost_1", "ember_1", "throne_1"}) {
        Enter(Level(name));
        for (int floor = 0; floor < kFloorsOfEachAct; ++floor) {
            // Read anew on each floor, as the hero is put at a new start.
            const Vec3 start = Hero::Instance->Position();
            ASSERT_FALSE(Run().enemies.empty()) << name;
            for (const Ref<Enemy>& enemy : Run().enemies) {
                const Vec3 at = enemy->GetNode().Position();
                // Two separate conditions: there must be mesh within 0.3 m of the enemy, and a
                // path to it from the hero. An enemy on an island of the mesh meets the first but
                // not the second.
                const std::optional<Vec3> ground = Navigation::Nearest(at, kOnTheMesh);
                if (!ground || !Navigation::PathLength(start, at)) {
                    // Collected instead of asserted, so that one run names all the stray enemies
                    // it met.
                    astray.push_back(fmt::format("{}, floor {}: {} at ({:.1f}, {:.1f}, {:.1f})", name, floor + 1,
                                                 enemy->GetNode().Name(), at.x, at.y, at.z));
                }
            }
            Exit().OnButtonPressed();
            AwaitFloor();
        }
        GoHome();
    }
    EXPECT_THAT(astray, testing::IsEmpty());
}

TEST_F(RunTest, AFloorWithoutAnExitCanBeWon)
{
    // Uses Start because the exit has to be removed after it is placed and before loading ends.
    Start(Level());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Run().dungeonGenerator->exitPoint); }));
    Run().dungeonGenerator->exitPoint->Destroy();
    AwaitFloor();
    // The guide must cope with having no goal, and the win must not depend on an exit to close.
    EXPECT_FALSE(PathFinder::instance->destination);
    FillSoulBar();
    EXPECT_TRUE(PortalOpens());
}

TEST_F(RunTest, ThePortalOpensWhenTheScoreCannotBeReported)
{
    Enter();
    // Armed before the bar is filled, since the win itself sends the report. Only requests to this
    // path are meant to fail.
    Services().Requests().Fail({.path = "leaderBoard"});
    FillSoulBar();
    EXPECT_TRUE(PortalOpens());
    // The waiting panel must go as well, or it would stay up over the open portal.
    EXPECT_FALSE(UI::GeneralLoadingScreen::Instance->simplePanelRoot->IsActive());
}

TEST_F(RunTest, LeavingTwiceDuringAFloorsBuildMakesOneTown)
{
    Start(Level());
    // Waits until the run is under way, so both calls to leave arrive while the floor is being
    // built.
    ASSERT_TRUE(RunUntil([] { return *DungeonManager::m_isRunning; }));
    Time::SetScale(kModalTimeScale);
    DungeonManager::LoadTown();
    DungeonManager::LoadTown();
    ASSERT_TRUE(RunUntil([this] { return Logged("AudioManager.instance checked") && InTown(); }));
    // Two more seconds give a second town, had one been asked for, the time to show up before the
    // count.
    RunSeconds(2);
    EXPECT_EQ(Count(Scenes::FindAll<Town>(Search::All)), 1);
    // What was built of the floor before the hero left has to be cleared too.
    EXPECT_EQ(Run().dungeonGenerator->DungeonLayoutContainer->ChildCount(), 0);
    EXPECT_FALSE(*DungeonManager::IsInDungeon);
}

TEST_F(RunTest, AHeroWhoLeftWhereTheTownsPortalStandsComesHomeWithoutTheLevelSelect)
{
    // Taken while the town is still loaded, because the trigger goes with it.
    const Vec3 portal = Scenes::Find<DungeonTrigger>()->GetNode().Position();
    Enter();
    // The agent and the node are moved together so that they agree on where the hero is.
    Hero::Instance->agent->Warp(portal);
    Hero::Instance->GetNode().SetPosition(portal);
    RunFrames(2);
    GoHome();
    RunSeconds(2);
    // The hero comes home from the very spot of the portal, which must not count as stepping into
    // it.
    EXPECT_FALSE(GetTownView<ActManager>()->IsOpening);
}

TEST_F(RunTest, WithoutItsEnemiesARunStaysInTown)
{
    // Makes just the next load of the enemy set fail, so the second try below finds its enemies.
    AssetSets::FailNext(DungeonManager::kEnemySet);
    Start(Level());
    ASSERT_TRUE(RunUntil(InTown));
    RunSeconds(1);
    EXPECT_TRUE(TookError("Enemies load resource failed"));
    EXPECT_TRUE(Scenes::IsLoaded("TownUI"));

    // The failed start must leave nothing behind that blocks a new one.
    Enter();
    EXPECT_FALSE(Run().enemies.empty());
}

TEST_F(RunTest, StartingOverForgetsTheConditionAndTheSoul)
{
    Enter();
    Bars().AddCurrentBossBar(2);
    // Called in the middle of a run, without the way home that normally clears this state.
    Run().Initial();
    EXPECT_FALSE(DungeonManager::winningConditionTicker);
    EXPECT_EQ(Bars().currentBossAppearBar, 0);
    EXPECT_FALSE(*DungeonManager::IsInDungeon);
}

TEST_F(RunTest, TimeBallsExtendTheLimitUntilItKillsTheHero)
{
    Enter(Level("crypt_1", LevelType::TimeLimit));
    // With 1 s left and 25 s from the hourglass, the limit falls at about 26 s. The hero must live
    // at 25 s and be dead at 26.5 s.
    ConditionAs<DungeonWinningCondition_TimeLimit>().timer = 1;
    SceneItemDroper::DropAddTimeObject(Hero::Instance->Position()); // The shipped hourglass adds 25 s.
    RunSeconds(25);
    EXPECT_GT(Hero::Instance->GetValueFromCombatUnit(Const::HP), 0);
    RunSeconds(1.5F);
    EXPECT_LE(Hero::Instance->GetValueFromCombatUnit(Const::HP), 0);
    // Losing also ends the condition's interest in time balls, not only winning or going home.
    EXPECT_EQ(SceneItem_AddTimeObject::OnPickedUp->Count(), 0);
}

TEST_F(RunTest, NineFlagsInTheLastMomentWinAndTheWinnerLives)
{
    Enter(Level("crypt_1", LevelType::QuestPoleWithTimeLimit));
    // Less than a frame remains, so the limit would strike at the next update. The nine flags are
    // raised without running a frame, which puts win and loss into the same moment.
    ConditionAs<DungeonWinningCondition_QuestPoleWithTimeLimit>().gameLoseTimer = 0.001F;
    for (int flag = 0; flag < 9; ++flag) {
        EZEventTrigger::OnEZEventTriggered->Raise("QuestPoint");
    }
    EXPECT_TRUE(PortalOpens());
    // Read after the wait for the portal, when the limit has long passed.
    EXPECT_GT(Hero::Instance->GetValueFromCombatUnit(Const::HP), 0);
}

TEST_F(RunTest, AnAbandonedConditionStopsListening)
{
    Enter(Level("crypt_1", LevelType::QuestPoleWithTimeLimit));
    // A timed level listens for time balls. Going home without a win or a loss must remove that
    // listener, or a later run would still reach the old condition.
    EXPECT_EQ(SceneItem_AddTimeObject::OnPickedUp->Count(), 1);
    GoHome();
    EXPECT_EQ(SceneItem_AddTimeObject::OnPickedUp->Count(), 0);
    EXPECT_EQ(EZEventTrigger::OnEZEventTriggered->Count(), 0);
}

TEST_F(RunTest, PickUpsReachTheRecordAndTakeTheirTagsAlong)
{
    Enter();
    const int keys = Record().Key();
    const int hammers = Record().Hammer();
    const Vec3 hero = Hero::Instance->Position();
    SceneItemDroper::DropGold(hero, false);
    SceneItemDroper::DropKey(hero);
    // Out of the hero's reach, so this one is still lying there when the others have been
    // collected.
    SceneItemDroper::DropHammer(hero + kUp * 20.0F);
    SceneItemDroper::DropSoul(hero, hero + kRight * 3.0F);
    DropRateProgress::instance->DropRune(hero, false);
    RunSeconds(3);

    const auto hammer = Scenes::Find<SceneItem_Hammer>();
    const int amount = hammer->amount;
    const auto tags = Scenes::FindAll<UI::RuneNameObject>();
    // The hammer's tag is the one left; those of the items picked up are gone.
    ASSERT_EQ(Count(tags), 1);
    EXPECT_THAT(tags[0]->GetNode().FindInChildren<Text>()->GetText(), testing::EndsWith(fmt::format("+{}", amount)));
    // Brings the hammer to the hero, so that its amount, read beforehand, can be compared with the
    // record.
    hammer->GetNode().SetPosition(hero);
    RunSeconds(1);

    EXPECT_GT(Record().Gold(), 0);
    EXPECT_EQ(Record().Gold(), Run().dungeonFormation.goldGet);
    EXPECT_EQ(Record().Key(), keys + 1);
    EXPECT_EQ(Record().Hammer(), hammers + amount);
    EXPECT_EQ(Bars().currentBossAppearBar, 1);
    EXPECT_EQ(Run().dungeonFormation.runeGet, 1);
    // The rune is written to the save as owed during the run, before the hero is home.
    EXPECT_FALSE(Saved("OwingRune").IsNull());
}

TEST_F(RunTest, ARuneOutOfReachFallsNearTheHero)
{
    Enter();
    DropRateProgress::instance->DropRune(Hero::Instance->Position() + Vec3(0, 0, -200), true);
    // The floor has just been entered and nothing else was dropped, so the first child is this
    // rune.
    const Node& rune = Run().dungeonGenerator->DungoenDropItemContainer->Child(0);
    EXPECT_LT(Distance(rune.Position(), Hero::Instance->Position()), 6);
    EXPECT_FALSE(Scenes::FindNode("RuneFind"));
}

TEST_F(RunTest, TheGuideLaysStepsToItsGoalAndLiftsThoseReached)
{
    Enter();
    PathFinder& guide = *PathFinder::instance;
    Node& goal = Node::Create("Goal");
    // A goal 3.2 m ahead gets three steps.
    goal.SetPosition(Hero::Instance->Position() + kForward * 3.2F);
    guide.NewPathFind(goal);
    ASSERT_EQ(Count(guide.currentSteps), 3);
    EXPECT_LT(guide.currentSteps[0]->Position().x, guide.currentSteps[1]->Position().x);

    // One frame is enough to lift the step the hero has already reached, while the next one stays.
    RunFrames();
    EXPECT_FALSE(guide.currentSteps[0]->IsActive());
    EXPECT_TRUE(guide.currentSteps[1]->IsActive());

    SeedSaved("HighestDungeonTimes", 2);
    // The record keeps its own copy, so the changed save counts only after a reload. With two
    // dungeons done, the guide leaves no step showing.
    Await(Record().ReloadHighestDungeonTimes());
    guide.NewPathFind(goal);
    EXPECT_TRUE(guide.CheckAllPathClose());
}

TEST_F(RunTest, TheKeyThatSteersRightUnlocksLevelsOnlyForDevelopers)
{
    // The closed case has to come first, because the unlocked 2000 would stay in the record.
    for (const bool closed : {true, false}) {
        GameMananger::Instance().CloseDebugInput = closed;
        Input::Post(InputEvent::KeyDown(Key::D));
        Input::Post(InputEvent::KeyUp(Key::D));
        RunSeconds(1);
        EXPECT_EQ(Record().ZoneTimes(), closed ? 0 : 2000);
    }
}

} // namespace
