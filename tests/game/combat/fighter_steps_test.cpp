/*
 * Runs effect steps, buffs, an ability and a transformation on the hero and enemies that
 * FightersTest sets up. A test typically builds a step, fires it through its EZEvent base and
 * reads status, stats, buffs or the animator as time runs. Several cases kill or destroy someone
 * midway, to show that what has begun still comes to its proper end.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/ai/ai_variable_bool.h"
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
    // Built by hand because AddEnemy has no room for the extra child Mend, so the healer also has
    // to be passed to Initial here.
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
    // The target still stands, so this firing must change nothing.
    Fire(spell);
    EXPECT_EQ(standing.status, before);

    Stat(fallen, Const::HP).Set(0);
    healer.actionCharacter = fallen;
    Fire(spell);
    Fire(spell);
    EXPECT_EQ(fallen.status, Status::revive);
    // The healer and its spell go while the revival is under way; it still ends at `delayTime`,
    // between the checks at 0.9 and 1.1 seconds.
    healer.GetNode().Destroy();
    RunSeconds(0.9F);
    EXPECT_EQ(fallen.status, Status::revive);
    RunSeconds(0.2F);
    EXPECT_EQ(fallen.status, Status::alert);
    EXPECT_EQ(Stat(fallen, Const::HP).Value(), 200);
}

TEST_F(FightersTest, ATransformationWithoutAHeroOfItsOwnChangesTheCurrentOne)
{
    // The step names no hero, so the current hero's animator is the one that gets replaced.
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
    // The handler runs inside the poison's deadly tick, so a buff is started while another is
    // being worked on. Start takes the caster, the target and the duration, so the freeze lands on
    // the hero for 1 second.
    Enemy::OnEnemyDied->Add([this](Enemy& dead) {
        Content::Load<Buff::BuffBase>("Buffs/Freeze/Freeze")->Start(dead.GetCombatUnit(), m_hero->GetCombatUnit(), 1);
    });
    Content::Load<Buff::BuffBase>("Buffs/Poison/Poison")->Start(m_hero->GetCombatUnit(), enemy.GetCombatUnit(), 9);
    RunSeconds(1.1F);

    EXPECT_EQ(enemy.status, Status::dead);
    // The poison had nearly 8 of its 9 seconds left and ends because its victim died.
    EXPECT_FALSE(Buff::BuffInstanceBase::Have("Poison", enemy.GetCombatUnit()));
    EXPECT_TRUE(Buff::BuffInstanceBase::Have("Freeze", m_hero->GetCombatUnit()));
    RunSeconds(1);
    EXPECT_FALSE(Buff::BuffInstanceBase::Have("Freeze", m_hero->GetCombatUnit()));
}

TEST_F(FightersTest, AnAbilityGoesOnThroughTheDeathThatStripsItsOwnersItems)
{
    // The saved value has to be there before the reload reads it, and the reload has to finish
    // before the hero is equipped from it.
    SeedSaved("TutorialStats", 1);
    Await(Record().ReloadTutorialStats());
    Equipment().ReequipAll();
    RunFrames();
    // Without a weapon in hand now, finding none at the end would prove nothing.
    ASSERT_TRUE(m_hero->mainHand);
    // The kill is listed before the buff, so the second command has to run on a hero who is
    // already dead. Caster and target are both the defender, which is the hero here.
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
    // The death strips the items by the next frame.
    RunFrames();
    EXPECT_FALSE(m_hero->mainHand);
    ability->Unregister(m_hero->GetCombatUnit());
}

TEST_F(FightersTest, AFreeCastGivesTheManaBackAMomentLater)
{
    const int full = m_hero->GetValueFromCombatUnit(Const::MaxMana);
    // The cast costs 100, so the hero needs more than that for the full cost to show.
    ASSERT_GT(full, 100);
    for (const int chance : {0, 100}) {
        Node& cast = Build("ESetHeroMana: {amount: -100}");
        Stat(*m_hero, Const::Mana).Set(full);
        m_hero->GetCombatUnit()->AddTempStats(Const::FreeCastChance, chance);
        Fire(cast);
        // The cost is taken at first whatever the chance; only the refund tells the two rounds
        // apart.
        EXPECT_EQ(Stat(*m_hero, Const::Mana).Value(), full - 100) << chance;
        RunSeconds(0.25F);
        // The hero gathers a little mana meanwhile.
        EXPECT_EQ(Stat(*m_hero, Const::Mana).Value() == full, chance > 0) << chance;
        cast.DestroyNow();
    }
}

TEST_F(FightersTest, AHitStopSlowsItsFighterUntilItsResumeTimeIfItHasOne)
{
    // 0.3 is over within the 0.4 seconds run below, while a negative time means that the slowing
    // stays.
    for (const float resumeTime : {0.3F, -1.0F}) {
        Node& stop = Build(fmt::format("EChangeCharacterAnimSpeed: {{animType: castSpeed, setToValue: 0.1, "
                                       "resumeTime: {}}}",
                                       resumeTime),
                           {.parent = m_hero->GetNode()});
        RunFrames();
        Fire(stop);
        EXPECT_TRUE(m_hero->characterBool->isHittingEnemy) << resumeTime;
        EXPECT_FLOAT_EQ(m_hero->animator->GetFloat(Character::anim_CastSpeed), 0.1F) << resumeTime;
        RunSeconds(0.4F);
        EXPECT_EQ(m_hero->characterBool->isHittingEnemy, resumeTime < 0) << resumeTime;
        EXPECT_FLOAT_EQ(m_hero->animator->GetFloat(Character::anim_CastSpeed), resumeTime < 0 ? 0.1F : 1) << resumeTime;
        stop.DestroyNow();
    }
}

TEST_F(FightersTest, ADashAtATargetBeyondItsLengthEndsAtOnceAndOneThatNeverArrivesEndsInTime)
{
    // 9 is beyond the `dashLength` of 8, so that dash is over as it starts. 5 is within it, but a
    // `dashSpeed` of 0 keeps the hero from arriving, so the `dashTime` of 0.5 has to end it.
    for (const float distance : {9.0F, 5.0F}) {
        Enemy& target = AddEnemy({0, 0, distance});
        m_hero->target = target;
        // Flag turns active when the follow-up Done runs, which makes the end of the dash visible.
        Node& dash = Build(R"(
            EHeroDash: {dashLength: 8, dashTime: 0.5, dashSpeed: 0, nextSequencialEvents: [Done]}
            children: {Done: {ESetGameObject: {setTo: true, gameObjects: [Flag]}}, Flag: {active: false}})",
                           {.parent = m_hero->GetNode()});
        const Node& flag = *dash.FindChild("Flag");
        RunFrames();
        Fire(dash);
        const bool dashes = distance < 8;
        EXPECT_EQ(flag.IsActiveSelf(), !dashes) << distance;
        // The avoidance priority is 0 during a dash and must be back at 50 afterwards.
        EXPECT_EQ(m_hero->agent->AvoidancePriority(), dashes ? 0 : 50) << distance;
        RunSeconds(0.4F);
        EXPECT_EQ(flag.IsActiveSelf(), !dashes) << distance;
        RunSeconds(0.2F);
        EXPECT_TRUE(flag.IsActiveSelf()) << distance;
        EXPECT_EQ(m_hero->agent->AvoidancePriority(), 50) << distance;
        EXPECT_FALSE(m_hero->agent->HasPath()) << distance;
        // Both go at once, so that the next distance starts without this round's dash and target.
        dash.DestroyNow();
        target.GetNode().DestroyNow();
    }
}

} // namespace
} // namespace tests
