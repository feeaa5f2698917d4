/*
 * Checks hits by and on the hero in the full fighter world: who a trap hurts, when a critical hit
 * shows its burst, and how frost is gathered. Bursts are counted among the pooled copies in the
 * scene.
 */
#include "game/combat/hits/hit_box.h"
#include "game/core/resources/pooling_manager.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;

class HeroHits : public FightersTest {
protected:
    static int CriticalBursts()
    {
        // A pooled copy's `index` is the template it was made from, so comparing it picks out the
        // critical effect.
        const auto& effects = Scenes::FindAll<PoolingInstance>();
        const Ref<Node> burst = Content::Template("effects/hits/critical");
        return static_cast<int>(std::ranges::count(effects, burst, [](const auto& copy) { return copy->index; }));
    }
};

TEST_F(HeroHits, ATrapHurtsTheHeroButNoEnemy)
{
    const Enemy& enemy = AddEnemy({1, 0, 0});
    // Makes the trap's own hit critical, so that the missing burst below means something.
    Stat(*Character::EmptyDummy, Const::CriticalHitChance).Set(100);
    Build("{SphereCollider: {radius: 3, isTrigger: true}, HitBox_OnTriggerEnter: {useDummyEnemyAsOwner: true}}");
    RunFrames(2);

    EXPECT_LT(Stat(*m_hero, Const::HP).Value(), 200);
    EXPECT_EQ(Stat(enemy, Const::HP).Value(), Stat(enemy, Const::MaxHP).Value());
    EXPECT_EQ(CriticalBursts(), 0) << "only the hero's critical hits are celebrated";
}

TEST_F(HeroHits, CriticalHitsBurstAndFreezingGathersFrost)
{
    Build("extends: ui/hud/buff_bar");
    Stat(*m_hero, Const::CriticalHitChance).Set(100);
    m_hero->combatUnit->AddTempStats(Const::Freeze, 99);
    m_hero->combatUnit->AddTempStats(Const::AbsoluteZero, 1);
    Enemy& enemy = AddEnemy({1, 0, 0});
    auto& box = Build("HitBox: {}").Get<HitBox>();
    box.SetOwner(m_hero);

    box.DealDamageToTarget(enemy);
    // The second blow is critical too but finds the enemy frozen, so it adds a burst and no frost.
    box.DealDamageToTarget(enemy);

    EXPECT_EQ(CriticalBursts(), 2);
    EXPECT_EQ(m_hero->GetValueFromCombatUnit(Const::FrostCount), 1) << "the frozen cannot be frozen again";
}

} // namespace
} // namespace tests
