/*
 * Queries the hall's mesh directly, without agents, for nearest points, rays, paths and path
 * lengths. The expected numbers follow from the hall: the mesh keeps about 0.5 m away from walls
 * and outer edges, and the doorway is the one link between north and south. Tests that add or
 * remove colliders rebuild the mesh before they ask again, whereas an obstacle changes it without
 * a rebuild.
 */
#include "engine/base/random.h"
#include "tests/engine/navigation/hall_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::FloatNear;
using testing::Optional;
using NavigationTest = HallTest;

const Vec3 kSouth{0, 0, -5};
const Vec3 kNorth{0, 0, 5};

TEST_F(NavigationTest, NearestPointLiesOnTheGroundAndWithinTheRadius)
{
    EXPECT_THAT(Navigation::Nearest({3, 0.9F, 5}, 1), Optional(IsNear(Vec3(3, 0, 5))));
    EXPECT_FALSE(Navigation::Nearest({3, 1.1F, 5}, 1));
    // The point lies inside the wall. The north edge of the mesh at z = 1 is 0.8 m away, the south
    // edge 1.2 m.
    EXPECT_THAT(Navigation::Nearest({0, 0, 0.2F}, 5), Optional(IsNear(Vec3(0, 0, 1))));
    // The corner of the mesh is at (19.5, 19.5), 0.8 m away along both axes but 1.13 m in a
    // straight line.
    EXPECT_FALSE(Navigation::Nearest({20.3F, 0, 20.3F}, 1)) << "inside the box of the radius, but not its sphere";
    EXPECT_THAT(Navigation::Nearest({900, 0, 5}, 1000), Optional(IsNear(Vec3(19.5F, 0, 5))));
}

TEST_F(NavigationTest, RayStopsAtTheEdgeOfTheMesh)
{
    EXPECT_THAT(Navigation::Raycast(kSouth, kNorth), Optional(IsNear(Vec3(0, 0, -1))));
    // An empty result means that the ray reached its end unhindered.
    EXPECT_FALSE(Navigation::Raycast({10, 0, -5}, {10, 0, 5}));
    EXPECT_FALSE(Navigation::Raycast({0, 0, -1}, kSouth)) << "away from the wall that it starts at";
}

TEST_F(NavigationTest, PathsAreStraightInTheOpenAndTightAroundWalls)
{
    EXPECT_THAT(Navigation::FindPath({-18, 0, 3}, {17, 0, 18}).corners, testing::SizeIs(2));

    RandomSource random(1);
    for (int i = 0; i < 100; ++i) {
        const Vec3 from(random.Float(-19, 5), 0, random.Float(-19, -2));
        const Vec3 to(random.Float(-19, 5), 0, random.Float(2, 19));
        const NavPath path = Navigation::FindPath(from, to);
        ASSERT_TRUE(path.complete);
        // Both ends have x of 5 or less, so the shortest way bends around the doorway's west side
        // at x = 8. It is measured as start to (8.3, -0.9), 1.8 m through the wall, and on to the
        // goal.
        EXPECT_NEAR(path.Length(), Distance(from, {8.3F, 0, -0.9F}) + 1.8F + Distance({8.3F, 0, 0.9F}, to), 0.6F);
    }
    // By the same measure this path is about 20.3 m long, so a limit of 22 admits it and one of 15
    // doesn't.
    EXPECT_TRUE(Navigation::PathLength(kSouth, kNorth, kAllAreas, 22));
    EXPECT_FALSE(Navigation::PathLength(kSouth, kNorth, kAllAreas, 15));
    // A goal off the mesh gives no corners at all, whereas a goal cut off by a door gives a
    // partial path.
    EXPECT_THAT(Navigation::FindPath(kSouth, {100, 0, 0}).corners, testing::IsEmpty());
}

TEST_F(NavigationTest, ObstacleBlocksFromTheNextQueryOnAndAcrossRebuilds)
{
    Door().SetEnabled(true);
    // No frame runs after the door is enabled, so the query itself has to take in the change.
    const NavPath path = Navigation::FindPath(kSouth, kNorth);
    EXPECT_FALSE(path.complete);
    EXPECT_LT(path.corners.back().z, 0);

    // The new mesh has to receive the hole of an obstacle that was enabled before it was built.
    Rebuild();
    EXPECT_FALSE(Navigation::PathLength(kSouth, kNorth));
    Door().SetEnabled(false);
    EXPECT_TRUE(Navigation::PathLength(kSouth, kNorth));
}

TEST_F(NavigationTest, HoleFollowsAMovedObstacle)
{
    Door().SetEnabled(true);
    RunFrames(2);
    ASSERT_FALSE(Navigation::PathLength(kSouth, kNorth));
    Door().GetNode().SetPosition({-10, 1, 10});
    RunFrames(2);
    EXPECT_TRUE(Navigation::PathLength(kSouth, kNorth));
    EXPECT_FALSE(Navigation::Nearest({-10, 0, 10}, 0.2F));
}

TEST_F(NavigationTest, OnlyFixedSolidCollidersOfItsLayersAreBaked)
{
    // Pairs the fields of a prop with whether it should keep the mesh away from its position. The
    // slab at height 1 leaves 0.9 m beneath it, too little to walk under; the one at 2.5 leaves
    // 2.4 m.
    const std::pair<std::string, bool> cases[] = {
        {"BoxCollider: {size: 2}", true},
        {"rotation: [0, 30, 0], BoxCollider: {size: [3, 2, 0.01]}", true},
        {"SphereCollider: {radius: 0.6}", true},
        {"CapsuleCollider: {radius: 0.05}", true},
        {"BoxCollider: {size: [2, 0.02, 2]}, NavModifier: {area: NotWalkable}", true},
        {"BoxCollider: {size: [4, 0.2, 4], center: [0, 1, 0]}, NavModifier: {}", true},
        {"BoxCollider: {size: [4, 0.2, 4], center: [0, 2.5, 0]}", false},
        {"BoxCollider: {size: 2, isTrigger: true}", false},
        {"BoxCollider: {size: 2, enabled: false}", false},
        {"BoxCollider: {size: 2}, active: false", false},
        {"BoxCollider: {size: 2}, layer: 4", false},
        {"NavModifier: {ignore: true}, children: {Part: {BoxCollider: {size: 2}}}", false},
        {"BoxCollider: {size: 2}, RigidBody: {}", false},
        {"NavAgent: {}, children: {Body: {CapsuleCollider: {}}}", false},
    };
    for (const auto& [fields, blocks] : cases) {
        Node& prop = Build("{position: [3, 0, 10], " + fields + "}");
        Rebuild();
        EXPECT_EQ(!Navigation::Nearest({3, 0, 10}, 0.1F), blocks) << fields;
        // Removed before the next case, whose rebuild would otherwise still find this prop.
        prop.Destroy();
    }
}

TEST_F(NavigationTest, RampLeadsUpToItsOwnHeight)
{
    Build("{position: [0, 0, 10], rotation: [0, 0, 15], BoxCollider: {size: [12, 0.2, 4]}}");
    Rebuild();
    const auto onRamp = Navigation::Nearest({4, 1.3F, 10}, 0.5F);
    ASSERT_TRUE(onRamp);
    // At x = 4 a slope of 15 degrees has risen 1.07 m, and half the slab's thickness adds 0.1.
    EXPECT_NEAR(onRamp->y, 1.18F, 0.15F);
    EXPECT_THAT(Navigation::PathLength({-8, 0, 10}, *onRamp), Optional(FloatNear(12, 0.5F)));
}

TEST_F(NavigationTest, GapIsCrossedOnlyWithItsArea)
{
    // The block's top is level with the floor and it fills the doorway from z = -1.5 to 1.5.
    // Walkable ground is therefore more than 1 m from its center, which the last check relies on.
    Build("{position: [10, -0.5, 0], BoxCollider: {size: [6, 1, 3]}, NavModifier: {area: Gap}}");
    Rebuild();
    EXPECT_TRUE(Navigation::PathLength(kSouth, kNorth, kAllAreas));
    EXPECT_FALSE(Navigation::PathLength(kSouth, kNorth, kWalkableArea));
    EXPECT_TRUE(Navigation::Nearest({10, 0, 0}, 1, kAllAreas));
    EXPECT_FALSE(Navigation::Nearest({10, 0, 0}, 1, kWalkableArea));
}

TEST_F(NavigationTest, WithoutAMeshNothingIsFound)
{
    Surface().RemoveMesh();
    EXPECT_FALSE(Navigation::Nearest(kSouth, 1000));
    EXPECT_FALSE(Navigation::FindPath(kSouth, kSouth).complete);

    m_hall->DestroyChildren();
    // The surface builds from no colliders at all, which must give an empty result and not an
    // error.
    Surface().Build();
    EXPECT_FALSE(Navigation::Nearest(kSouth, 1000));
}

} // namespace
} // namespace tests
