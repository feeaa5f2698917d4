#include "engine/animation/animator.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/buffs/buff_base.h"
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

TEST_F(FightersTest, APoisonThatKillsEndsWithItsVictimWhoseDeathMayStartAnother)
{
    Enemy& enemy = AddEnemy({3, 0, 0});
    Stat(enemy, Const::HP).Set(3);
    Enemy::OnEnemyDied->Add([this](Enemy& dead) {
        Content::Load<Buff::BuffBase>("Buffs/Freeze/Freeze")->Start(dead.GetCombatUnit(), m_hero->GetCombatUnit(), 1);
    });
    Content::Load<Buff::BuffBase>("Buffs/Poison/Poison")->Start(m_hero->GetCombatUnit(), enemy.GetCombatUnit(), 9);
    RunSeconds(1.1F);

    EXPECT_EQ(enemy.status, Status::dead);
    EXPECT_FALSE(Buff::BuffInstanceBase::Have("Poison", enemy.GetCombatUnit()));
    EXPECT_TRUE(Buff::BuffInstanceBase::Have("Freeze", m_hero->GetCombatUnit()));
    RunSeconds(1);
    EXPECT_FALSE(Buff::BuffInstanceBase::Have("Freeze", m_hero->GetCombatUnit()));
}

TEST_F(FightersTest, AnAbilityGoesOnThroughTheDeathThatStripsItsOwnersItems)
{
    SeedSaved("TutorialStats", 1);
    Await(Record().ReloadTutorialStats());
    Equipment().ReequipAll();
    RunFrames();
    ASSERT_TRUE(m_hero->mainHand);
    Content::AddFile("last_stand.yaml", R"(
        SpecialAbilityCommandContainer:
          triggerTiming: OnGotHit
          casterType: Defender
          targetType: Defender
          commands:
            - SpecialAbilityCommand_ForceKill: {}
            - SpecialAbilityCommand_GainBuff: {buff: Buffs/Freeze/Freeze, aliveTime: 1})");
    const auto ability = Content::Load<Data::SpecialAbilityCommand::SpecialAbilityCommandContainer>("last_stand");
    ability->Register(m_hero->GetCombatUnit());

    auto& claw = Node::Create("claw").Add<HitBox>();
    claw.sourceName = "Default";
    claw.SetOwner(AddEnemy({0, 0, 2}));
    claw.DealDamageToTarget(*m_hero);

    EXPECT_EQ(m_hero->status, Status::dead);
    EXPECT_TRUE(Buff::BuffInstanceBase::Have("Freeze", m_hero->GetCombatUnit()));
    RunFrames();
    EXPECT_FALSE(m_hero->mainHand);
    ability->Unregister(m_hero->GetCombatUnit());
}

} // namespace
} // namespace tests
