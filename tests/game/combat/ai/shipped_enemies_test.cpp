/*
 * Runs the enemies as the game ships them, from their own YAML, trees and animations, against a
 * hero who stands still or is warped about. A test usually waits for an animator state or a shown
 * warning, then watches health, distance or stats for a limited time. The waits are polled and end
 * as soon as their condition holds, so a time given is an upper limit and not a duration. Summoned
 * enemies come from the "Enemies" resource set, which the fixture loads first, and are found
 * through the DungeonManager's list.
 */
#include "engine/locale/locale.h"
#include "engine/physics/collider.h"
#include "game/combat/ai/summon_enemy_with_animation.h"
#include "game/combat/characters/elites.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/combat/projectiles/bullet_missile.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "tests/game/combat/ai/enemies_test.h"

namespace {

using namespace engine;
namespace Resources = ProjectZK::GameResource::GameResourceManager;

/// The fixture's own rows, and those of the kinds below that need a shield or stand still.
constexpr const char* kShippedRows = R"([
    {"ID": 1, "HP": 1000, "Attack": 10, "MovementSpeed": 150},
    {"ID": 100, "Camp": 1},
    {"ID": 101, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 102, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 103, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 120, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 121, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 122, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 0, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 123, "HP": 50, "Shield": "60%", "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 124, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 125, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 126, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 127, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 128, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 129, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
    {"ID": 130, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200}])";

class ShippedEnemiesTest : public tests::EnemiesTest {
protected:
    ShippedEnemiesTest() : EnemiesTest(kShippedRows)
    {
        // The generator has to be in place before an enemy is summoned, and so does the resource
        // set. Loading ends in a callback, so frames are run until it has come.
        const Node& generator = Build(R"(
            DungeonGenerator: {}
            LayoutGenerator: {}
            LayoutGrid: {}
            LayoutSpawner: {}
            children: {DungeonEnemy: {}})");
        DungeonManager::instance->dungeonGenerator = generator.Get<DungeonGenerator>();
        bool loaded = false;
        Resources::Init("Enemies", [&loaded] { loaded = true; });
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }));
    }

    Enemy& Attacker(const std::string& name, const Vec3& position)
    {
        return Alert(Place("extends: enemies/" + name, position));
    }

    // True as soon as the state is entered, also if the enemy is in it already. To see a second
    // attack, wait for "Default" in between.
    static bool Reaches(const Enemy& enemy, const char* state)
    {
        return RunUntil([&] { return enemy.animator->IsInState(state); });
    }

    // The health is noted at the moment of the call, so harm done earlier does not count. False
    // means that the full time passed without a loss.
    bool HeroGetsHurt(float seconds)
    {
        return RunUntil([this, before = HeroHealth()] { return HeroHealth() < before; }, seconds);
    }

    /// Seconds of game time after which the first use of every cooldown is ready.
    static constexpr float kCooldowns = 9.5F;

    // Holds the enemies a test places as well as those summoned, so a size of 3 beside a boss
    // means two minions.
    static const DungeonManager::Enemies& Living() { return DungeonManager::instance->enemies; }
};

TEST_F(ShippedEnemiesTest, EachHurtsAHeroWhoStandsStillAndMissesOneWhoStepsAside)
{
    for (const auto& [name, state] : {std::pair{"bone_grunt", "Attack"},
                                      {"grave_acolyte", "Attack"},
                                      {"crypt_warden", "Attack"},
                                      {"crypt_warden", "Volley"}}) {
        SCOPED_TRACE(fmt::format("{} {}", name, state));
        // 7 m from the enemy set down next, inside the 8 m at which it wakes.
        m_hero->agent->Warp({0, 0, -5});
        Enemy& enemy = Attacker(name, {0, 0, -12});
        ASSERT_TRUE(Reaches(enemy, state));
        EXPECT_TRUE(HeroGetsHurt(2));

        // Lets the first attack play out. Waiting for "Default" and then for the state again makes
        // sure that the hero steps aside from a new blow and not from the end of the old one.
        RunSeconds(0.5F);
        ASSERT_TRUE(Reaches(enemy, "Default"));
        ASSERT_TRUE(Reaches(enemy, state));
        // Puts the hero 2 m behind the enemy once the attack has begun. An enemy that kept turning
        // or aiming during the blow would still hit.
        m_hero->agent->Warp(enemy.Position() - enemy.GetNode().Forward() * 2.0F);
        EXPECT_FALSE(HeroGetsHurt(1));

        // Ends this enemy and leaves time for its death and its projectiles, so that they cannot
        // hurt the hero in the next round.
        Stat(enemy, Const::HP).Set(0);
        RunSeconds(7);
    }
}

TEST_F(ShippedEnemiesTest, AStaggerCutsTheBlowAndItsWarningShort)
{
    const Enemy& grunt = Attacker("bone_grunt", {3, 0, 0});
    const Ref<Node> warning = grunt.GetNode().FindDescendant("Warning");
    // The warning shows before the blow lands, so the stagger comes in time to prevent it.
    ASSERT_TRUE(RunUntil([&] { return warning->IsActive(); }));
    grunt.animator->SetTrigger("Hit");
    RunSeconds(0.3F);
    EXPECT_FALSE(warning->IsActive());
    // Hiding the warning is not enough: the blow that belongs to it has to be called off as well.
    EXPECT_FALSE(HeroGetsHurt(0.6F));
}

TEST_F(ShippedEnemiesTest, ACasterBacksAway)
{
    const Enemy& acolyte = Attacker("grave_acolyte", {2, 0, 0});
    // It starts 2 m away, so it has to open the distance by itself.
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(acolyte) > 4.5F; }, 12));
}

TEST_F(ShippedEnemiesTest, AWoundedBossRaisesMinionsThatAreWorthNothing)
{
    const Enemy& warden = Attacker("crypt_warden", {0, 0, -7});
    // 10 of the 50 health that the rows give is low enough to make it summon.
    Stat(warden, Const::HP).Set(10);
    ASSERT_TRUE(RunUntil([] { return Living().size() == 3; }));
    const Ref<Enemy> minion = Living().back();
    // A minion starts below the ground with its tree off and rises from there. Later it has to be
    // alert and on the navigation mesh, or it could not walk.
    EXPECT_LT(minion->Position().y, 0);
    EXPECT_FALSE(minion->behaviorTree->IsEnabled());
    // Neither loot nor experience, so letting the boss raise more brings the player no gain.
    EXPECT_FALSE(minion->canDrop || minion->canAddExp);

    ASSERT_TRUE(RunUntil([&] { return minion->status == Status::alert; }, 2));
    EXPECT_TRUE(minion->agent->IsOnMesh());
}

TEST_F(ShippedEnemiesTest, ASummonLeavesTheDeadDeadAndLapsesWithItsSet)
{
    auto& summon = *Build("extends: enemies/base/parts/grave").FindInChildren<SummonEnemyWithAnimation>();
    summon.DoEvent();
    ASSERT_TRUE(RunUntil([] { return !Living().empty(); }));
    const Ref<Enemy> rising = Living().front();
    // Dies while it is still rising. The end of the rise, which otherwise makes an enemy alert,
    // may not bring it back.
    Stat(*rising, Const::HP).Set(0);
    RunSeconds(1.5F);
    EXPECT_EQ(rising->status, Status::dead);

    // Asks for another enemy and unloads its set before it appears. The request has to lapse, and
    // the empty list shows that the dead one is gone from it too.
    summon.DoEvent();
    Resources::Unload("Enemies");
    RunSeconds(2);
    EXPECT_TRUE(Living().empty());
}

TEST_F(ShippedEnemiesTest, EachKindOfEliteDoesItsHarm)
{
    // Sets an elite of the given kind down 1.5 m from the hero. The elites stay idle, so the harm
    // comes from the elite's extra and not from an ordinary attack.
    const auto elite = [this](int kind) -> Enemy& {
        Enemy& enemy = Place("extends: enemies/bone_grunt", {0, 0, -1.5F});
        enemy.isElite = true;
        enemy.eliteModiferManager->SetToEliteModel(kind);
        return enemy;
    };
    Stat(elite(0), Const::HP).Set(0);
    // Kind 0 strikes after its death with a delay: not in the first second, but in the one after
    // it.
    EXPECT_FALSE(HeroGetsHurt(1));
    EXPECT_TRUE(HeroGetsHurt(1));

    Enemy& hexing = elite(1);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<ProjectVQ::Bullet::BulletBase>().size() >= 6; }, 5));
    // Has to be gone before the next check, which counts the living.
    Stat(hexing, Const::HP).Set(0);

    // Kind 2 leaves two enemies behind when it dies.
    Stat(elite(2), Const::HP).Set(0);
    EXPECT_TRUE(RunUntil([] { return Living().size() == 2; }, 2));
}

TEST_F(ShippedEnemiesTest, EachOrdinaryKindHurtsAHeroWhoStandsStill)
{
    // The first use of a cooldown is counted in game time and not from the enemy's arrival, so
    // waiting before it is placed is enough.
    RunSeconds(kCooldowns);
    // The ghoul appears twice, once for each of its attacks. One hero lives through the whole
    // list, with 1000 health against the 10 attack of the rows.
    for (const auto& [name, state] : {std::pair{"barrow_ghoul", "Charge"},
                                      {"barrow_ghoul", "Attack"},
                                      {"gloom_wraith", "Attack"},
                                      {"bone_totem", "Attack"},
                                      {"tomb_shieldbearer", "Attack"},
                                      {"grave_mender", "Attack"},
                                      {"grave_robber", "Attack"},
                                      {"plague_bloat", "Attack"},
                                      {"bone_dervish", "Spin"},
                                      {"rime_shade", "Attack"},
                                      {"bone_imp", "Attack"}}) {
        SCOPED_TRACE(fmt::format("{} {}", name, state));
        m_hero->agent->Warp({0, 0, -5});
        Enemy& enemy = Attacker(name, {0, 0, -12});
        ASSERT_TRUE(Reaches(enemy, state));
        EXPECT_TRUE(HeroGetsHurt(2.5F));

        Stat(enemy, Const::HP).Set(0);
        RunSeconds(7);
    }
}

TEST_F(ShippedEnemiesTest, AGhoulChargesFarAlongItsLaneAndPassesAHeroWhoStepsAside)
{
    RunSeconds(kCooldowns);
    const Enemy& ghoul = Attacker("barrow_ghoul", {0, 0, -7});
    const Ref<Node> lane = ghoul.GetNode().FindDescendant("Lane");
    // The lane is shown before the charge starts and has to be gone again once the ghoul has run
    // past.
    ASSERT_TRUE(RunUntil([&] { return lane->IsActive(); }));
    ASSERT_TRUE(Reaches(ghoul, "Charge"));
    // Taken when the charge begins, so that the distance below measures the charge alone and not
    // the walk before it.
    const Vec3 start = ghoul.Position();
    // A step of 3 m to the side of the ghoul's course. It has to run on straight, more than 4 m in
    // 0.7 s, and not follow.
    m_hero->agent->Warp(m_hero->Position() + ghoul.GetNode().Right() * 3.0F);
    EXPECT_FALSE(HeroGetsHurt(0.7F));
    EXPECT_GT(Distance(ghoul.Position(), start), 4.0F);
    EXPECT_FALSE(lane->IsActive());
}

TEST_F(ShippedEnemiesTest, ATotemNeverLeavesItsPlace)
{
    const Enemy& totem = Attacker("bone_totem", {0, 0, -4});
    ASSERT_TRUE(Reaches(totem, "Attack"));
    // Moves the target, which gives the totem a reason to follow, then leaves it 4 s to do so.
    m_hero->agent->Warp({6, 0, -2});
    RunSeconds(4);
    EXPECT_LT(Distance(totem.Position(), Vec3(0, 0, -4)), 0.01F);
}

TEST_F(ShippedEnemiesTest, AShieldbearerDropsItsBrokenShieldAndStaysUnshielded)
{
    Enemy& bearer = Attacker("tomb_shieldbearer", {0, 0, -4});
    ASSERT_GT(bearer.GetValueFromCombatUnit(Const::Shield), 0);
    const Ref<Node> shield = bearer.GetNode().FindDescendant("OffHand");
    ASSERT_TRUE(shield->IsActive());

    // Noted while the shield is whole, as the starting point for both comparisons below.
    const int calm = bearer.agent->AvoidancePriority();

    // Setting the stat to 0 stands for the blow that breaks the shield. A moment later the flag,
    // the shield's node and the avoidance priority must all have followed.
    Stat(bearer, Const::Shield).Set(0);
    RunSeconds(0.1F);
    EXPECT_FALSE(bearer.isShielded);
    EXPECT_FALSE(shield->IsActive());
    // A lower number means a higher priority, so agents with a larger one steer around it.
    EXPECT_EQ(bearer.agent->AvoidancePriority(), calm - 40) << "the others now give way to it";
    EXPECT_TRUE(Reaches(bearer, "Attack"));

    Stat(bearer, Const::HP).Set(0);
    RunSeconds(0.1F);
    // Death takes the change of priority back.
    EXPECT_EQ(bearer.agent->AvoidancePriority(), calm);
}

TEST_F(ShippedEnemiesTest, ACallerRaisesGruntsWorthNothingAndEscapesAHeroWhoComesClose)
{
    RunSeconds(kCooldowns);
    const Enemy& caller = Attacker("bone_caller", {0, 0, -6});
    // The caller and two grunts.
    ASSERT_TRUE(RunUntil([] { return Living().size() == 3; }, 3));
    EXPECT_EQ(Living().back()->dataSourceID, 101);
    EXPECT_FALSE(Living().back()->canDrop || Living().back()->canAddExp);

    m_hero->agent->Warp(caller.Position() + Vec3(1.5F, 0, 0));
    // The hero stands 1.5 m away, and the caller has to get beyond 3.5 m.
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(caller) > 3.5F; }, 8));
}

TEST_F(ShippedEnemiesTest, AMenderRaisesAFallenGrunt)
{
    // About 6 m from the mender, so the mender has to walk to the body before it can raise it.
    Enemy& grunt = Attacker("bone_grunt", {-3, 0, -8});
    const Enemy& mender = Attacker("grave_mender", {3, 0, -9});
    Stat(grunt, Const::HP).Set(0);
    // The mender can raise the grunt only once it counts as dead, so this is waited for before
    // looking for "Mend".
    ASSERT_TRUE(RunUntil([&] { return grunt.status == Status::dead; }));
    ASSERT_TRUE(Reaches(mender, "Mend"));
    EXPECT_LT(Distance(mender.Position(), grunt.Position()), 2) << "it stands over the fallen";
    // The same object wakes again, and its health has to be restored with it.
    EXPECT_TRUE(RunUntil([&] { return grunt.status == Status::alert; }, 3));
    EXPECT_GT(grunt.GetValueFromCombatUnit(Const::HP), 0);
}

TEST_F(ShippedEnemiesTest, ARobbersSickleComesBackToItsHand)
{
    RunSeconds(kCooldowns);
    m_hero->agent->Warp({0, 0, -4});
    const Enemy& robber = Attacker("grave_robber", {0, 0, -11});
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<ProjectVQ::Bullet::BulletBoomerang>().empty(); }, 8));
    // Takes the hero out of the sickle's path, so that its way out and back does not depend on a
    // hit.
    m_hero->agent->Warp({8, 0, -4});
    const Ref<ProjectVQ::Bullet::BulletBoomerang> sickle =
        Scenes::FindAll<ProjectVQ::Bullet::BulletBoomerang>().front();
    float farthest = 0;
    const bool isBack = RunUntil(
        [&] {
            const float distance = Length(Flat(sickle->GetNode().Position() - robber.Position()));
            farthest = std::max(farthest, distance);
            // The sickle starts at the hand, so being near it proves nothing at first. It has to
            // have been more than 5 m away before a distance under 0.5 m counts as a return.
            // Height is left out, as the hand is above the robber's own position.
            return farthest > 5 && distance < 0.5F;
        },
        4);
    EXPECT_TRUE(isBack) << "it went " << farthest << " m";
}

TEST_F(ShippedEnemiesTest, ARobberRunsFromAHeroWhoClosesIn)
{
    const Enemy& robber = Attacker("grave_robber", {0, 0, -2});
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(robber) > 4.5F; }, 6));
    // Closes in a second time, to show that running away is not done just once.
    m_hero->agent->Warp(robber.Position() + Vec3(0, 0, 1.5F));
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(robber) > 4.5F; }, 6));
}

TEST_F(ShippedEnemiesTest, ABloatBurstsIntoAPoolThatHurtsAndSlowsUntilLeftAndHurtsOnLeaving)
{
    Enemy& bloat = Place("extends: enemies/plague_bloat", {0, 0, -1});
    // Noted before the burst, so that the slowing can be told and the exact pace expected back
    // afterwards.
    const int pace = m_hero->GetValueFromCombatUnit(Const::MovementSpeed);
    Stat(bloat, Const::HP).Set(0);
    EXPECT_TRUE(HeroGetsHurt(3));
    EXPECT_TRUE(RunUntil([&] { return m_hero->GetValueFromCombatUnit(Const::MovementSpeed) < pace; }, 1));

    const int beforeLeaving = HeroHealth();
    // Leaves the pool, which costs health once more. After that the pace is back and the harm has
    // to stop, so nothing of the pool may cling to the hero.
    m_hero->agent->Warp({0, 0, -8});
    RunSeconds(1);
    EXPECT_LT(HeroHealth(), beforeLeaving);
    EXPECT_EQ(m_hero->GetValueFromCombatUnit(Const::MovementSpeed), pace);
    EXPECT_FALSE(HeroGetsHurt(1.5F));

    // One who stays in the pool is free once it has dried up.
    Stat(Place("extends: enemies/plague_bloat", {0, 0, -9}), Const::HP).Set(0);
    ASSERT_TRUE(RunUntil([&] { return m_hero->GetValueFromCombatUnit(Const::MovementSpeed) < pace; }, 3));
    // The hero has not moved, so the pace can return only by the pool's end.
    EXPECT_TRUE(RunUntil([&] { return m_hero->GetValueFromCombatUnit(Const::MovementSpeed) == pace; }, 7));
}

TEST_F(ShippedEnemiesTest, ADervishIsHardToHurtOnlyWhileItSpins)
{
    RunSeconds(kCooldowns);
    const Enemy& dervish = Attacker("bone_dervish", {0, 0, -4});
    const int defense = dervish.GetValueFromCombatUnit(Const::Defense);
    ASSERT_TRUE(Reaches(dervish, "Spin"));
    // Gives the spin time to raise the defense and to carry the dervish up to the hero.
    RunSeconds(0.5F);
    EXPECT_GT(dervish.GetValueFromCombatUnit(Const::Defense), defense);
    EXPECT_LT(DistanceToHero(dervish), 2.5F);
    ASSERT_TRUE(Reaches(dervish, "Dizzy"));
    // Back to the exact value from before, so repeated spins cannot add up.
    EXPECT_EQ(dervish.GetValueFromCombatUnit(Const::Defense), defense);
}

TEST_F(ShippedEnemiesTest, AShadesWindFreezesTheHeroForAMoment)
{
    RunSeconds(kCooldowns);
    const Enemy& shade = Attacker("rime_shade", {0, 0, -4});
    ASSERT_TRUE(RunUntil([this] { return m_hero->characterBool->isFrozen; }, 5));
    EXPECT_TRUE(RunUntil([this] { return !m_hero->characterBool->isFrozen; }, 1.5F));
    // The wind reaches the hero from a distance; the shade does not come close for it.
    EXPECT_GT(DistanceToHero(shade), 2.5F);
}

TEST_F(ShippedEnemiesTest, AnImpSwellsOnceWhenBadlyHurtAndShrinksBackAsItFalls)
{
    Enemy& imp = Attacker("bone_imp", {0, 0, -6});
    const Ref<Node> figure = imp.GetNode().FindDescendant("Figure");
    const float slim = imp.bodyCollider->Radius();
    const float small = figure->LocalScale().x;

    // Takes the imp down to a third of its health, which sets off the swelling.
    Stat(imp, Const::HP).Set(Stat(imp, Const::HP).Value() / 3);
    ASSERT_TRUE(Reaches(imp, "Swell"));
    ASSERT_TRUE(Reaches(imp, "Default"));
    EXPECT_FLOAT_EQ(imp.bodyCollider->Radius(), slim + 0.05F);
    // The agent has to grow with the collider, or others would walk into the larger body.
    EXPECT_FLOAT_EQ(imp.agent->Radius(), slim + 0.05F);
    EXPECT_GT(figure->LocalScale().x, small * 1.4F);
    // The health is still low, so nothing but a memory of the first time keeps it from swelling
    // again.
    EXPECT_FALSE(RunUntil([&] { return imp.animator->IsInState("Swell"); }, 3)) << "it swells only once";

    Stat(imp, Const::HP).Set(0);
    RunSeconds(0.1F);
    // Death undoes the growth of the collider.
    EXPECT_FLOAT_EQ(imp.bodyCollider->Radius(), slim);
}

TEST_F(ShippedEnemiesTest, EveryOrdinaryKindHasANameAndADescriptionInEveryLanguage)
{
    for (const Locale::Language& language : Locale::Languages()) {
        ASSERT_TRUE(Locale::SetLanguage(language.code));
        for (const char* kind : {"BarrowGhoul", "GloomWraith", "BoneTotem", "TombShieldbearer", "BoneCaller",
                                 "GraveMender", "GraveRobber", "PlagueBloat", "BoneDervish", "RimeShade", "BoneImp"}) {
            // For example, "BarrowGhoul" needs the entries "Enemy_BarrowGhoul" and
            // "Enemy_BarrowGhoul_Description". A new kind has to be added to the list above to be
            // checked.
            const std::string name = fmt::format("Enemy_{}", kind);
            EXPECT_TRUE(Locale::Find(name)) << language.code << ": " << name;
            EXPECT_TRUE(Locale::Find(name + "_Description")) << language.code << ": " << name;
        }
    }
}

} // namespace
