#include "engine/animation/animator.h"
#include "game/combat/effects/ez_event.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;
using Status = Character::Status;

void Fire(Node& node)
{
    node.Get<EZEvent>().DoEvent();
}

TEST_F(FightersTest, AHealerRaisesOnlyTheFallenAndOnlyOnceEvenIfItFallsMeanwhile)
{
    Enemy& healer = Build(R"(
        extends: fighters/enemy
        Enemy: {dataSourceID: 900, hpBarPrefab: !remove }
        children:
          Mend:
            EReviveTarget: {character: .., targetCastPfx: Glow, delayTime: 1}
            children: {Glow: {ParticleSystem: }})")
                        .Get<Enemy>();
    GameManager::Instance().Initial(healer);
    Enemy& standing = AddEnemy({-3, 0, 0});
    Enemy& fallen = AddEnemy({0, 0, -3});
    Node& spell = *healer.GetNode().FindChild("Mend");

    healer.actionCharacter = standing;
    const Status before = standing.status;
    Fire(spell);
    EXPECT_EQ(standing.status, before);

    Stat(fallen, Const::HP).Set(0);
    healer.actionCharacter = fallen;
    Fire(spell);
    Fire(spell);
    EXPECT_EQ(fallen.status, Status::revive);
    healer.GetNode().Destroy();
    RunSeconds(0.9F);
    EXPECT_EQ(fallen.status, Status::revive);
    RunSeconds(0.2F);
    EXPECT_EQ(fallen.status, Status::alert);
    EXPECT_EQ(Stat(fallen, Const::HP).Value(), 200);
}

TEST_F(FightersTest, ATransformationWithoutAHeroOfItsOwnChangesTheCurrentOne)
{
    Node& change = Build(R"(
        HeroTransformation: {human: Human, werewolf: Wolf}
        children:
          Human: {Animator: {controller: {states: {Default: }}}}
          Wolf: {Animator: {controller: {states: {Default: }}}})");
    RunFrames();
    Fire(change);
    EXPECT_EQ(m_hero->animator, change.FindChild("Wolf")->Find<Animator>());
    EXPECT_FALSE(change.FindChild("Human")->IsActiveSelf());
}

} // namespace
} // namespace tests
