/*
 * Plays the hero's main-hand weapon against enemies set at chosen spots and judges each blow by
 * whether their health has dropped below its maximum. Time passes in whole frames between the
 * checks, so each test depends on the order of its waits and checks.
 */
#include "engine/animation/animator.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/controls/skill.h"
#include "game/combat/items/weapon.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;

/// The starting sword as it is shipped, through the animator, its tree and real physics.
class SwordTest : public FightersTest {
protected:
    SwordTest() { Equipment().ReequipAll(); }

    // The posts cannot be knocked back, so an earlier blow does not push one out of the place that
    // a later check relies on.
    Enemy& AddPost(const Vec3& position) { return AddEnemy(position, kPlainEnemy, "knockbackable: false"); }
    static bool IsHurt(const Enemy& enemy)
    {
        return Stat(enemy, Const::HP).Value() < Stat(enemy, Const::MaxHP).Value();
    }
    Skill& SwordSkill() const { return *m_hero->mainHand->skill; }

    /// As the input does while nothing steers.
    void Rest(float seconds) const
    {
        // A span that is not a whole number of frames is rounded up, and 0 runs none.
        for (float time = 0; time < seconds; time += Time::kFrame) {
            m_hero->MouseUp();
            RunFrames();
        }
    }
};

TEST_F(SwordTest, ACutHitsAllInFrontAndTheThirdBlowAllRound)
{
    const Enemy& nearest = AddPost({0, 0, -1.5F});
    const Enemy& beside = AddPost({1.3F, 0, -2});
    const Enemy& behind = AddPost({0, 0, 2});
    const Enemy& outOfReach = AddPost({0, 0, -5});

    // The waits add up: the nearest is unhurt at 0.15 s, both in front are hurt by 0.9 s, and the
    // one behind only by 1.7 s.
    Rest(0.15F);
    EXPECT_FALSE(IsHurt(nearest)) << "it winds up first";
    Rest(0.75F);
    EXPECT_TRUE(IsHurt(nearest));
    EXPECT_TRUE(IsHurt(beside));
    EXPECT_FALSE(IsHurt(behind));
    Rest(0.8F);
    EXPECT_TRUE(IsHurt(behind));
    EXPECT_FALSE(IsHurt(outOfReach));
}

TEST_F(SwordTest, TheSkillCostsWhatItShowsAndPierces)
{
    // The aim is along +x: the second post stands 3 beyond the first and 1 off the line, so
    // hurting it shows that the strike goes on past the first.
    const Enemy& first = AddPost({4, 0, 0});
    const Enemy& second = AddPost({7, 0, 1});
    const Enemy& aside = AddPost({4, 0, -4});
    SwordSkill().MouseDown();
    SwordSkill().Dragging({1, 0, 0});
    Rest(0.3F);

    // Set just before the release and read before another frame runs, so the difference is what
    // the release itself takes.
    StatsField& mana = Stat(*m_hero, Const::Mana).Set(300);
    SwordSkill().MouseUp({1, 0, 0});
    EXPECT_EQ(mana.Value(), 300 - m_hero->mainHand->Row().SpecialAttackManaCost * Weapon::kManaPerCost);
    Rest(1);
    EXPECT_TRUE(IsHurt(first));
    EXPECT_TRUE(IsHurt(second));
    EXPECT_FALSE(IsHurt(aside));
    EXPECT_FALSE(m_hero->characterBool->spellPrepPoint);
}

TEST_F(SwordTest, AimingRootsTheHeroUntilItIsCancelled)
{
    SwordSkill().MouseDown();
    m_hero->Drag({0, 0, 1});
    RunFrames();
    EXPECT_THAT(Flat(m_hero->Position()), IsNear(Vec3(0)));

    // The same drag that moved nothing while aiming must now carry the hero.
    SwordSkill().CancelSkill();
    m_hero->Drag({0, 0, 1});
    EXPECT_GT(m_hero->Position().z, 0.1F);
}

} // namespace
} // namespace tests
