/*
 * Checks hits from the arithmetic upwards: damage rules on bare units, then HitBox against
 * fighters in an arena, and last the modifiers that hits and spells spawn. Units get their stats
 * by tag, and boxes strike through DealDamageToTarget or the arena's Strike. The hit events are
 * static and shared by the boxes, so a handler that a test adds is not tied to one box. Most
 * results are read from health, shields, shown numbers or running buffs.
 */
#include "engine/scene/census.h"
#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/effects/nt_event_base.h"
#include "game/combat/hits/damage_rules.h"
#include "game/combat/hits/spell_modifiers.h"
#include "game/combat/hits/stretching_hit_box.h"
#include "game/combat/projectiles/bullet_base.h"
#include "tests/game/combat/arena_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;
using testing::ElementsAre;
using testing::IsEmpty;

using Stats = std::vector<std::pair<std::string, int>>;

// Starts from an empty unit, so a tag that is not listed counts as zero in the rules.
CombatUnit UnitWith(const Stats& stats)
{
    CombatUnit unit({});
    for (const auto& [tag, value] : stats) {
        unit.AddTempStats(tag, value);
    }
    return unit;
}

TEST(DamageRules, AFormulaSumsItsProducts)
{
    const CombatUnit unit = UnitWith({{"Attack", 20}, {"LevelBase", 7}});
    // Semicolons part the summands and `*` the factors: 20 * 1.5 + 10 = 40. LevelBase takes the
    // 1.5 passed in, not the unit's 7, so it gives 30 with Attack. An empty summand adds nothing,
    // but an unfinished product, an unknown stat or a malformed number makes its summand 0.
    const std::pair<const char*, float> cases[] = {
        {"Attack*1.5;10", 40}, {"Attack*LevelBase", 30}, {"-2;Attack", 18}, {"", 0},
        {"Attack*", 0},        {"Attack;;1", 21},        {"Luck*3", 0},     {"2x", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_FLOAT_EQ(DamageRules::EvaluateFormula(text, unit, 1.5F), value) << text;
    }
    EXPECT_EQ(DamageRules::EvaluateFormula("LevelBase", unit), 7) << "outside a hit it is a stat like any other";
}

TEST(DamageRules, DefenceAndBonusesMultiply)
{
    // A defence of 625 halves the damage and a negative one counts as none. Brawler gives 10% for
    // each of 3 enemies, and WillPower 10% per 100 mana, so 250 mana give 25%. In the last row 100
    // * 0.5 * 1.2 * 1.5 = 90, where adding the bonuses would give 85.
    const std::tuple<Stats, int, float> cases[] = {
        {{}, 0, 100},
        {{}, 625, 50},
        {{}, -9, 100},
        {{{"Brawler", 10}, {"EnemiesWithin3Meters", 3}}, 0, 130},
        {{{"ChannelingAttackBoost", 5}, {"ChannelingCount", 4}}, 0, 120},
        {{{"WillPower", 10}, {"Mana", 250}}, 0, 125},
        {{{"StillWater", 20}, {"WillPower", 50}, {"Mana", 100}}, 625, 90},
    };
    for (const auto& [attacker, defense, damage] : cases) {
        EXPECT_FLOAT_EQ(DamageRules::ExpectedDamage(100, UnitWith(attacker), UnitWith({{"Defense", defense}})), damage);
    }
}

TEST(DamageRules, DamageRoundsHalvesToEvenAndIsAtLeastOne)
{
    const CombatUnit unit = UnitWith({{"CriticalDamage", 50}, {"Attack", 5}, {"Thorn", 10}});
    for (const auto& [rolled, damage] : {std::pair{0.4F, 1}, {-3.0F, 1}, {2.5F, 2}, {3.5F, 4}}) {
        EXPECT_EQ(DamageRules::FinalDamage(rolled, false, unit), damage) << rolled;
    }
    EXPECT_EQ(DamageRules::FinalDamage(20, true, unit), 30);
    // The first unit's thorns return a share of the second's attack: 10% of 5 is cut to 0 and
    // raised to 1.
    EXPECT_EQ(DamageRules::ThornDamage(unit, unit), 1);
    // 10% of 79 is 7.9, which is cut to 7, unlike the rounding of a blow.
    EXPECT_EQ(DamageRules::ThornDamage(unit, UnitWith({{"Attack", 79}})), 7);
}

class Hits : public tests::ArenaTest {
protected:
    // Judges by lost health, so a blow that a shield takes whole would count as not landed.
    static bool Lands(HitBox& box, Character& target)
    {
        const int before = Health(target);
        box.DealDamageToTarget(target);
        return Health(target) < before;
    }

    Character& knight = Friend();
    Character& foe = Foe();
};

TEST_F(Hits, ListenersSeeTheDamageComputedAndThenCutByTheShield)
{
    std::vector<std::string> heard;
    const auto note = [&](const char* event) {
        // The trailing `auto...` lets one handler fit events that pass more than the hit.
        return [&, event](const HitBox::HitInfo& hit, auto...) {
            heard.push_back(fmt::format("{} {} {}", event, hit.dmgStorer->Value(), Health(foe)));
        };
    };
    HitBox::OnGotHit->Add(note("got"));
    HitBox::OnAttacked->Add(note("attacked"));
    HitBox::OnStartToPotion->Add(note("potion"));
    HitBox::OnStartToGetHit->Add(note("toGet"));
    HitBox::OnStartToAttack->Add(note("toAttack"));
    // 30 is the base shield and 10 a granted one. Both absorb, so 160 becomes 120, but only the
    // base is used up and 10 remain afterwards.
    foe.combatUnit->Base(Const::Shield).Set(30);
    Grant(foe, Const::Shield, 10);
    Grant(knight, Const::CriticalHitChance, 100);

    Strike(BoxOf(knight), foe, 80);

    // The first two listeners run before the damage is known and see 0; "potion" sees the critical
    // 160, and the last two see what got past the shield, with the health already reduced.
    EXPECT_THAT(heard,
                ElementsAre("toAttack 0 1000", "toGet 0 1000", "potion 160 1000", "attacked 120 880", "got 120 880"));
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Shield), 10);
    EXPECT_THAT(ShownNumbers(), ElementsAre("120"));
}

TEST_F(Hits, AHitWorksOutItsDamageInOrder)
{
    // Attack 100 through a row of "Attack" alone, then the defence, the bonuses, the spread drawn, the critical and the
    // rounding, in that order.
    struct Case {
        int defense;
        Stats attacker;
        // Passed to Strike as the outcome of the random spread, so that the damage is exact.
        float rolled;
        int damage;
    };
    const Stats critical{{"CriticalHitChance", 100}, {"CriticalDamage", 50}};
    // The critical rows show the rounding: 35 * 1.5 = 52.5 goes to the even 52, and 3 * 1.5 = 4.5
    // to 4. In the last row 0.4 is raised to the least damage of 1.
    const Case cases[] = {
        {0, {}, 100, 100},        {625, {}, 35, 35},
        {625, critical, 35, 52},  {0, {{"Brawler", 10}, {"EnemiesWithin3Meters", 3}}, 169, 169},
        {562500, critical, 3, 4}, {25000000, {}, 0.4F, 1},
    };
    for (const auto& [defense, stats, rolled, damage] : cases) {
        // Each case gets fresh fighters, so granted stats and lost health do not carry over.
        Character& striker = Friend();
        // Fighters of the arena start with a critical bonus of their own; clearing it leaves just
        // the granted 50.
        striker.combatUnit->Base(Const::CriticalDamage).Set(0);
        for (const auto& [tag, value] : stats) {
            Grant(striker, tag, value);
        }
        Character& struck = Foe();
        Grant(struck, Const::Defense, defense);
        Strike(BoxOf(striker), struck, rolled);
        EXPECT_EQ(1000 - Health(struck), damage) << defense << " " << rolled;
    }
}

TEST_F(Hits, AHitThatTheShieldTakesWholeOnlyRollsTheElements)
{
    foe.combatUnit->Base(Const::Shield).Set(150);
    Grant(foe, Const::Thorn, 50);
    Grant(knight, Const::Freeze, 99);

    Strike(BoxOf(knight), foe);

    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Shield), 50);
    // Neither fighter lost any of their 1000, so the foe's thorns did not answer a blow that cost
    // it nothing.
    EXPECT_EQ(Health(foe) + Health(knight), 2000);
    EXPECT_THAT(ShownNumbers(), IsEmpty());
    // The freeze still took hold, although no damage got through.
    EXPECT_TRUE(foe.pause);
}

TEST_F(Hits, FriendsTheDeadUnknownRowsAndLostOwnersAreRefused)
{
    EXPECT_FALSE(Lands(BoxOf(knight), Friend()));
    EXPECT_FALSE(Lands(BoxOf(knight, "NoSuchRow"), foe));

    Character& corpse = Foe();
    corpse.combatUnit->Base(Const::HP).Set(0);
    EXPECT_FALSE(Lands(BoxOf(knight), corpse));

    HitBox& orphan = BoxOf(knight);
    // This comes last because the checks above need the knight alive; the box itself outlives its
    // owner.
    knight.GetNode().DestroyNow();
    EXPECT_FALSE(Lands(orphan, foe));
}

TEST_F(Hits, LimitsLastUntilAnAnimationStateEnds)
{
    HitBox& twice = BoxOf(knight, "Twice");
    HitBox& left = BoxOf(knight, "Sweep");
    HitBox& right = BoxOf(knight, "Sweep");
    Character& second = Foe();

    EXPECT_TRUE(Lands(twice, foe) && Lands(twice, foe));
    // The limit of two belongs to the box as a whole, so a fresh target is refused as well.
    EXPECT_FALSE(Lands(twice, second));
    // The two Sweep boxes share one group. Three blows on two fighters fill it, and then `left` is
    // refused too, although it has landed only one of them.
    EXPECT_TRUE(Lands(left, foe) && Lands(right, foe) && Lands(right, second));
    EXPECT_FALSE(Lands(left, foe)) << "a full group refuses even those in it";

    // Raising the event stands in for the end of an animation state and clears both kinds of
    // limit.
    NormalizeEvent::NTEventBase::OnEventStateEnded->Raise();
    EXPECT_TRUE(Lands(twice, second) && Lands(left, Foe()));
}

TEST_F(Hits, ADestroyedBoxLeavesTheEventsThatEveryBoxShares)
{
    // The census counts the handlers of owners that are gone until their event sweeps them out.
    HitBox& kept = BoxOf(knight, "Twice");
    const int before = TakeCensus().handlers;
    // If each destroyed box left a handler behind, twenty rounds would raise the count clearly
    // above `before`.
    for (int round = 0; round < 20; ++round) {
        BoxOf(knight).GetNode().Destroy();
        RunFrames();
    }
    EXPECT_EQ(TakeCensus().handlers, before);

    EXPECT_TRUE(Lands(kept, foe) && Lands(kept, foe));
    EXPECT_FALSE(Lands(kept, foe));
    NormalizeEvent::NTEventBase::OnEventStateEnded->Raise();
    EXPECT_TRUE(Lands(kept, foe)) << "the box that stays still hears the end of a state";
}

TEST_F(Hits, ThornsStrikeBackOnceAndNotFromTheGrave)
{
    Grant(foe, Const::Thorn, 25);
    Grant(knight, Const::Thorn, 100);
    HitBox& box = BoxOf(knight);

    Strike(box, foe);
    // 25% of the knight's attack of 100 comes back.
    EXPECT_EQ(Health(knight), 975);
    // The foe lost only the blow itself: the knight's own thorns do not answer thorn damage, or
    // the two would strike each other in turn.
    EXPECT_EQ(Health(foe), 900);

    // The next blow kills the foe, so its thorns stay silent and the knight remains at 975.
    foe.combatUnit->Base(Const::HP).Set(1);
    Strike(box, foe);
    EXPECT_EQ(Health(knight), 975);
}

TEST_F(Hits, FightersAndTheirBoxesMayVanishInMidHit)
{
    // The foe's thorns kill the knight, and in the same hit the knight's weapon and both fighters are destroyed; the
    // hit goes on to its procs, and its numbers, knock-back, poison and thorn box outlive them all.
    knight.combatUnit->Base(Const::HP).Set(1);
    Grant(foe, Const::Thorn, 100);
    Grant(knight, Const::Poison, 99);
    Node& weapon = Node::Create("weapon");
    weapon.SetParent(knight.GetNode());
    auto& box = weapon.Add<HitBox>();
    box.sourceName = "Shove";
    box.SetOwner(knight);
    // Runs in the middle of the hit, so what follows this event has to cope with a box, an
    // attacker and a target that are all marked to go.
    HitBox::OnGotHit->Add([&](const HitBox::HitInfo&) {
        weapon.Destroy();
        knight.GetNode().Destroy();
        foe.GetNode().Destroy();
    });
    // A Ref turns false once its object is gone, so it can be tested at the end where the plain
    // reference `foe` cannot be used.
    const Ref<Character> struck = foe;

    Strike(box, foe);
    EXPECT_LE(Health(foe), 900) << "the blow and what poison it has done at once";
    EXPECT_LE(Health(knight), 0);
    EXPECT_TRUE(Buff::BuffInstanceBase::Have("Poison", foe.combatUnit));
    RunSeconds(4);
    EXPECT_FALSE(struck);
}

TEST_F(Hits, AKillHealsTheLivingUpToTheirMaximum)
{
    Grant(knight, Const::LifeOnKill, 40);
    // 980 + 40 is held at the maximum of 1000, and a knight at 0 is not brought back by its own
    // kill.
    for (const auto& [before, after] : {std::pair{980, 1000}, {0, 0}}) {
        Character& victim = Foe();
        victim.combatUnit->Base(Const::HP).Set(1);
        knight.combatUnit->Base(Const::HP).Set(before);
        BoxOf(knight).DealDamageToTarget(victim);
        EXPECT_EQ(Health(knight), after);
    }
}

TEST_F(Hits, EveryElementRunsAndFurtherHitsProlongThePoison)
{
    for (const char* element : {Const::Poison, Const::Freeze, Const::Chill, Const::Bleed}) {
        Grant(knight, element, 99);
    }
    Grant(knight, Const::AddPoisonTime, 2);
    HitBox& box = BoxOf(knight);

    box.DealDamageToTarget(foe);
    EXPECT_THAT(Buff::BuffInstanceBase::GetAll(foe.combatUnit), testing::SizeIs(4));
    box.DealDamageToTarget(foe);
    // No time passes between the two blows, so the remaining time can be compared exactly.
    EXPECT_EQ(Buff::BuffInstanceBase::GetTicker("Poison", foe.combatUnit)->RemainingTime, 7);

    // Poison has the longest time left, so just over 7 seconds sees all four buffs out.
    RunSeconds(7.1F);
    EXPECT_THAT(Buff::BuffInstanceBase::GetAll(foe.combatUnit), IsEmpty());
}

TEST_F(Hits, AZoneStrikesOnEntryAndThenAtItsRateWhileItHasAnOwner)
{
    int strikes = 0;
    HitBox::OnAttacked->Add([&](const HitBox::HitInfo&) { ++strikes; });
    Node& zone = Build("{SphereCollider: {radius: 5, isTrigger: true}, HitBox_DamageOverTime: {}}");
    zone.Get<HitBox>().SetOwner(knight);
    Grant(knight, Const::AttackSpeed, 100);

    RunSeconds(1.3F);
    // One strike on entry and two more at the zone's rate.
    EXPECT_EQ(strikes, 3);

    // At 9 the foe is outside the radius of 5, so the count must stand still.
    foe.GetNode().SetPosition({0, 0, 9});
    RunSeconds(1);
    EXPECT_EQ(strikes, 3);

    foe.GetNode().SetPosition({0, 0, 1});
    RunFrames(2);
    // The return has brought the fourth strike; without an owner the zone adds no more, although
    // the foe stays inside.
    knight.GetNode().Destroy();
    RunSeconds(1);
    EXPECT_EQ(strikes, 4);
}

TEST_F(Hits, ABeamSpansItsEndsAndLeavesAMissingOneWhereItIs)
{
    // The specified start, From at -2, takes the place of A. The knight has no target, so the end
    // stays where B is, at 4.
    Node& beam = Build(R"(
        StretchingHitBox: {hitBox: Box, startPoint: A, endPoint: B, specifiedStartTransform: From,
                           endTransform: ownerTarget}
        children: {Box: {HitBox: {}}, A: {}, B: {position: [4, 0, 0]}, From: {position: [-2, 0, 0]}})");
    SetOwnerBelow(beam, knight);
    RunFrames();

    const Node& box = *beam.FindChild("Box");
    // The box lies midway between the ends, (-2 + 4) / 2 = 1, and its length along its forward
    // axis is 4 - (-2) = 6.
    EXPECT_THAT(box.Position(), tests::IsNear({1, 0, 0}));
    EXPECT_THAT(box.Forward() * box.LocalScale().z, tests::IsNear({6, 0, 0}));
}

class SpellModifiers : public Hits {
protected:
    SpellModifiers()
    {
        // The shot Echo depends on the stat Marked being compared with 1, so tests can let the
        // check fail or pass by granting Marked.
        Content::AddFile("modifier.yaml", R"(
            SpellMechanicModifier:
              modifierData:
                - bulletGameObject: Echo
                  bullet_nullable: [{bullet: Echo, spawnAtTarget: true}]
                  conditions:
                    - SpecialAbilityCondition_Compare:
                        value: {calculators: [Calculator_GetStats: Marked]}
                        compareTo: {calculators: [Calculator_Const: 1]}
            children:
              Echo: {BulletBase: {}})");
    }

    // Finds the bullets in the scene and drops those that have not been set going, since a
    // modifier may exist without its shot having started.
    static std::vector<Ref<Bullet::BulletBase>> Started()
    {
        auto bullets = Scenes::FindAll<Bullet::BulletBase>();
        std::erase_if(bullets, [](const auto& bullet) { return !bullet->StartUpdateBullet(); });
        return bullets;
    }
};

TEST_F(SpellModifiers, APooledCopyIsAsGoodAsNewAfterAFailedCheckOrAFlight)
{
    HitBox& box = BoxOf(knight, "Fire");
    // Disabling and enabling the box stands for its return to the pool and its next use, so what
    // one hit spawned must not linger into the next.
    const auto hitAndReturn = [&] {
        box.DealDamageToTarget(foe);
        box.SetEnabled(false);
        box.SetEnabled(true);
    };
    hitAndReturn();
    EXPECT_THAT(Scenes::FindAll<SpellMechanicModifier>(Search::All), IsEmpty()) << "it lacks the ability";

    Grant(knight, "Echo", 1);
    hitAndReturn();
    // The knight now has the ability, but the foe is not marked, so the check fails and no shot
    // starts.
    EXPECT_THAT(Started(), IsEmpty());

    Grant(foe, "Marked", 1);
    hitAndReturn();
    hitAndReturn();
    // Each of the two marked hits starts one shot, even though the earlier copy had failed its
    // check.
    ASSERT_THAT(Started(), testing::SizeIs(2));
    EXPECT_THAT(Started().back()->GetNode().Position(), tests::IsNear(foe.Position()));
}

TEST_F(SpellModifiers, ABeamBeforeAFailingPartGetsItsEndsButNoShotStarts)
{
    // The beam's part has no conditions, while the shot's needs a Chill buff that nobody here has.
    // The failing second part must not undo the first.
    Content::AddFile("beamed.yaml", R"(
        SpellMechanicModifier:
          modifierData:
            - stretchingHitBox_nullable: Beam
            - bulletGameObject: Echo
              bullet_nullable: [Echo]
              conditions: [SpecialAbilityCondition_HaveBuff: Buffs/Chill/Chill]
        children:
          Beam: {StretchingHitBox: {hitBox: .}, HitBox: {sourceName: Default}}
          Echo: {BulletBase: {}})");
    Node& spawner = Build("{}");
    SpawnedModifiers spawned;
    spawned.Spawn("beamed", spawner, foe, knight);

    const auto beam = Scenes::FindAll<StretchingHitBox>();
    ASSERT_THAT(beam, testing::SizeIs(1));
    EXPECT_EQ(beam[0]->specifiedStartTransform, Ref(spawner));
    EXPECT_EQ(beam[0]->specifiedEndTransform, Ref(spawner));
    EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(SpellModifiers, AMechanicSpawnsAFrameLaterUnlessHiddenOrOwnerless)
{
    Grant(knight, "Echo", 1);
    Grant(knight, "Marked", 1);
    Node& spell = Build("{SpecialMechanic: {hitBox: .}, HitBox: {sourceName: Fire}}");
    // The spell has no owner yet, so waiting brings nothing.
    RunFrames(3);

    spell.SetActive(false);
    spell.SetActive(true);
    SetOwnerBelow(spell, knight);
    // The spell now has its owner but is hidden before a frame has run, which calls off the
    // pending spawn.
    spell.SetActive(false);
    RunFrames(3);
    EXPECT_THAT(Started(), IsEmpty());

    spell.SetActive(true);
    RunFrames(3);
    // Exactly one shot: the attempts called off earlier are not made up for when the spell is
    // shown again.
    EXPECT_THAT(Started(), testing::SizeIs(1));
}

} // namespace
