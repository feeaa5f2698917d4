/*
 * Checks behavior tree tasks by running small trees written as text. Most tests give an enemy one
 * task through Running, let frames or seconds pass, and ask whether its tree succeeded or failed,
 * with neither being true while a task is still at work. Tasks that hold repeatedly are followed
 * by a SetVariable step, so the number of times they held can be read from the tree. Item, trap
 * and caster trees are built directly with Build, and their fields are filled in before the first
 * frame runs.
 */
#include "engine/base/random.h"
#include "game/combat/effects/steps/combat_steps.h"
#include "game/combat/items/weapon.h"
#include "game/core/data/reward_tables.h"
#include "tests/game/combat/ai/enemies_test.h"

namespace {

using namespace engine;
using TreeTasksTest = tests::EnemiesTest;

// Both states last 0.2 seconds and fall back to Default, so a test can see an animation start and
// also end by itself.
constexpr char kMoves[] = "A: {clip: {length: 0.2}, next: Default}, B: {clip: {length: 0.2}, next: Default}";

TEST(FlagSet, ResetKeepsOnlyFrozen)
{
    // Each flag starts where a reset would show: isMouseUp goes back to true rather than false,
    // and isFrozen keeps its value.
    AIVariableBool flags{.isFear = true, .isFrozen = true, .isMouseUp = false};
    flags.ResetAll();
    EXPECT_TRUE(flags.isFrozen);
    EXPECT_TRUE(flags.isMouseUp);
    EXPECT_FALSE(flags.isFear);
}

TEST_F(TreeTasksTest, ConditionsJudgeDistanceSightAndHealth)
{
    struct Case {
        const char* task;
        Vec3 position;
        bool holds;
    };
    // 7 units away in a straight line but longer on foot, which separates tasks that measure
    // directly from those that follow the path.
    const Vec3 behindWall(0, 0, 7);
    // Rows mostly come in pairs on either side of a limit. A distance of 5 is still too near for
    // withinMinAndMax and 6 is enough; sight reaches 11 but not 13, and a wall blocks it even with
    // a range of 100. Full health is not below 1 but is below 1.01, so the comparison is strict.
    // An empty PlayAnimations list fails instead of succeeding with nothing to play.
    const Case cases[] = {
        {"CompareDistance: {distanceType: withinMinAndMax}", {5, 0, 0}, false},
        {"CompareDistance: {distanceType: withinMinAndMax}", {6, 0, 0}, true},
        {"CompareDistance: {distanceType: greaterThanMax}", behindWall, false},
        {"CompareDistance: {distanceType: greaterThanMax, compareWithAgentPath: true}", behindWall, true},
        {"TargetInsight", {0, 0, -11}, true},
        {"TargetInsight", {0, 0, -13}, false},
        {"TargetInsight: 100", behindWall, false},
        {"CompareHealth: 1", {3, 0, 0}, false},
        {"CompareHealth: 1.01", {3, 0, 0}, true},
        {"AIBoolCompare: {thisCase: isTrue}", {3, 0, 0}, false},
        {"AISetBool: [{thisCase: isTrue}], AIBoolCompare: {thisCase: isTrue}", {3, 0, 0}, true},
        {"CompareDistanceEnemies: {compareByHeroPosition: true, minDistance: 2}", {3, 0, 0}, false},
        {"CompareDistanceEnemies: {minDistance: 2}", {3, 0, 0}, true},
        {"PlayAnimations: []", {3, 0, 0}, false},
    };
    for (const Case& one : cases) {
        const Enemy& enemy = Running(one.task, one.position);
        RunFrames();
        EXPECT_EQ(Succeeded(enemy), one.holds) << one.task;
        // A task that is still running has neither succeeded nor failed, so one check alone would
        // let it pass.
        EXPECT_EQ(Failed(enemy), !one.holds) << one.task;
        // Removed at once, so that no later row meets an enemy left over from an earlier one.
        enemy.GetNode().DestroyNow();
    }
}

TEST_F(TreeTasksTest, AnItemsTreeWatchesItsHero)
{
    // Declared outside the lambda because the weapons keep a pointer to it, so it has to outlive
    // them.
    ProjectVQ::Data::EquipmentData row;
    row.SpecialAttackManaCost = 2;
    m_hero->SetEnabled(false); // Or its mana would grow.
    // Returns how many of five frames the tasks held in. The tree starts over each frame and Count
    // grows only if the whole sequence gets through, so a condition that stays true gives 5 and
    // one that stays false gives 0.
    const auto successes = [&](std::string_view tasks, int mana) {
        Stat(*m_hero, Const::Mana).Set(mana);
        Node& item = Build(fmt::format(R"(
            Weapon: {{}}
            BehaviorTree: {{variables: {{Count: 0}}, root: {{Sequence: [{}, SetVariable: {{name: Count, add: 1}}]}}}})",
                                       tasks));
        item.Get<Weapon>().hero = m_hero;
        item.Get<Weapon>().referenceEquipmentData = &row;
        RunFrames(5);
        // Switches the finished item off so that its tree does not go on acting on the shared hero
        // during later calls.
        item.SetActive(false);
        return item.Get<BehaviorTree>().GetNumber("Count");
    };
    // The limit itself still counts as out of mana: 10 holds and 11 does not.
    EXPECT_EQ(successes("CheckMana: isOutOfMana", 10), 5);
    EXPECT_EQ(successes("CheckMana: isOutOfMana", 11), 0);
    // A cost of 2 asks for 200 mana, 100 for each point, so 199 falls just short in the next
    // check.
    EXPECT_EQ(successes("CheckMana: activationCost", 200), 5);
    // SetSpellPoint runs before CheckMana fails, and what it sets outlasts this item. The next
    // line reads it through a new one, so these two calls must stay in this order.
    EXPECT_EQ(successes("SetSpellPoint: {setState: startPoint, setTo: true}, CheckMana: activationCost", 199), 0);
    EXPECT_EQ(successes("CheckSpellPoint: {checkSpellPoint: spellStartPoint, compareTo: true}", 0), 5);
    EXPECT_EQ(successes("CompareInputBool: {checkBool: isHeld, compareTo: true}", 0), 0);
    // Count ends at 1, not 5: reaching the given time holds once rather than in every frame after
    // it.
    EXPECT_EQ(successes("CheckAnimatorState: {animState: Default, normalizedTime: 0.05}", 0), 1);
}

TEST_F(TreeTasksTest, AnItemSwitchIsReadOffTheHeroWhileTheItemHasNoWearer)
{
    m_hero->characterEquipmentVariableBool.lightningPulse = true;
    // The weapon's hero is left unset here, so the switch can only be found on the scene's hero.
    Node& item = Build(R"(
        Weapon: {}
        BehaviorTree:
          variables: {Count: 0}
          root:
            Sequence:
              - CharacterEquipmentBoolCompare: {characterEquipmentVariableType: lightningPulse, thisCase: isTrue}
              - SetVariable: {name: Count, add: 1}
    )");
    RunFrames(3);
    EXPECT_EQ(item.Get<BehaviorTree>().GetNumber("Count"), 3);
}

TEST_F(TreeTasksTest, ACooldownHoldsOnceInItsTime)
{
    // Failed serves as a plain counter here and goes up by one whenever the cooldown holds.
    const Enemy& enemy = Running("Repeat: [ActionCooldown: 1, SetVariable: {name: Failed, add: 1}]", {3, 0, 0});
    // Starting halfway between two holds keeps the count off a boundary: the next 3.1 seconds
    // contain exactly three, whichever frame each one falls on.
    RunSeconds(1.5F);
    const double before = enemy.behaviorTree->GetNumber("Failed");
    RunSeconds(3.1F);
    EXPECT_EQ(enemy.behaviorTree->GetNumber("Failed") - before, 3);
}

TEST_F(TreeTasksTest, AnAttackIntervalHoldsAtOnceThenAfterEachDrawnGap)
{
    const auto counted = [](float min, float max) {
        return fmt::format("Repeat: [AIAttackInterval: {{min: {}, max: {}}}, SetVariable: {{name: Failed, add: 1}}]",
                           min, max);
    };
    const Enemy& steady = Running(counted(1.5F, 1.5F), {3, 0, 0});
    const Enemy& uneven = Running(counted(1, 2), {-3, 0, 0});
    RunFrames();
    EXPECT_EQ(steady.behaviorTree->GetNumber("Failed"), 1);
    // With a fixed gap of 1.5 the attacks come at about 0, 1.5 and 3 seconds; the fourth, at 4.5,
    // is still ahead.
    RunSeconds(4.4F);
    EXPECT_EQ(steady.behaviorTree->GetNumber("Failed"), 3);
    RunSeconds(15.6F);
    // Twenty seconds hold one attack at the start and one after each gap of one to two seconds.
    const double attacks = uneven.behaviorTree->GetNumber("Failed");
    // The longest gaps give 1 + 20 / 2 = 11 attacks and the shortest 1 + 20 / 1 = 21.
    EXPECT_GE(attacks, 11);
    EXPECT_LE(attacks, 21);
}

TEST_F(TreeTasksTest, AHealerChoosesAmongTheFallenOfOneRow)
{
    Enemy& fallen = Running("WaitForever", {3, 0, 0});
    // No health left makes this enemy one of the fallen. The two searchers differ in the ID they
    // ask for, so only the one asking for 101 finds it.
    Stat(fallen, Const::HP).Set(0);
    const Enemy& healer = Running("CompareID: {compareID: 101, setActionCharacter: true}", {-3, 0, 0});
    const Enemy& stranger = Running("CompareID: {compareID: 102, setActionCharacter: true}", {0, 0, -3});
    RunFrames();
    EXPECT_TRUE(Succeeded(healer));
    EXPECT_EQ(healer.actionCharacter.Get(), &fallen);
    EXPECT_TRUE(Failed(stranger));
}

TEST_F(TreeTasksTest, AChaseGoesRoundWallsOrGivesUp)
{
    // A giveUpTime of 0 means no limit, not giving up at once. Both start equally far behind the
    // wall, and the way round takes longer than the one second the other chaser allows itself.
    const Enemy& dogged = Running("ChaseTarget: {stoppingDistance: 2, giveUpTime: 0, bonusSpeed: 1.5}", {1, 0, 7});
    const Enemy& lazy = Running("ChaseTarget: {stoppingDistance: 2, giveUpTime: 1}", {-1, 0, 7});
    ASSERT_TRUE(RunUntil([&] { return Succeeded(dogged); }));
    EXPECT_LT(DistanceToHero(dogged), 2);
    EXPECT_FLOAT_EQ(dogged.agent->Speed(), 6);
    EXPECT_TRUE(Failed(lazy));
    // Giving up also drops the path, or the agent would keep walking after its task had failed.
    EXPECT_FALSE(lazy.agent->HasPath());
}

TEST_F(TreeTasksTest, FleeingRunsFromTheHeroAndGivesTheSpeedBack)
{
    constexpr char kFlee[] = "Flee: {fleeMinDistance: 4, fleeDistance: 4}";
    const Enemy& near = Running(kFlee, {2, 0, 0});
    const Enemy& withoutTarget = Running(kFlee, {-15, 0, 0});
    const Enemy& offTheMesh = Running(kFlee, {-2, 0, 0});
    offTheMesh.agent->SetEnabled(false);
    for (const Enemy* enemy : {&near, &withoutTarget, &offTheMesh}) {
        // Set before any frame runs, so the tasks find 3 and have to leave 3 behind, whether they
        // succeed or fail.
        enemy->agent->SetSpeed(3);
    }
    RunFrames(2);
    EXPECT_FLOAT_EQ(near.agent->Speed(), 10);
    EXPECT_TRUE(Failed(withoutTarget));
    EXPECT_TRUE(Failed(offTheMesh));

    ASSERT_TRUE(RunUntil([&] { return Succeeded(near); }));
    // It starts at 2, inside the minimum of 4, and runs fleeDistance further: 2 + 4 = 6.
    EXPECT_NEAR(DistanceToHero(near), 6, 0.2);
    for (const Enemy* enemy : {&near, &withoutTarget, &offTheMesh}) {
        EXPECT_EQ(enemy->agent->Speed(), 3);
    }
}

TEST_F(TreeTasksTest, WanderersStayNearHomeAndPetsBehindTheHero)
{
    const Vec3 home(-10, 0, -10);
    const Enemy& wanderer = Running("Wander", home);
    const Enemy& pet = Running("FollowHero: 0.3", {6, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Succeeded(wanderer) && Succeeded(pet); }));
    // The lower bound shows that it really walked, the upper one that it stayed around its home.
    EXPECT_THAT(Distance(wanderer.Position(), home), testing::AllOf(testing::Gt(0.8F), testing::Lt(5.1F)));
    EXPECT_THAT(pet.Position(), tests::IsNear(Vec3(0, 0, -1.5F), 0.35F));
}

TEST_F(TreeTasksTest, APairOfPetsWalksSideBySideBehindTheHero)
{
    // Without the written return type the lambda would return a copy of the enemy instead of the
    // one in the scene.
    const auto pet = [&](const Vec3& at) -> const Enemy& {
        const Enemy& one = Running("FollowHero: 0.3", at);
        // The hero lists pets by their Weapon, so the enemy's node is given one. With two listed
        // they spread to either side, where a single pet stands straight behind.
        m_hero->allPet.emplace_back(one.GetNode().Add<Weapon>());
        return one;
    };
    const Enemy& first = pet({6, 0, 0});
    const Enemy& second = pet({-6, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Succeeded(first) && Succeeded(second); }));
    EXPECT_THAT(first.Position(), tests::IsNear(Vec3(1, 0, -1.5F), 0.35F));
    EXPECT_THAT(second.Position(), tests::IsNear(Vec3(-1, 0, -1.5F), 0.35F));
}

TEST_F(TreeTasksTest, AZoneListsTheEnemiesThatWalkThroughIt)
{
    const Node& zone = Build(R"(
        SphereCollider: {radius: 1, center: [6, 0, 0], isTrigger: true}
        ESpawnBullet: {firePointsOnly: true}
        AddSpawnPointOnTriggerEnter: {ESpawnBullet: .})");
    // Held by reference, so the checks below see the list change as the enemy comes and goes.
    const auto& firePoints = zone.Get<ProjectVQ::ESpawnBullet>().firePoints;
    // The way from x = 10 to within 2 of the hero crosses the zone, which spans 7 to 5, and ends
    // beyond it. The enemy must therefore be listed on the way and gone from the list on arrival.
    const Enemy& enemy = Running("ChaseTarget: {stoppingDistance: 2}", {10, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return firePoints.size() == 1; }));
    EXPECT_TRUE(enemy.targetRing->IsActive());
    ASSERT_TRUE(RunUntil([&] { return Succeeded(enemy); }));
    EXPECT_TRUE(firePoints.empty());
}

TEST_F(TreeTasksTest, AWakingTaskSwitchesOnTheNamedEnemyOnlyWhenAlert)
{
    // A tree of some other node, such as a trap's, that names the enemy it wakes.
    const auto sleeper = [&](Status status) -> Enemy& {
        Node& waker = Build(R"(
            BehaviorTree: {repeat: false, root: {EnableAiBehavior: Sleeper}}
            children:
              Sleeper: {extends: fighters/enemy, position: [3, 0, 0], Enemy: {dataSourceID: 101}, BehaviorTree: {}})");
        auto& enemy = waker.FindDescendant("Sleeper")->Get<Enemy>();
        GameManager::Instance().Initial(enemy);
        // Tree and agent are switched off by hand, so finding them on later can only be the task's
        // doing.
        enemy.behaviorTree->SetEnabled(false);
        enemy.agent->SetEnabled(false);
        // The waker's tree does not repeat and tries just once, so the status has to be in place
        // before the first frame.
        enemy.status = status;
        return enemy;
    };
    const Enemy& alert = sleeper(Status::alert);
    const Enemy& idle = sleeper(Status::idle);
    RunFrames(2);
    EXPECT_TRUE(alert.behaviorTree->IsEnabled());
    EXPECT_TRUE(alert.agent->IsEnabled());
    EXPECT_FALSE(idle.behaviorTree->IsEnabled());
    EXPECT_FALSE(idle.agent->IsEnabled());
}

TEST_F(TreeTasksTest, StepsThatAreGoneAreReportedAndTheRestStillFire)
{
    Node& caster = Build(R"(
        BehaviorTree: {repeat: false, root: {DoEZEvents: [Gone, Light, AlsoGone]}}
        children:
          Gone: {EZEvent: {}}
          AlsoGone: {EZEvent: {}}
          Light: {ESetGameObject: {setTo: true, gameObjects: [Lamp]}}
          Lamp: {active: false})");
    // Destroyed after the tree was built, so its list still holds both entries. Light sits between
    // them, which shows that a gone step neither stops those after it nor is passed over silently.
    caster.FindDescendant("Gone")->DestroyNow();
    caster.FindDescendant("AlsoGone")->DestroyNow();
    RunFrames();
    EXPECT_TRUE(caster.FindDescendant("Lamp")->IsActive());
    // Each successful TookError uses up one report, so two calls match the two gone steps and the
    // shorter text below then finds nothing left.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TookError("ezEvents contains empty object, DoEZEvents object name=" + caster.Name())) << i;
    }
    EXPECT_FALSE(TookError("ezEvents contains empty object"));
}

TEST_F(TreeTasksTest, AnimationsAreDrawnByWeight)
{
    // A counts 1 by default and B counts 2, so a roll out of three picks A on 0 and B on 1 or 2.
    for (const auto& [roll, state] : {std::pair{0, "A"}, {1, "B"}, {2, "B"}}) {
        const Enemy& enemy = Running("PlayAnimations: [A, {name: B, weight: 2}]", {3, 0, 0}, kMoves);
        // Scripted before the frame in which the task draws, or the draw would be random.
        Random().ScriptInts({roll});
        RunFrames();
        EXPECT_TRUE(enemy.animator->IsInState(state)) << roll;
        EXPECT_FALSE(Succeeded(enemy));
        // Long enough for the 0.2 second clip to finish and for the task to notice.
        RunSeconds(0.4F);
        EXPECT_TRUE(Succeeded(enemy));
    }
}

TEST_F(TreeTasksTest, WaitingForAStateLastsUntilItIsReachedAndSettled)
{
    const Enemy& enemy = Running("WaitForAnimState: B", {3, 0, 0}, kMoves);
    // Neither resting in Default nor passing through another state may end the wait.
    for (const char* state : {"Default", "A"}) {
        enemy.animator->Play(state);
        RunFrames(2);
        EXPECT_FALSE(Succeeded(enemy)) << state;
    }
    enemy.animator->Play("B");
    RunFrames(2);
    EXPECT_TRUE(Succeeded(enemy));
}

TEST_F(TreeTasksTest, AStaggeredAnimationIsWaitedForAgainNextTime)
{
    // The trigger leads nowhere, so the second try can only end by mistaking the first one's start for its own.
    const Enemy& enemy = Running(
        "Repeat: [PlayAnimations: [{name: Go, playType: playByTrigger}], SetVariable: Succeeded]", {3, 0, 0}, kMoves);
    // Entering A looks to the task like its animation starting, and Hit cuts that short. Back in
    // Default, a start remembered from the first try would wrongly end the second.
    for (const char* state : {"Default", "A", "Hit", "Default"}) {
        enemy.animator->Play(state);
        RunFrames(2);
    }
    EXPECT_FALSE(Succeeded(enemy));
}

} // namespace
