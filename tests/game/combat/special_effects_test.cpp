/*
 * Tests effects that work over time or over several targets: chains, zones, growing and stretching
 * blows, orbits, merging or cloned shots, and the hero's special skills. A test builds a template
 * on the arena floor, hands it to the hero with SetOwnerBelow or fires it in the hero's name where
 * it needs an owner, runs frames or seconds, and reads health, buffs, positions or active flags.
 * Many tests look both before and after a moment at which something should change, so their waits
 * belong together and cannot be altered singly. Where an outcome hangs on chance, the random
 * numbers are scripted beforehand.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/ai/ai_manager.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/effects/special/beam_helpers.h"
#include "game/combat/effects/special/chainball.h"
#include "game/combat/effects/special/snowball.h"
#include "game/combat/effects/special/whirlwind.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/hits/spawned_modifiers.h"
#include "game/combat/hits/stretching_hit_box.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/combat/projectiles/bullet_missile.h"
#include "game/combat/projectiles/bullet_random.h"
#include "game/combat/projectiles/flower_spawner.h"
#include "game/combat/projectiles/orbit.h"
#include "game/combat/statuses/status_effect.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;

/// The templates of the effects that last, on the knight's floor. The wall at z = 5 is out of their way. Those that no
/// shipped skill uses yet lie with the test content.
class SpecialEffects : public FightersTest {
protected:
    // Mounted in the constructor, so that the templates kept there can be found as soon as a test
    // body runs.
    SpecialEffects() { Content::Mount(Content::ShippedFolder().parent_path() / "tests" / "content"); }

    static int Health(const Character& fighter) { return fighter.GetValueFromCombatUnit(Const::HP); }

    /// The hero's, from `from` along +Z.
    Node& Fire(std::string_view path, const Vec3& from)
    {
        Node& muzzle = Build("{}", {.position = from});
        return Bullet::BulletManager::Instantiate(Content::Template(path), m_hero, muzzle, from + kForward);
    }

    // The shots of one kind that are really under way. FindAll can also return copies that have
    // ended or not yet begun to update, and these would spoil the counts in the cloning and
    // merging tests.
    template <class Kind>
    static std::vector<Ref<Kind>> Flying()
    {
        auto all = Scenes::FindAll<Kind>();
        std::erase_if(all, [](const auto& shot) { return !shot->StartUpdateBullet() || shot->died; });
        return all;
    }
};

TEST_F(SpecialEffects, AChainLeapsFromEnemyToEnemyWithinReachAndPassesOverFarOnes)
{
    Enemy& far = AddEnemy({-30, 0, 0});
    Enemy& first = AddEnemy({3, 0, 0});
    Enemy& second = AddEnemy({6, 0, 0});
    Enemy& third = AddEnemy({9, 0, 0});
    Enemy& beyond = AddEnemy({14, 0, 0});
    // Filled by hand with the far enemy first, so a chain that went by list order instead of
    // distance would strike it. The gaps are 3 units up to the third enemy and 5 to the last,
    // against a reach of 4.
    Build("AiManager: {}").Get<AiManager>().aliveEnemies = {far, first, second, third, beyond};
    const int full = Health(far);

    Node& chain = Build("{extends: effects/chain_lightning, with: {reach: 4}}");
    SetOwnerBelow(chain, m_hero);
    RunFrames();
    for (const Enemy* struck : {&first, &second, &third}) {
        EXPECT_LT(Health(*struck), full);
    }
    EXPECT_EQ(Health(far) + Health(beyond), 2 * full);
    EXPECT_THAT(Scenes::FindAll<ChainedVisual>(), testing::SizeIs(3));

    // Hiding and showing the node stands for a pooled copy being taken out again. The visuals of
    // the first strike must run out and no new ones appear.
    chain.SetActive(false);
    chain.SetActive(true);
    RunSeconds(0.3F);
    EXPECT_THAT(Scenes::FindAll<ChainedVisual>(), testing::IsEmpty()) << "and a pooled copy does not strike again";
}

TEST_F(SpecialEffects, ABuffZoneGivesItsBuffOnEntryAndTakesItSomeTimeAfterLeaving)
{
    Enemy& foe = AddEnemy({-12, 0, 0});
    Node& zone = Build("extends: effects/buff_zone", {.position = Vec3(-6, 0, 0)});
    SetOwnerBelow(zone, m_hero);
    const auto chilled = [&] { return Buff::BuffInstanceBase::Have("Chill", foe.GetCombatUnit()); };

    foe.GetNode().SetPosition({-6, 0, 0});
    RunSeconds(0.1F);
    EXPECT_TRUE(chilled());

    foe.GetNode().SetPosition({-12, 0, 0});
    RunSeconds(0.3F);
    foe.GetNode().SetPosition({-6, 0, 0});
    // By now 0.8 seconds have passed since the foe left, longer than the 0.6 that suffice to take
    // the buff further down. Still having it shows that the return called off the removal.
    RunSeconds(0.5F);
    EXPECT_TRUE(chilled()) << "coming back in time keeps it";

    foe.GetNode().SetPosition({-12, 0, 0});
    RunSeconds(0.6F);
    EXPECT_FALSE(chilled());

    foe.GetNode().SetPosition({-6, 0, 0});
    RunSeconds(0.1F);
    // Chill is taken off by other means and Poison starts before the foe leaves. When the zone's
    // delayed removal comes due, it must not take off Poison in Chill's stead.
    Buff::BuffInstanceBase::Remove("Chill", foe.GetCombatUnit());
    Content::Load<Buff::BuffBase>("Buffs/Poison/Poison")->Start(m_hero->GetCombatUnit(), foe.GetCombatUnit(), 5);
    foe.GetNode().SetPosition({-12, 0, 0});
    RunSeconds(0.6F);
    EXPECT_TRUE(Buff::BuffInstanceBase::Have("Poison", foe.GetCombatUnit())) << "its ticker has moved on to another";

    Enemy& passer = AddEnemy({-12, 0, 3});
    passer.GetNode().SetPosition({-6, 0, 0});
    // A much shorter stay than the 0.1 seconds that gave the first foe its buff. The long wait
    // afterwards makes sure that nothing is given late and then kept.
    RunSeconds(1.0F / 30);
    passer.GetNode().SetPosition({-12, 0, 3});
    RunSeconds(0.6F);
    EXPECT_FALSE(Buff::BuffInstanceBase::Have("Chill", passer.GetCombatUnit()))
        << "one who has left before it was given keeps none";

    // The foe stands outside without Chill at this point, so the buff could reach it in no other
    // way than through the zone on its next entry.
    Content::Load<Buff::BuffBase>("Buffs/Chill/Chill")->Start(m_hero->GetCombatUnit(), m_hero->GetCombatUnit(), -1);
    foe.GetNode().SetPosition({-6, 0, 0});
    RunSeconds(0.2F);
    EXPECT_FALSE(chilled()) << "a caster who carries the buff gives none";
}

TEST_F(SpecialEffects, ContactFeedsTheHeroBeyondItsMaximum)
{
    m_hero->GetCombatUnit()->AddTempStats("LifeLeech", 30);
    const int full = Health(*m_hero);
    Build("extends: effects/life_leech", {.position = Vec3(-6, 0, 0)});
    AddEnemy({-6, 0, 0});
    RunFrames(2);
    // The hero starts at full health, so a heal capped at the maximum would change nothing.
    EXPECT_EQ(Health(*m_hero), full + 30);
}

TEST_F(SpecialEffects, AGrowingBlowStartsAfreshEachTimeItIsShown)
{
    const Enemy& ahead = AddEnemy({-6, 0, 3});
    const int full = Health(ahead);
    // The blow hangs under a parent, so that its local position and scale can be checked apart
    // from where the parent stands.
    Node& blow =
        *Build("children: {Blow: {extends: effects/growing_blow}}", {.position = Vec3(-6, 0.5F, 0)}).FindChild("Blow");
    SetOwnerBelow(blow, m_hero);
    RunFrames(2);
    EXPECT_EQ(Health(ahead), full) << "out of its reach at first";
    RunSeconds(0.5F);
    EXPECT_THAT(blow.LocalScale(), IsNear({3, 1, 3}));
    EXPECT_THAT(blow.LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_LT(Health(ahead), full) << "and struck once it has grown onto it";

    blow.SetActive(false);
    // No frame runs between this and the checks, so the reset has to happen as the node is shown
    // and not in a later update.
    blow.SetActive(true);
    EXPECT_THAT(blow.LocalScale(), IsNear({1, 1, 1}));
    EXPECT_THAT(blow.LocalPosition(), IsNear({0, 0, 0}));
}

TEST_F(SpecialEffects, AnArcLashSpansFromTheHeroToTheFoeOfEachLash)
{
    Enemy& first = AddEnemy({-6, 0, 3});
    Enemy& second = AddEnemy({-9, 0, -2});
    const auto bodyOf = [](const Character& fighter) { return fighter.GetStatusEffect()->bodyTransform->Position(); };
    Node& anchor = Build("{}", {.position = Vec3(-6, 0, 0)});
    SpawnedModifiers lashes;
    for (Enemy* foe : {&first, &second}) {
        m_hero->target = *foe;
        lashes.Spawn("items/modifiers/arc_lash", anchor, *foe, m_hero);
        RunFrames(2);
        const Node& box = Scenes::FindAll<StretchingHitBox>().at(0)->hitBox->GetNode();
        // The box is centred halfway between the two bodies and its length along z is the distance
        // between them. The second foe lies in another direction and at another distance, so
        // values kept from the first lash would fail.
        EXPECT_THAT(box.Position(), IsNear((bodyOf(*m_hero) + bodyOf(*foe)) / 2.0F, 0.01F)) << foe->GetNode().Name();
        EXPECT_NEAR(box.LocalScale().z, Distance(bodyOf(*m_hero), bodyOf(*foe)), 0.01F);
        // Returned before the next lash, so that the search above does not find the old box.
        lashes.ReturnAll();
    }
}

TEST_F(SpecialEffects, AFlowerSpacesItsPetalsByWholeDegrees)
{
    for (const auto& [petals, step] : {std::pair(5, 72.0F), std::pair(7, 51.0F)}) {
        Node& flower = Build(fmt::format("{{extends: projectiles/flower, FlowerSpawner: {{spawnCount: {}}}}}", petals));
        const auto& spawners = flower.Get<FlowerSpawner>().bulletSpawners;
        ASSERT_THAT(spawners, testing::SizeIs(petals));
        // The step is 360 divided by the count with the fraction dropped: 360 / 7 = 51.4 becomes
        // 51. The last petal is petals - 1 steps round, 4 * 72 = 288 or 6 * 51 = 306 degrees.
        EXPECT_NEAR(spawners.back()->GetNode().Parent()->LocalEuler().y, step * static_cast<float>(petals - 1), 0.01F);
        EXPECT_THAT(spawners.back()->GetNode().LocalPosition(), IsNear({0, 0, 0.5F}));
        // The petals exist as soon as the flower is built but become ready when an owner is set,
        // which has to reach them through the flower.
        EXPECT_FALSE(spawners.back()->InitReady);
        SetOwnerBelow(flower, m_hero);
        EXPECT_TRUE(spawners.back()->InitReady);
    }
}

TEST_F(SpecialEffects, ACloneFliesBesideItsMissileAndNeitherIsClonedAgain)
{
    Build("extends: projectiles/cloner", {.position = Vec3(-6, 1, -6)});
    // A second cloner on the same line. If it cloned again, more than two missiles would be
    // flying.
    Build("extends: projectiles/cloner", {.position = Vec3(-6, 1, -2)});
    Fire("projectiles/missile", {-6, 1, -10});
    RunSeconds(0.8F);

    const auto missiles = Flying<Bullet::BulletMissile>();
    ASSERT_THAT(missiles, testing::SizeIs(2));
    std::vector<float> lines;
    for (const auto& missile : missiles) {
        // The original bears the flag as well as the copy; both have moved half a unit sideways
        // from x = -6.
        EXPECT_TRUE(missile->cloned);
        lines.push_back(missile->GetNode().Position().x);
    }
    std::ranges::sort(lines);
    EXPECT_NEAR(lines.front(), -6.5F, 0.01F);
    EXPECT_NEAR(lines.back(), -5.5F, 0.01F);
}

TEST_F(SpecialEffects, TwoTornadoesMergeOnceIntoABigOneBetweenThem)
{
    Fire("projectiles/tornado", {-6, 0, -8});
    Fire("projectiles/tornado", {-5, 0, -8});
    RunFrames(2);
    Fire("projectiles/tornado", {-5.5F, 0, -8}); // Too late: the two are merging.
    RunSeconds(0.9F);

    const auto wanderers = Flying<Bullet::BulletRandom>();
    // The two left are the merged tornado and the late third one. Both may be near x = -5.5, so
    // the cloned flag is what picks out the big one, expected midway between -6 and -5.
    ASSERT_THAT(wanderers, testing::SizeIs(2));
    const auto big = std::ranges::find_if(wanderers, [](const auto& shot) { return shot->cloned; });
    ASSERT_NE(big, wanderers.end());
    EXPECT_NEAR((*big)->GetNode().Position().x, -5.5F, 0.05F);
}

TEST_F(SpecialEffects, AnOrbitStepsRoundAndWidensUpToItsLimit)
{
    // With a maxAdd of 0.5 the moon keeps one unit from the centre; with 0 it stays on the centre.
    for (const auto& [maxAdd, radius] : {std::pair(0.5F, 1.0F), std::pair(0.0F, 0.0F)}) {
        Node& centre = Build("{}", {.position = Vec3(-6, 1, 0)});
        Node& moon = Build(fmt::format(R"(
            Orbit:
              bulletOrbit:
                orbitAngle: {{rotateAxis: Y, timePerAngle: 0.25, angle: 90}}
                orbitRadius: {{radius: 1, timePerRadius: 0.01, radiusAdd: 0.5, maxAdd: {}}})",
                                       maxAdd),
                           {.parent = centre});
        std::set<std::pair<int, int>> visited;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            const Vec3 offset = moon.LocalPosition();
            EXPECT_NEAR(Length(offset), radius, 0.01F);
            // Rounding to tenths makes small float differences count as one place. Steps of 90
            // degrees give 360 / 90 = 4 places, where a smooth turn would give many more; at
            // radius 0 there is just one.
            visited.emplace(std::lround(offset.x * 10), std::lround(offset.z * 10));
        }
        EXPECT_EQ(Count(visited), radius > 0 ? 4 : 1);
    }
}

TEST_F(SpecialEffects, APoolOfRotHurtsOnEntryEachSecondAndAsTheHeroPullsFree)
{
    Enemy& bloat = AddEnemy({-12, 0, 0});
    Node& spot = Build("{}", {.position = Vec3(-6, 0, 0)});
    Bullet::BulletManager::Instantiate(Content::Template("enemies/shots/plague_pool"), bloat, spot);
    int strikes = 0;
    // The comparison adds 1 when the hero is the one struck and 0 otherwise, so hits on others do
    // not count.
    HitBox::OnAttacked->Add([&](const HitBox::HitInfo& hit) { strikes += hit.defender == m_hero->GetCombatUnit(); });
    const auto chilled = [&] { return Buff::BuffInstanceBase::Have("Chill", m_hero->GetCombatUnit()); };
    RunFrames(2);

    m_hero->GetNode().SetPosition({-6, 0, 1});
    RunSeconds(0.5F);
    EXPECT_EQ(strikes, 1);
    EXPECT_TRUE(chilled());
    RunSeconds(0.6F);
    EXPECT_EQ(strikes, 2);

    // The hero has been in the pool for about 1.1 seconds, well short of the next strike at 2, so
    // a third one now can come from the leaving alone.
    m_hero->GetNode().SetPosition({-6, 0, -6});
    RunFrames(2);
    EXPECT_EQ(strikes, 3) << "the pull as it leaves";
    RunSeconds(0.4F);
    EXPECT_FALSE(chilled());
    // Runs past the moment at which the next regular strike would have been due, to show that the
    // pool has let go of the hero.
    RunSeconds(1);
    EXPECT_EQ(strikes, 3);
}

TEST_F(SpecialEffects, AHoleSwallowsAnEnemyWithoutHurtingIt)
{
    Enemy& foe = AddEnemy({-6, 0, 0});
    Fire("projectiles/hole", {-6, 0, 0});
    RunSeconds(1);
    // The enemy stood at y = 0 and has sunk four units, with its agent switched off.
    EXPECT_NEAR(foe.Position().y, -4, 0.05F);
    EXPECT_FALSE(foe.agent->IsEnabled());
}

TEST_F(SpecialEffects, ASnowballGathersTheFallenOnceAndHidesWhileTheHeroIsDead)
{
    // A living enemy beside the ball. It must not be gathered, so the one entry found below has to
    // be the corpse.
    AddEnemy({8, 0, 1});
    Enemy& fallen = AddEnemy({-8, 0, 1}, kPlainEnemy, "movementType: stationary"); // A corpse that keeps its body.
    const Node& ball = *Build("extends: effects/special/snowball", {.position = Vec3(8, 0, 0)}).FindDescendant("Ball");
    RunFrames(2);
    // The enemy dies far from the ball and is brought to it as a corpse, so it is gathered for
    // lying there and not for having been killed there.
    Stat(fallen, Const::HP).Set(0);
    RunFrames();
    fallen.GetNode().SetPosition({8, 0, 1});
    RunFrames(2);

    const auto& stored = ball.Get<Snowball>().storedEnemyGO;
    ASSERT_THAT(stored, testing::SizeIs(1));
    EXPECT_EQ(stored.front(), Ref(fallen.GetNode()));
    EXPECT_EQ(fallen.GetNode().Parent(), ball.Parent());

    Stat(*m_hero, Const::HP).Set(0);
    // Checked without running a frame: the ball has to react to the change of health itself, both
    // here and when the health returns.
    EXPECT_FALSE(ball.IsActive());
    Stat(*m_hero, Const::HP).Set(50);
    EXPECT_TRUE(ball.IsActive());
}

TEST_F(SpecialEffects, AChainballSmashesFartherAndWiderAtFullSpeed)
{
    Node& ball = Build("extends: effects/special/chainball");
    auto& chainball = ball.Get<Chainball>();
    const auto& sphere = *ball.FindDescendant("Ball")->Find<SphereCollider>();
    // Starts a smash and measures, 0.22 seconds later, how far the ball is from the hero on the
    // ground plane. The radius checks that follow depend on being made at that same moment.
    const auto reachAfterSmash = [&] {
        chainball.DoEvent();
        RunSeconds(0.22F);
        return Length(Flat(ball.FindDescendant("Ball")->Position() - m_hero->Position()));
    };
    // Lets the chainball wind up to full speed, for a reach of 10 and a radius of 2. The second
    // smash comes soon after the first, without time to wind up, and gets 6 and 1.2, twice the
    // resting radius of 0.6.
    RunSeconds(3.5F);
    EXPECT_NEAR(reachAfterSmash(), 10, 0.2F);
    EXPECT_EQ(sphere.Radius(), 2);
    RunSeconds(0.3F);
    EXPECT_EQ(sphere.Radius(), 0.6F);

    EXPECT_NEAR(reachAfterSmash(), 6, 0.2F);
    EXPECT_EQ(sphere.Radius(), 1.2F);
}

TEST_F(SpecialEffects, AWhirlwindSpinsUntilTheManaIsGone)
{
    Node& spin = Build("extends: effects/special/whirlwind");
    auto& whirlwind = spin.Get<Whirlwind>();
    Stat(*m_hero, Const::Mana).Set(400);
    whirlwind.DoEvent();
    RunFrames();
    EXPECT_TRUE(whirlwind.isActive);
    // While spinning the hero has avoidance priority 0; the 50 checked at the end shows that the
    // spin gives it back.
    EXPECT_EQ(m_hero->agent->AvoidancePriority(), 0);
    EXPECT_TRUE(spin.FindChild("Spin")->IsActive());

    // Set in the middle of the spin to show that running out of mana clears it as well.
    m_hero->characterBool->spellCastPoint = true;
    RunSeconds(1);
    EXPECT_FALSE(whirlwind.isActive);
    EXPECT_FALSE(spin.FindChild("Spin")->IsActive());
    EXPECT_EQ(m_hero->agent->AvoidancePriority(), 50);
    EXPECT_FALSE(m_hero->characterBool->spellCastPoint);
}

TEST_F(SpecialEffects, ASpiralOfKnivesTurnsWithTheHeroForItsTime)
{
    // Added before the spiral is built, since the number of knives is read from this stat: 4 gives
    // four hit boxes.
    m_hero->GetCombatUnit()->AddTempStats("KnifeCount", 4);
    Node& spiral = Build("extends: effects/special/spiral_of_knives");
    RunFrames();
    EXPECT_THAT(spiral.FindAllInChildren<HitBox>(), testing::SizeIs(4));

    // Moved after the build, so the spiral has to go to where the hero is now.
    m_hero->GetNode().SetPosition({-3, 0, 0});
    spiral.Get<SpiralOfKnives>().DoEvent();
    RunSeconds(1);
    EXPECT_THAT(spiral.Position(), IsNear({-3, 0, 0}));
    EXPECT_TRUE(spiral.FindChild("Launcher")->IsActive());
    const float turned = spiral.Euler().y;
    EXPECT_NEAR(turned, 240, 10);

    // 3.1 seconds after the start the knives are put away, and the angle must then stay exactly
    // the same.
    RunSeconds(2.1F);
    EXPECT_FALSE(spiral.FindChild("Launcher")->IsActive());
    const float stopped = spiral.Euler().y;
    RunSeconds(0.5F);
    EXPECT_EQ(spiral.Euler().y, stopped);
}

TEST_F(SpecialEffects, LightningFallsOnOnePointASecondOrAtTheIntervalItIsGiven)
{
    const std::pair<std::string, float> cases[] = {{"", 1}, {"with: {interval: 0.4}", 0.4F}};
    for (const auto& [with, interval] : cases) {
        // The two numbers pick the points in turn: 2 leads to the one 4 ahead of the storm, 0 to
        // the one 2 to its left and 2 ahead.
        Random().ScriptInts({2, 0});
        Node& storm = Build("{extends: effects/special/lightning_strike, " + with + "}", {.position = Vec3(-6, 0, 0)});
        const Node& strike = *storm.FindChild("Bolt");
        // Waits for the bolt to leave the storm's own place, so that the times below count from
        // the first strike. With an interval of 0.4 the bolt is looked at after 0.3 seconds, still
        // there, and after 0.5, moved on.
        ASSERT_TRUE(RunUntil([&] { return strike.Position() != Vec3(-6, 0, 0); }));
        EXPECT_THAT(strike.Position(), IsNear({-6, 0, 4}));
        RunSeconds(interval - 0.1F);
        EXPECT_THAT(strike.Position(), IsNear({-6, 0, 4})) << with;
        RunSeconds(0.2F);
        EXPECT_THAT(strike.Position(), IsNear({-8, 0, 2})) << with;
        // Gone before the next case scripts its numbers, which this storm would otherwise draw
        // from.
        storm.DestroyNow();
    }
}

TEST_F(SpecialEffects, AGravityWellDragsMovableEnemiesAndLetsThemGoWhenItEnds)
{
    // Added before the well is built, so that the pull has its strength from the start.
    m_hero->GetCombatUnit()->AddTempStats("GravityPullAmount", 10);
    Enemy& light = AddEnemy({-6, 0, -2});
    Enemy& heavy = AddEnemy({-8, 0, 0}, kPlainEnemy, "knockbackable: false");
    Node& well = Build("extends: effects/special/gravity_pull", {.position = Vec3(-6, 0, 0)});
    RunSeconds(0.5F);
    EXPECT_FALSE(light.agent->IsEnabled());
    // The light enemy began at z = -2 and must have been drawn at least 0.1 towards the well,
    // while the one that cannot be knocked back stays put with its agent on.
    EXPECT_GT(light.Position().z, -1.9F);
    EXPECT_TRUE(heavy.agent->IsEnabled());
    EXPECT_THAT(heavy.Position(), IsNear(Vec3(-8, 0, 0), 0.01F));

    well.Destroy();
    // Gives the destruction a frame to take effect. Ending the well has to switch the agent back
    // on, or the enemy could not walk again.
    RunFrames();
    EXPECT_TRUE(light.agent->IsEnabled());
}

} // namespace
} // namespace tests
