/*
 * Plays out the lives of the hero and of enemies: healing, targeting, movement, statuses, growth,
 * death and revival. The tests mostly write a stat or call a fighter's method, then let frames
 * pass and read the effect from its agent, animator, visuals or the current run. Setting HP to
 * zero is the usual way to kill, and its effects are often checked without running a frame. State
 * that shapes a fighter, such as the level data or scripted random numbers, must be in place
 * before its stats are set.
 */
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero_conditional_buff.h"
#include "game/combat/characters/life_per_second.h"
#include "game/combat/statuses/status_effect.h"
#include "game/combat/statuses/status_giver.h"
#include "game/ui/hud/buff_bar_view.h"
#include "services/analytics.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;
using Status = Character::Status;

TEST_F(FightersTest, APotionHealsOverTimeAndLessWhenHit)
{
    // The potion is worth 60 in all and the hit costs 30, so 100 + 60 - 30 ends at 130. The
    // healing is spread out: nothing has arrived after two frames, and part of it after eight.
    Stat(*m_hero, Const::PotionRecover).Set(60);
    StatsField& hp = Stat(*m_hero, Const::HP).Set(100);
    m_hero->StartHeal();
    RunFrames(2);
    EXPECT_EQ(hp.Value(), 100);

    RunFrames(6);
    EXPECT_THAT(hp.Value(), testing::AllOf(testing::Gt(100), testing::Lt(130)));
    hp.Add(-30);
    RunSeconds(3);
    EXPECT_EQ(hp.Value(), 130);
}

TEST_F(FightersTest, AShieldGrowsBackAfterADelayUnlessItIsEmpty)
{
    const Enemy& enemy = AddEnemy({15, 0, 15}, kShieldedEnemy);
    Stat(enemy, Const::ShieldRecoverTime).Set(10);
    StatsField& shield = Stat(enemy, Const::Shield);
    ASSERT_EQ(shield.Value(), 30);

    // The shield waits for more than 0.9 s and is back at its full 30 by 2.9 s. From 0 it does not
    // start to grow again.
    shield.Set(10);
    RunSeconds(0.9F);
    EXPECT_EQ(shield.Value(), 10);
    RunSeconds(2);
    EXPECT_EQ(shield.Value(), 30);

    shield.Set(0);
    RunSeconds(3);
    EXPECT_EQ(shield.Value(), 0);
}

TEST_F(FightersTest, EnemiesGrowWithTheLevel)
{
    EXPECT_EQ(Stat(AddEnemy({}), Const::HP).Value(), 200) << "before the first run";

    // An enemy takes its strength when it is added, so the level must be set before the second
    // one. At 150 percent its HP is 200 * 1.5 = 300. The first enemy shows that missing level data
    // leaves the values unscaled.
    DungeonManager::instance->levelSelectData = std::make_shared<Game::LevelSelectData>();
    DungeonManager::instance->levelSelectData->FinalMonsterEnhancePercentage = 150;
    const Enemy& enemy = AddEnemy({});
    EXPECT_EQ(Stat(enemy, Const::HP).Value(), 300);
    EXPECT_EQ(Stat(enemy, Const::Attack).Value(), 30);
    EXPECT_EQ(Stat(enemy, Const::Defense).Value(), 15);
}

TEST_F(FightersTest, TheHeroTargetsByTheWayOnFoot)
{
    // From z 3 the enemy at z 7 is 4 away in a straight line and the one at z -6 is 9 away. The
    // farther one is chosen, because a wall makes the walk to the nearer one longer.
    m_hero->agent->Warp({0, 0, 3});
    AddEnemy({0, 0, 7});
    Enemy& inTheOpen = AddEnemy({0, 0, -6});
    RunFrames(2);
    EXPECT_EQ(m_hero->target, &inTheOpen);
    EXPECT_TRUE(inTheOpen.targetRing->IsActive());
    EXPECT_EQ(inTheOpen.target, m_hero);

    Stat(inTheOpen, Const::HP).Set(0);
    RunFrames();
    EXPECT_FALSE(m_hero->target);
    EXPECT_FALSE(inTheOpen.targetRing->IsActive());
}

TEST_F(FightersTest, TheHeroAttacksOnlyWhileATargetIsInReach)
{
    Equipment().ReequipAll();
    // The frame comes before the click so that the hero has noticed where the enemy now stands.
    const auto attacks = [this] {
        RunFrames();
        m_hero->MouseUp();
        return m_hero->animator->GetBool("IsNormalAttack");
    };
    Enemy& enemy = AddEnemy({0, 0, -2});
    EXPECT_TRUE(attacks());
    enemy.agent->Warp({0, 0, -5});
    EXPECT_FALSE(attacks());
    enemy.agent->Warp({0, 0, -2});
    EXPECT_TRUE(attacks());
    enemy.GetNode().DestroyNow();
    EXPECT_FALSE(attacks());
}

TEST_F(FightersTest, TheHeroIsSteeredAtFullSpeedUnlessPaused)
{
    const auto steerForASecond = [this] {
        for (int frame = 0; frame < 30; ++frame) {
            // The drag is just 0.3 long, yet a second of it covers 6 units, so its length does not
            // scale the speed. While paused the same drags leave the hero where it was.
            m_hero->Drag({0.3F, 0, 0});
            RunFrames();
        }
    };
    steerForASecond();
    EXPECT_THAT(m_hero->Position(), IsNear(Vec3(6, 0, 0), 0.2F));

    Character::PauseAll();
    steerForASecond();
    EXPECT_THAT(m_hero->Position(), IsNear(Vec3(6, 0, 0), 0.2F));
}

TEST_F(FightersTest, AKnockBackEndsAtAWallAndGivesTheAgentBack)
{
    Enemy& enemy = AddEnemy({0, 0, 2});
    // During the flight the enemy is paused and its agent is off, so the two do not both move it.
    // The wall stops it near z 4, and the pause ends with the flight rather than after a fixed
    // longer time.
    enemy.KnockBack(enemy.Position(), {0, 0, 9});
    EXPECT_TRUE(enemy.pause);
    EXPECT_FALSE(enemy.agent->IsEnabled());
    RunSeconds(0.3F);
    EXPECT_NEAR(enemy.Position().z, 4, 0.4F);
    EXPECT_FALSE(enemy.pause);

    // With no room left to fly, the agent must be usable as soon as the call returns.
    enemy.KnockBack(enemy.Position(), {0, 0, 9});
    EXPECT_TRUE(enemy.agent->IsEnabled()) << "it stood at the wall already";
}

TEST_F(FightersTest, ItsAttachmentsComeAndGoWithItEvenAfterOneHasVanished)
{
    Enemy& enemy = AddEnemy({15, 0, 15});
    std::vector<Ref<Node>> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(Build("{}"));
        enemy.myChildObjects.push_back(parts.back());
    }
    // One part is gone before the enemy is switched off and on, so the walk over its attachments
    // meets a dead reference. That entry is dropped from the list, and the other two still follow
    // the enemy.
    parts.front()->DestroyNow();
    enemy.SetClonedHPBar(false); // It has no bar to hide.

    enemy.GetNode().SetActive(false);
    EXPECT_FALSE(parts[1]->IsActive());
    EXPECT_FALSE(parts[2]->IsActive());
    enemy.GetNode().SetActive(true);
    EXPECT_TRUE(parts[1]->IsActive());
    EXPECT_TRUE(parts[2]->IsActive());
    EXPECT_THAT(enemy.myChildObjects, testing::SizeIs(2));
}

TEST_F(FightersTest, OnlyAnEnemysFirstDeathCounts)
{
    SeedSaved("TutorialStats", 1);
    Await(Record().ReloadTutorialStats());
    int deaths = 0;
    Enemy::OnEnemyDied->Add([&deaths](Enemy& /*enemy*/) { ++deaths; });
    const DungeonManager& run = *DungeonManager::instance;
    // It has no biomass, and so no loot roll.
    Enemy& enemy = AddEnemy({3, 0, 0});

    // The second Set hits an enemy that is already dead and must not raise the event again. The
    // death after Revive does raise it, which makes two, but the run's kill count stays at 1.
    Stat(enemy, Const::HP).Set(0).Set(-5);
    EXPECT_EQ(enemy.status, Status::dead);
    EXPECT_FALSE(enemy.bodyCollider->IsEnabled());
    EXPECT_THAT(run.enemies, testing::IsEmpty());
    EXPECT_THAT(run.deadEnemies, testing::SizeIs(1));

    enemy.Revive();
    EXPECT_EQ(Stat(enemy, Const::HP).Value(), 200);
    EXPECT_THAT(run.enemies, testing::SizeIs(1));
    Stat(enemy, Const::HP).Set(0);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(run.dungeonFormation.enemyKill, 1);
}

TEST_F(FightersTest, ACorpseDissolvesOrStaysButABossAlwaysStays)
{
    const Ref<Enemy> boss = AddEnemy({-3, 0, 0}, kPlainEnemy, "isBoss: true");
    std::vector<Ref<Enemy>> fallen{boss};
    for (int i = 0; i < 20; ++i) {
        fallen.emplace_back(AddEnemy({i - 10, 0, -10}));
    }
    for (const Ref<Enemy>& enemy : fallen) {
        Stat(*enemy, Const::HP).Set(0);
    }
    RunSeconds(6.5F);

    // Ordinary enemies leave the list of the dead whether their body dissolves or stays. Which of
    // the two happens is a matter of chance, so the test accepts 3 to 17 vanished bodies out of
    // 20. The boss keeps both its body and its place in the list.
    EXPECT_THAT(DungeonManager::instance->deadEnemies, testing::ElementsAre(boss));
    const auto gone = std::ranges::count_if(fallen, std::logical_not());
    EXPECT_THAT(gone, testing::AllOf(testing::Gt(2), testing::Lt(18)));
}

TEST_F(FightersTest, DummiesAndTheTutorialsHeroDoNotDie)
{
    const Enemy& dummy = AddEnemy({3, 0, 0}, kPlainEnemy, "neverDied: true");
    // The stat jumps back to 200 within the call, so Set already returns the restored value.
    EXPECT_EQ(Stat(dummy, Const::HP).Set(-1).Value(), 200);
    EXPECT_EQ(dummy.status, Status::idle);

    // No finished tutorial has been seeded here, which is what spares the hero. The tests where it
    // has to die seed TutorialStats first.
    Stat(*m_hero, Const::HP).Set(0);
    EXPECT_EQ(m_hero->status, Status::idle);
}

TEST_F(FightersTest, RegenerationPassesTheMaximumButSparesTheDead)
{
    Enemy& enemy = AddEnemy({3, 0, 0});
    enemy.GetCombatUnit()->AddTempStats(Const::LifeRegeneration, 30);
    auto& regeneration = enemy.GetNode().Add<LifePerSecond>();
    // 195 + 30 gives 225, past the 200 the enemy started with. At 0 HP the same call must not
    // bring it back to life.
    StatsField& hp = Stat(enemy, Const::HP).Set(195);
    regeneration.HealPerSecond();
    EXPECT_EQ(hp.Value(), 225);

    hp.Set(0);
    regeneration.HealPerSecond();
    EXPECT_EQ(hp.Value(), 0);
}

TEST_F(FightersTest, ExperienceRaisesTheLevelAndIsSaved)
{
    // This pays for two level-ups with 5 to spare, so the hero goes from level 1 to 3 and keeps 5.
    // The saved copy follows later, hence the wait before it is compared.
    m_hero->AddExperience(GetRow<Data::ExpData>(1).Require + GetRow<Data::ExpData>(2).Require + 5);
    EXPECT_EQ(m_hero->HeroLevelDataCache()->Level, 3);
    EXPECT_TRUE(RunUntil([] { return Record().GetCurrentHeroLevelDataCopy()->Level == 3; }));
    EXPECT_EQ(Record().GetCurrentHeroLevelDataCopy()->Exp, 5);

    // At level 30 further experience is discarded, so the 5 from before stays unchanged.
    m_hero->HeroLevelDataCache()->Level = 30;
    m_hero->AddExperience(100);
    EXPECT_EQ(m_hero->HeroLevelDataCache()->Exp, 5);
}

TEST_F(FightersTest, ManaTicksInEveryOtherFrameWithinItsBounds)
{
    StatsField& mana = Stat(*m_hero, Const::Mana).Set(0);
    Stat(*m_hero, Const::GainMana).Set(0);
    RunSeconds(1);
    // One frame of 1/30 s is shorter than the 0.05 s interval, so a point needs two frames: 30
    // frames give 15 points, not 20.
    EXPECT_NEAR(mana.Value(), 15, 1) << "a point each 0.05 s, counted in frames of a thirtieth";

    Stat(*m_hero, Const::GainMana).Set(25);
    const int full = m_hero->GetValueFromCombatUnit(Const::MaxMana);
    // With 5 missing and a gain of 25, the surplus must be cut off at the maximum.
    mana.Set(full - 5);
    RunFrames(4);
    EXPECT_EQ(mana.Value(), full);

    m_hero->SetMana(static_cast<float>(-2 * full));
    EXPECT_EQ(mana.Value(), 0);
}

TEST_F(FightersTest, ChannellingCountsToElevenAlsoAfterAReset)
{
    Build("{extends: ui/hud/buff_bar}");
    auto& buffs = Build("{HeroConditionalBuff: {}}").Get<HeroConditionalBuff>();
    CombatUnit& unit = *m_hero->GetCombatUnit();
    buffs.Channeling_Start();
    // Wiping the temporary stats in the middle of channelling also wipes what has been counted so
    // far. Counting must go on and still stop at 11. The boost is granted after the wipe, which
    // would otherwise remove it.
    unit.RemoveAllTempStats();
    unit.AddTempStats(Const::ChannelingAttackBoost, 5);
    RunSeconds(8);
    EXPECT_EQ(unit.GetValue(Const::ChannelingCount), 11);

    buffs.Channeling_End();
    EXPECT_EQ(unit.GetValue(Const::ChannelingCount), 0);
}

TEST_F(FightersTest, StillWaterComesAfterASecondOfStandingAndEachStepStartsTheWaitAgain)
{
    Build("{extends: ui/hud/buff_bar}");
    Build("{HeroConditionalBuff: {}}");
    m_hero->GetCombatUnit()->AddTempStats(Const::StillWater, 20);
    const BuffBarView& bar = *BuffBarView::instance;
    // The second round shows that a step restarts the full wait: the icon is hidden again at 0.9 s
    // and back at 1.1 s.
    for (int stand = 0; stand < 2; ++stand) {
        SCOPED_TRACE(stand);
        RunSeconds(0.9F);
        EXPECT_FALSE(bar.stillWater->IsActiveSelf());
        RunSeconds(0.2F);
        EXPECT_TRUE(bar.stillWater->IsActiveSelf());
        EXPECT_EQ(bar.stillWaterValue->GetText(), "20%");

        m_hero->Drag({0, 0, 1});
        RunFrames(3);
        EXPECT_FALSE(bar.stillWater->IsActiveSelf());
        m_hero->StopMoving();
    }
}

TEST_F(FightersTest, EveryStatusShowsAndDeathEndsThemAll)
{
    using enum StatusGiver::StatusType;
    // The body has to stay after death, because its three attachment points are inspected 3.5 s
    // later.
    Enemy& enemy = AddEnemy({15, 0, 15}, kPlainEnemy, "disappearOnDeath: false");
    const StatusEffect& visuals = *enemy.GetStatusEffect();
    const StatusGiver giver(enemy.GetStatusEffect());
    // Giving each status twice checks that a repeat does not add a second set of visuals, and that
    // death still clears everything.
    for (int round = 0; round < 2; ++round) {
        for (const auto type : {Chill, Freeze, Poision, Stun, Fear, ManaUp, LightenedUp, Heal, LifeLeech, ManaLeech}) {
            giver.Give(type);
        }
    }
    RunSeconds(3.5F);
    EXPECT_TRUE(enemy.characterBool->isFrozen);
    EXPECT_EQ(enemy.agent->Speed(), 0);
    EXPECT_EQ(visuals.headTransform->ChildCount(), 2);

    Stat(enemy, Const::HP).Set(0);
    RunSeconds(3.5F);
    EXPECT_FALSE(enemy.characterBool->isFrozen);
    for (const Ref<Node>& point : {visuals.headTransform, visuals.bodyTransform, visuals.feetTransform}) {
        EXPECT_EQ(point->ChildCount(), 0) << point->Name();
    }
}

TEST_F(FightersTest, ADeathLeavesTheWalkOfOneThatNeverShowedAStatus)
{
    Enemy& enemy = AddEnemy({15, 0, 15}, kPlainEnemy, "disappearOnDeath: false");
    // Death ends statuses and restores the walking speed they changed. Here none was ever shown,
    // so there is no stored speed to restore and the 2 must stay.
    enemy.agent->SetSpeed(2);
    Stat(enemy, Const::HP).Set(0);
    EXPECT_EQ(enemy.status, Status::dead);
    EXPECT_EQ(enemy.agent->Speed(), 2);
}

TEST_F(FightersTest, AnEliteIsBiggerTougherAndCarriesItsModifier)
{
    Content::AddFile("test/modifier.yaml", "EliteModifier: {}");
    DungeonManager::instance->doneDungeonTimes = 3;
    auto& elite = Build(R"(
        extends: fighters/enemy
        Enemy: {dataSourceID: 900, hpBarPrefab: !remove , canBecomeElite: true, eliteModiferManager: .}
        EliteModiferManager: {enemy: ., eliteModiferDatas: [{}, {modiferGameObject: !template test/modifier}]}
        children: {Body: {children: {Model: {Animator: {}}}}}
    )")
                      .Get<Enemy>();
    GameManager::Instance().Initial(elite);
    // The draws happen inside SetStatsWithData, so they are scripted first. The 0 makes the enemy
    // an elite, and the 1 picks the second modifier entry, the one that has an object to spawn.
    Random().ScriptInts({0, 1});
    elite.SetStatsWithData();

    EXPECT_EQ(Stat(elite, Const::HP).Value(), 400);
    EXPECT_TRUE(elite.eliteModifier);
    // The hurt reaction must leave the model at its elite size of 1.5.
    elite.OnHurt(0, 100);
    RunSeconds(0.5F);
    EXPECT_THAT(elite.animator->GetNode().WorldScale(), IsNear(Vec3(1.5F)));
}

class FrightTest : public FightersTest {
protected:
    /// An enemy whose tree is a single `Fear`, walking at agent speed 2 with a movement stat that makes fleeing 5.
    Enemy& Frighten(const Vec3& position, float giveupTime)
    {
        const std::string yaml = fmt::format(R"(
            extends: fighters/enemy
            Enemy: {{dataSourceID: 900, hpBarPrefab: !remove }}
            BehaviorTree: {{repeat: false, root: {{Fear: {{fearMinDistance: 4, fearDistance: 5, giveupTime: {}}}}}}}
            children: {{Body: {{children: {{Model: {{Animator: {{clip: {{length: 1}}}}}}}}}}}}
        )",
                                             giveupTime);
        auto& enemy = Build(yaml, {.position = position}).Get<Enemy>();
        GameManager::Instance().Initial(enemy);
        enemy.SetStatsWithData();
        Stat(enemy, Const::MovementSpeed).Set(20);
        enemy.agent->SetSpeed(2);
        // The tree starts last, since Fear puts the agent's current speed aside and works out the
        // fleeing speed from the movement stat. Both must be set by then.
        enemy.behaviorTree->SetEnabled(true);
        return enemy;
    }
};

TEST_F(FrightTest, AFrightenedEnemyRunsOffAndGetsItsSpeedBack)
{
    // It starts at x 2, flees at speed 5 and comes to rest around x 6.5. The 3 s wait outlasts the
    // 2 s giveupTime, so the old speed must be back.
    const Enemy& enemy = Frighten({2, 0, 0}, 2);
    RunFrames(3);
    EXPECT_FLOAT_EQ(enemy.agent->Speed(), 5);
    RunSeconds(3);
    EXPECT_NEAR(enemy.Position().x, 6.5F, 0.7F);
    EXPECT_EQ(enemy.agent->Speed(), 2);
}

TEST_F(FrightTest, AFrightenedEnemyWithNowhereToRunKeepsItsSpeed)
{
    // Far off the floor's mesh, so no way out can be found and no speed is put aside.
    const Enemy& enemy = Frighten({300, 0, 300}, 0.5F);
    RunFrames(3);
    EXPECT_EQ(enemy.agent->Speed(), 2);
    RunSeconds(2);
    EXPECT_EQ(enemy.agent->Speed(), 2);
}

TEST_F(FightersTest, TheHerosDeathEndsTheRunUntilItIsRevived)
{
    SeedSaved("TutorialStats", 1);
    Await(Record().ReloadTutorialStats());
    services::DesignAnalytics().Enable();
    DungeonManager::instance->doneDungeonTimes = 7;
    Equipment().ReequipAll();
    RunFrames();

    Stat(*m_hero, Const::HP).Set(-3);
    // Steering a dead hero must have no effect, so it is still in Die a second later.
    m_hero->Drag({1, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(m_hero->status, Status::dead);
    EXPECT_TRUE(m_hero->animator->IsInState("Die"));
    EXPECT_FALSE(m_hero->mainHand);
    // Seven finished dungeons put the run at 2-3, and the loss is reported once.
    EXPECT_THAT(AnalyticsEvents("design"), testing::ElementsAre("Level:2-3:Lose"));

    m_hero->Revive();
    RunFrames();
    EXPECT_EQ(Stat(*m_hero, Const::HP).Value(), 200);
    EXPECT_TRUE(m_hero->mainHand);
    EXPECT_TRUE(m_hero->animator->IsInState("Default"));
}

} // namespace
} // namespace tests
