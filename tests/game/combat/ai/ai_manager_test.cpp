/*
 * Moves the hero to chosen distances and checks what AiManager does to enemies there: switch their
 * nodes on or off, wake them, let them give up, and count those close by. Most tests call
 * EnemyCalculate through PassFrom, so that one call is one pass; the first lets frames run to see
 * when the manager starts a pass itself.
 */
#include "game/combat/ai/ai_manager.h"
#include "tests/game/combat/ai/enemies_test.h"

namespace {

using namespace engine;

class AiManagerTest : public tests::EnemiesTest {
protected:
    Enemy& Idle(const Vec3& position) { return Place("extends: enemies/bone_grunt", position); }
    int Pressing() const { return m_hero->GetValueFromCombatUnit(Const::EnemiesWithin3Meters); }

    void PassFrom(const Vec3& position)
    {
        m_hero->agent->Warp(position);
        m_manager.EnemyCalculate();
    }

    AiManager& m_manager = Build("AiManager: {}").Get<AiManager>();
};

TEST_F(AiManagerTest, LooksAgainOnlyAfterAMetre)
{
    const Enemy& enemy = Idle({0, 0, -5});
    // The enemy is well within its 8 m, but 0.9 m is too short a move to start a pass; 1.01 m is
    // enough.
    m_hero->agent->Warp({0.9F, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(enemy.status, Status::idle);

    m_hero->agent->Warp({1.01F, 0, 0});
    RunFrames();
    EXPECT_EQ(enemy.status, Status::alert);
    EXPECT_TRUE(enemy.behaviorTree->IsEnabled());
}

TEST_F(AiManagerTest, AnEnemyGoesOffWakesInTwoPassesAndGivesUp)
{
    const Enemy& enemy = Idle({16, 0, 0});
    PassFrom({0, 0, 0});
    EXPECT_FALSE(enemy.GetNode().IsActive());
    // Now 7 m away: this pass switches the node on, and the one at 6 m wakes the enemy. At 13 m it
    // is beyond the 12 m for giving up.
    PassFrom({9, 0, 0});
    EXPECT_TRUE(enemy.GetNode().IsActive());
    EXPECT_EQ(enemy.status, Status::idle);
    PassFrom({10, 0, 0});
    EXPECT_EQ(enemy.status, Status::alert);
    PassFrom({3, 0, 0});
    EXPECT_EQ(enemy.status, Status::idle);
    EXPECT_FALSE(enemy.behaviorTree->IsEnabled());
}

TEST_F(AiManagerTest, ALongWayRoundSwitchesOffAllButBossesAndTheHeld)
{
    // Within 8 m in a straight line, yet switched off, while the boss stays on at 17 m.
    const Enemy& behindWall = Idle({0, 0, 7});
    const Enemy& frozen = Idle({3, 0, 0});
    frozen.agent->SetEnabled(false);
    const Enemy& boss = Place("extends: enemies/crypt_warden", {0, 0, -17});
    PassFrom({0, 0, 0});
    EXPECT_FALSE(behindWall.GetNode().IsActive());
    EXPECT_TRUE(frozen.GetNode().IsActive());
    EXPECT_TRUE(boss.GetNode().IsActive());
}

TEST_F(AiManagerTest, CountsThoseWithinTwoMetresAlsoAfterAReset)
{
    for (const Vec3& position : {Vec3(1, 0, 0), Vec3(-1.9F, 0, 0), Vec3(0, 0, 2)}) {
        Idle(position);
    }
    PassFrom({0, 0, 0});
    // 1 m and 1.9 m count, exactly 2 m does not.
    EXPECT_EQ(Pressing(), 2);
    // Wipes the count, so the next pass has to set it anew, even though no one has moved.
    m_hero->combatUnit->RemoveAllTempStats();
    PassFrom({0, 0, 0});
    EXPECT_EQ(Pressing(), 2);
    PassFrom({0, 0, -5});
    EXPECT_EQ(Pressing(), 0);
}

} // namespace
