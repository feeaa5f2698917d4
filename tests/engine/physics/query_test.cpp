/*
 * Checks the physics queries against colliders placed by YAML, then the geometry beneath them
 * against brute-force sampling. The query tests cover rays, sweeps and overlaps: which colliders
 * count, in what order they are listed, and what happens to those the query starts in. Queries
 * follow placements and moves directly, with no frame run between, so they have to see the current
 * state of the world.
 */
#include "engine/base/random.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::IsNear;

class QueryTest : public tests::WorldTest {
protected:
    // Takes the fields without their outer braces and returns the collider, so that a test can
    // compare it with what a query found.
    Ref<Collider> Place(const std::string& fields) { return Build("{" + fields + "}").Get<Collider>(); }
};

TEST_F(QueryTest, RayFindsTheNearestOfItsLayersWithinItsLength)
{
    const auto floor = Place("layer: 3, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}");
    const auto imp = Place("layer: 8, position: [70, 1, 70], CapsuleCollider: {}");
    const Vec3 above{70, 10, 70};

    // The direction has length 3, yet the distance comes back in world units: from y = 10 down to
    // the capsule's top at 2 is 8.
    const auto first = Physics::Raycast(above, {0, -3, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, imp);
    EXPECT_NEAR(first->distance, 8, 1e-3F);

    const auto ground = Physics::Raycast(above, -kUp, Physics::kUnbounded, LayerMask::Only(3));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->collider, floor);
    EXPECT_THAT(ground->point, IsNear(Vec3(70, 0, 70)));
    EXPECT_THAT(ground->normal, IsNear(kUp));

    EXPECT_FALSE(Physics::Raycast(above, -kUp, 7.9F));
    // A zero direction gives no hit.
    EXPECT_FALSE(Physics::Raycast(above, Vec3()));
    EXPECT_EQ(Physics::Raycast({70, 1, 70}, -kUp).value().collider, floor) << "it starts inside the imp";
}

TEST_F(QueryTest, SeesWhatChangedEarlierInTheFrame)
{
    const auto crate = Place("BoxCollider: {}");
    EXPECT_THAT(Physics::OverlapSphere({}, 1), ElementsAre(crate));
    crate->GetNode().SetPosition({20, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({}, 1), IsEmpty());
    // A position that isn't a number must take the crate out of the results without spoiling later
    // queries; the next valid position brings it back.
    crate->GetNode().SetPosition(Vec3(std::nanf("")));
    EXPECT_THAT(Physics::OverlapSphere({}, 100), IsEmpty());
    crate->GetNode().SetPosition({0, 0, 20});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 20}, 1), ElementsAre(crate));
    crate->SetEnabled(false);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 20}, 1), IsEmpty());
}

TEST_F(QueryTest, DashSweepPassesOverTheFloorItStandsInAndStopsAtAWall)
{
    Place("position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}");
    // Turned by 90 degrees, the wall's long side runs along x and its 1 m thickness along z, from
    // 4.5 to 5.5. The capsule's radius of 0.25 makes it touch after 4.25.
    const auto wall = Place("position: [0, 1, 5], rotation: [0, 90, 0], scale: [1, 2, 10], BoxCollider: {}");

    // The capsule's lower end reaches 0.25 into the floor. That overlap at the start must not
    // count as a hit, or a dash along the ground would stop at once.
    const auto hit = Physics::CapsuleCast({}, kUp, 0.25F, kForward, 6);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 4.25F, 1e-3F);
    EXPECT_THAT(hit->normal, IsNear(-kForward));
    EXPECT_FALSE(Physics::CapsuleCast({}, kUp, 0.25F, kForward, 4));
}

TEST_F(QueryTest, UnboundedSweepListsEveryHitNearestFirst)
{
    const auto far = Place("position: [2, 0, 5000], BoxCollider: {}");
    const auto near = Place("position: [0, 2, 10], SphereCollider: {isTrigger: true}");
    const auto around = Place("BoxCollider: {}");
    // The first of these lies just beside the sweep and the second behind its start, so neither
    // may be listed.
    Place("position: [2.6, 0, 20], SphereCollider: {}");
    Place("position: [0, 0, -10], SphereCollider: {}");

    const auto of = [](const Ref<Collider>& collider) { return testing::Field(&RayHit::collider, collider); };
    EXPECT_THAT(Physics::SphereCastAll({}, 2, kForward), ElementsAre(of(around), of(near), of(far)));
    // The list includes the box around the start, but the single cast skips it and returns the
    // nearest collider ahead, here a trigger.
    EXPECT_EQ(Physics::SphereCast({}, 2, kForward).value().collider, near);
}

TEST_F(QueryTest, TurnedBoxListsWhatReachesIntoItByAge)
{
    const auto capsule = Place("position: [2, 0, 2], CapsuleCollider: {}");
    const auto box = Place("position: [-2, 0, -2], BoxCollider: {}");
    Place("position: [2, 0, -2], CapsuleCollider: {}");
    Place("position: [-1, 0, 1], BoxCollider: {}");
    // Turned by 45 degrees, the box's long half of 3 points along (1, 0, 1) and reaches the
    // capsule's center at 2.83. The crate at (-1, 0, 1) is 1.41 away across the narrow half of
    // 0.5, and its corner reaches just 0.71 toward it.
    EXPECT_THAT(Physics::OverlapBox({}, {0.5F, 1, 3}, Yaw(45)), ElementsAre(capsule, box));
}

TEST(GeometryTest, GapsAndSweepsAgreeWithSampling)
{
    RandomSource random(7);
    const auto capsule = [&random](const Vec3& at) {
        return Volume::Capsule(at, at + random.InSphere() * 2.0F, random.Float(0.05F, 1));
    };
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        const Volume mover = capsule(random.OnSphere() * 8.0F);
        // Even rounds test against a capsule at the origin, odd rounds against a turned box.
        const Volume obstacle = round % 2 == 0
                                    ? capsule({})
                                    : Volume::Box({}, random.InSphere() * 3.0F, FromEuler(random.InSphere() * 180.0F));

        // Replaces the mover by 201 spheres along its core, from one end to the other. The
        // smallest of their gaps must match the gap computed for the whole capsule.
        float sampled = Physics::kUnbounded;
        for (int i = -100; i <= 100; ++i) {
            const Vec3 point = mover.center + mover.rotation * mover.core * (static_cast<float>(i) / 100);
            sampled = std::min(sampled, GapBetween(Volume::Sphere(point, mover.radius), obstacle).distance);
        }
        ASSERT_NEAR(GapBetween(mover, obstacle).distance, sampled, 1e-3F) << round;

        // Aims at a random point near the origin, so that some sweeps touch the obstacle and
        // others pass it.
        const Vec3 direction = Normalized(random.InSphere() * 3.0F - mover.center);
        const auto touch = FirstTouch(mover, direction, 20, obstacle);
        Volume moved = mover;
        // Steps along the way in tenths and stops 0.01 short of the touch, where rounding could
        // decide. Without a touch the whole 20 must be free.
        for (float way = 0; way < (touch ? touch->distance - 0.01F : 20); way += 0.1F) {
            moved.center = mover.center + direction * way;
            ASSERT_FALSE(Overlaps(moved, obstacle)) << round;
        }
        if (touch) {
            // At the reported distance the gap must have closed, which catches a touch that is
            // reported too early.
            moved.center = mover.center + direction * touch->distance;
            ASSERT_NEAR(GapBetween(moved, obstacle).distance, 0, 1e-3F) << round;
            ++hits;
        }
    }
    // Without this the test would still pass if FirstTouch found nothing and the sweeps happened
    // to be free.
    EXPECT_GT(hits, 50);
}

} // namespace
} // namespace engine
