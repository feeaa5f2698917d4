/*
 * Tests how shots fly: whom they hit, what ends them, which path they take and how a pooled copy
 * starts its next flight. Fire turns a snippet of YAML into a template and shoots it from the
 * muzzle with the archer as owner. A test then waits for the shot's died flag through
 * SecondsUntilEnd, or runs a fixed time, and compares position, duration or health with worked-out
 * figures. Ended shots are still read through their references, and firing the same text again
 * after a return to the pool is expected to yield the same object.
 */
#include "game/combat/projectiles/bullet_manager.h"
#include "game/combat/projectiles/bullet_missile.h"
#include "game/core/resources/pooling_manager.h"
#include "tests/game/combat/arena_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ::Bullet;
using tests::IsNear;

class Projectiles : public tests::ArenaTest {
protected:
    /// From a metre above the origin, along +Z. The same text is the same template.
    BulletBase& Fire(const std::string& yaml)
    {
        // Hashing the text gives a repeated snippet the path it had before. The tests that expect
        // a pooled copy back depend on this.
        const std::string path = fmt::format("shot{}", std::hash<std::string>()(yaml));
        if (!Content::Has(path)) {
            Content::AddFile(path + ".yaml", yaml);
        }
        return BulletManager::Instantiate(Content::Template(path), archer, muzzle).Get<BulletBase>();
    }

    /// Also calls `watch` in every frame of the flight.
    static float SecondsUntilEnd(const BulletBase& shot, const std::function<void(Vec3)>& watch = [](Vec3) {})
    {
        const double start = Time::Now();
        // The watcher runs before the flag is tested, so it also sees the position at which the
        // shot ends. A shot that outlasts RunUntil's limit fails here, but the elapsed time is
        // still returned because EXPECT does not stop the test.
        EXPECT_TRUE(RunUntil([&] {
            watch(shot.GetNode().Position());
            return shot.died;
        }));
        return static_cast<float>(Time::Now() - start);
    }

    static constexpr float kFrames = 0.08F; ///< What steps and frames add to a flight.
    static constexpr char kBolt[] = "extends: projectiles/missile";

    Character& archer = Friend();
    Node& muzzle = Build("position: [0, 1, 0]");
};

TEST_F(Projectiles, ABoltPassesFriendsAndEndsOnTheFirstFoeOrWall)
{
    const Character& ally = Friend({0, 0, 2});
    const Character& near = Foe({0, 0, 5});
    const Character& far = Foe({0, 0, 8});
    SecondsUntilEnd(Fire(kBolt));
    // Gives a bolt that wrongly went on past the near foe time to reach the one at z = 8.
    RunSeconds(1);
    EXPECT_LT(Health(near), 1000);
    EXPECT_EQ(Health(ally) + Health(far), 2000);

    // The wall stands in front of the near foe at z = 5, so an end short of z = 3 can be put down
    // to the wall.
    Build("{layer: World, position: [0, 1, 3], BoxCollider: {}}");
    const BulletBase& blocked = Fire(kBolt);
    SecondsUntilEnd(blocked);
    EXPECT_LT(blocked.GetNode().Position().z, 3);
}

TEST_F(Projectiles, AShotWhoseOwnerAndTargetVanishHurtsNobody)
{
    const Character& bystander = Foe({0, 0, 4});
    archer.target = Foe({0, 0, 10});
    const BulletBase& homing = Fire("{extends: projectiles/missile, BulletMissile: {bulletTarget: Target}}");
    const BulletBase& bound = Fire("BulletBase: {endConditions: [characterDead]}");
    archer.target->GetNode().Destroy();
    archer.GetNode().Destroy();

    // Both shots are in the air during this wait, so the time measured for the homing one starts
    // when the bound one has ended.
    EXPECT_LT(SecondsUntilEnd(bound), 0.1F);
    EXPECT_GT(SecondsUntilEnd(homing), 1.5F);
    EXPECT_EQ(Health(bystander), 1000);
}

TEST_F(Projectiles, BulletTimeStretchesEachFlightOfAPooledCopyAlike)
{
    Grant(archer, Const::BulletTime, 50);
    for (const char* yaml :
         {"BulletBase: {endConditions: [lifeTime]}",
          "BulletBase: {endConditions: [{endConditionType: bulletData_LifeTime, endConditionString: Fire}]}"}) {
        const BulletBase& first = Fire(yaml);
        EXPECT_NEAR(SecondsUntilEnd(first), 1.5F, kFrames);
        // Leaves time for the ended shot to return to the pool, without which the next Fire could
        // not hand back the same object. If its second flight were stretched from the already
        // stretched time, it would last longer than 1.5 seconds.
        RunSeconds(2.1F);
        ASSERT_EQ(&Fire(yaml), &first);
        EXPECT_NEAR(SecondsUntilEnd(first), 1.5F, kFrames);
    }
}

TEST_F(Projectiles, AShotReturnedEarlyLeavesItsShooterAndIsNotTakenBackInItsNextFlight)
{
    const std::string yaml = "BulletBase: {}";
    BulletBase& shot = Fire(yaml);
    archer.myChildObjects.emplace_back(shot.GetNode());
    shot.DoEndBullet();
    // Ending the shot again and then forcing it back asks for several returns of one flight. They
    // must count as one, and none may be left to strike in the next flight.
    shot.DoEndBullet();
    shot.GetNode().Get<PoolingInstance>().ForceBackToPool();
    EXPECT_THAT(archer.myChildObjects, testing::IsEmpty());

    // Set by hand to show that a new flight clears what the last one left behind.
    shot.cloned = true;
    ASSERT_EQ(&Fire(yaml), &shot);
    RunSeconds(3);
    EXPECT_TRUE(shot.GetNode().IsActive());
    EXPECT_FALSE(shot.cloned);
}

TEST_F(Projectiles, APiercingShotRollsOnceForEachTouch)
{
    Grant(archer, "Pierce", 40);
    for (const float z : {2.0F, 4.0F, 6.0F}) {
        Foe({0, 0, z});
    }
    // Against a Pierce of 40, the roll of 40 passes the foe at z = 2 and the roll of 41 ends the
    // shot at the foe at z = 4, touched at about 3.7. If one touch rolled twice, both numbers
    // would be spent on the first foe and the shot would end near z = 1.7.
    Random().ScriptInts({40, 41});
    const BulletBase& shot = Fire(R"(
        SphereCollider: {radius: 0.1, isTrigger: true}
        BulletMissile: {speed: 10, endConditions: [{endConditionType: baseStats, endConditionString: Pierce}]})");
    SecondsUntilEnd(shot);
    EXPECT_NEAR(shot.GetNode().Position().z, 3.7F, 0.2F);
}

TEST_F(Projectiles, OnlyAHomingMissileFollowsItsTargetAndNoFasterThanItCanTurn)
{
    archer.target = Foe({0, 0, 10});
    const Node& straight = Fire("BulletMissile: {speed: 10, bulletTarget: TargetInitPosition}").GetNode();
    const Node& agile = Fire("BulletMissile: {speed: 10}").GetNode();
    const Node& heavy = Fire("BulletMissile: {speed: 10, trackAngle: 1}").GetNode();
    // Moved after all three have been fired, so a shot that still heads for z = 10 goes by the old
    // position and one that turns towards x = 10 goes by the new.
    archer.target->GetNode().SetPosition({10, 0, 0});
    RunSeconds(1);

    EXPECT_THAT(straight.Position(), IsNear(Vec3(0, 1, 5), 0.11F));
    EXPECT_THAT(agile.Position(), IsNear(Vec3(5, 1, 0), 0.11F));
    // The line from the start to the end of a steady turn makes half the turned angle with the
    // first heading: 50 / 2 = 25.
    EXPECT_NEAR(Angle(kForward, Flat(heavy.Position())), 25, 1) << "the chord of a turn of 50 degrees";
}

TEST_F(Projectiles, ABoomerangComesBackToWhereItsOwnerHasGone)
{
    const BulletBase& shot = Fire(R"(
        BulletBoomerang: {speed: 20, bulletTarget: SpawnPointForward, boomerangEnd: OwnerPoint,
                          endConditions: [{endConditionType: onArrival, endConditionParameter: 6}]})");
    // Moving the archer after the throw tells the two possible ends apart: x = 3 is where the
    // owner is now, x = 0 is where the shot began.
    archer.GetNode().SetPosition({3, 0, 0});
    float reach = 0;
    SecondsUntilEnd(shot, [&](Vec3 at) { reach = std::max(reach, at.z); });

    EXPECT_NEAR(reach, 6.2F, 0.3F);
    EXPECT_THAT(shot.GetNode().Position(), IsNear(Vec3(3, 1, 0), 0.2F));
}

TEST_F(Projectiles, ALobArcsOntoItsTargetAndNeedsOne)
{
    // Held as a Ref because a lob without a target is expected to be gone a frame later.
    const Ref<BulletBase> aimless = Fire("BulletParabola: {}");
    RunFrames();
    EXPECT_FALSE(aimless);

    archer.target = Foe({0, 1, 5});
    // The plain value is a time in seconds. As a speed, 10 over the 5 units to the target gives
    // 0.5 seconds. The peak is 3 in both cases: the muzzle's height of 1 plus the lob's 2.
    const std::pair<std::string, float> cases[] = {{"value: 1", 1}, {"value: 10, parabolaFlyType: speed", 0.5F}};
    for (const auto& [fields, seconds] : cases) {
        const BulletBase& shot = Fire("BulletParabola: {height: 2, " + fields + "}");
        float peak = 0;
        EXPECT_NEAR(SecondsUntilEnd(shot, [&](Vec3 at) { peak = std::max(peak, at.y); }), seconds, kFrames);
        EXPECT_NEAR(peak, 3, 0.02F);
        EXPECT_THAT(shot.GetNode().Position(), IsNear({0, 1, 5}));
    }

    // A value of 0 leaves the flight no duration, yet it must still end, and on the target.
    const BulletBase& instant = Fire("BulletParabola: {height: 2, value: 0}");
    SecondsUntilEnd(instant);
    EXPECT_THAT(instant.GetNode().Position(), IsNear({0, 1, 5}));
}

TEST_F(Projectiles, ALobAndABoomerangFlyOnWhenTheirTargetAndOwnerVanish)
{
    archer.target = Foe({0, 1, 5});
    const BulletBase& lob = Fire("BulletParabola: {height: 2, value: 1}");
    const BulletBase& rang = Fire(R"(
        BulletBoomerang: {speed: 20, bulletTarget: SpawnPointForward, boomerangEnd: OwnerPoint,
                          endConditions: [{endConditionType: onArrival, endConditionParameter: 4}]})");
    RunSeconds(0.3F);
    archer.target->GetNode().Destroy();
    archer.GetNode().SetPosition({3, 0, 0});
    archer.GetNode().Destroy();

    // 0.3 of the lob's one second has already gone by.
    EXPECT_NEAR(SecondsUntilEnd(lob), 0.7F, kFrames);
    EXPECT_THAT(lob.GetNode().Position(), IsNear({0, 1, 5})) << "where its target was last";
    SecondsUntilEnd(rang);
    // The owner stood at x = 3 when it was destroyed, so an end at x = 0 shows that the boomerang
    // falls back on its own start and not on the owner's last place.
    EXPECT_THAT(rang.GetNode().Position(), IsNear(Vec3(0, 1, 0), 0.2F)) << "back where it started";
}

TEST_F(Projectiles, WanderersAndZigZagsKeepToTheirBounds)
{
    muzzle.SetPosition({20, 0, 0});
    for (const char* kind :
         {"BulletRandom: {speed: 6, radius: 2, ", "BulletZigZag: {zigZagX: {enable: true, radius: 2, time: 0.5}, "}) {
        float left = 20;
        float right = 20;
        SecondsUntilEnd(
            Fire(kind + std::string("endConditions: [{endConditionType: lifeTime, endConditionParameter: 9}]}")),
            [&](Vec3 at) {
                left = std::min(left, at.x);
                right = std::max(right, at.x);
            });
        // The bands are 17.99 to 18.99 and 21.01 to 22.01. The shot must therefore stray about one
        // unit or more to both sides of x = 20, but not beyond its radius of 2.
        EXPECT_NEAR(left, 18.49F, 0.5F) << kind;
        EXPECT_NEAR(right, 21.51F, 0.5F) << kind;
    }
}

TEST_F(Projectiles, SpawnersFireByTimeOrDistanceOnceTheyHaveAnOwner)
{
    Content::AddFile("mine.yaml", "BulletBase: {}");
    const std::pair<std::string, int> cases[] = {
        {"spawnType: onetime", 1},
        {"spawnType: projectile", 1},
        {"interval: true, initDelay: 1, intervalTime: 0.45", 3},
        {"spawnType: distance, distanceToSpawn: 2", 12},
        {"spawnType: onAnimationFrame", 0},
    };
    for (const auto& [fields, shots] : cases) {
        // Taken anew for each case, as shots from earlier cases may still exist.
        const auto before = Count(Scenes::FindAll<BulletBase>());
        Node& spawner = Build("BulletSpawner: {bullet: !template mine, " + fields + "}");
        // Two seconds without an owner, in which nothing may fire. An interval that ran during
        // this wait would push its count above 3.
        RunSeconds(2);
        SetOwnerBelow(spawner, archer);
        for (int frame = 0; frame < 63; ++frame) {
            spawner.Move(kForward);
            RunFrames();
        }
        EXPECT_EQ(Count(Scenes::FindAll<BulletBase>()) - before, shots) << fields;
        // Removed at once, so that it cannot add shots to the next case's count.
        spawner.DestroyNow();
    }
}

} // namespace
