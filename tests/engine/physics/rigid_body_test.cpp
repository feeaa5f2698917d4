/*
 * Runs rigid bodies in a small test world built from content strings and judges them by where they
 * are once time has passed. The fixture builds the floor and the bodies; the tests of motion then
 * set state on a body, let frames or seconds run, and read its position, velocity or pose version.
 * Pushes and switches show their effect through the running, so the order of these calls is part
 * of what is tested.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;

class RigidBodyTest : public tests::WorldTest {
protected:
    // The box is 1 high and centred at -0.5, so the top of the floor lies at y = 0.
    Node& Floor() { return Build("{position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}"); }
    RigidBody& Body(const std::string& fields) { return Build("{" + fields + "}").Get<RigidBody>(); }
};

TEST_F(RigidBodyTest, FallsOnceReleasedRestsUntouchedAndFallsAgainWithoutItsFloor)
{
    Node& floor = Floor();
    RigidBody& body = Body("position: [0, 3, 0], RigidBody: {isKinematic: true, useGravity: false}, "
                           "children: {Piece: {BoxCollider: {center: [0, 0.5, 0], enabled: false}}}");
    const Node& node = body.GetNode();
    // A kinematic body takes no push and must not save it for later either: the resting place
    // checked below has x near 0.
    body.AddForce({1000, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(node.Position(), Vec3(0, 3, 0));

    body.SetKinematic(false);
    body.SetUseGravity(true);
    // The body falls for two frames before the collider on its child is switched on, so the shape
    // has to join a body already moving.
    RunFrames(2);
    node.FindInChildren<Collider>()->SetEnabled(true);
    RunSeconds(5);
    EXPECT_THAT(node.Position(), IsNear(Vec3(), 0.05F));

    const auto resting = node.PoseVersion();
    RunSeconds(1);
    EXPECT_EQ(node.PoseVersion(), resting);

    floor.Destroy();
    RunSeconds(1);
    // A body that slept on after losing its floor would still be near 0.
    EXPECT_LT(node.Position().y, -3);
}

TEST_F(RigidBodyTest, KeepsItsVelocityThroughATeleportAndHonoursFrozenAxes)
{
    RigidBody& body = Body("RigidBody: {freezePosition: y, freezeRotation: xyz}");
    Node& node = body.GetNode();
    body.SetVelocity({2, 5, 0});
    body.SetAngularVelocity({1, 1, 1});
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(2, 0, 0), 0.1F));

    // The teleport puts x back to 0 but leaves the speed of 2, so one second later x is 2 again,
    // while the frozen y stays at the new 7.
    node.SetPosition({0, 7, 0});
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(2, 7, 0), 0.1F));
    EXPECT_THAT(node.Forward(), IsNear(kForward));
}

TEST_F(RigidBodyTest, ExplosionPushesOutwardForOneStepAndFadesWithDistance)
{
    const std::string ball = "SphereCollider: {}, RigidBody: {useGravity: false, mass: 2}, position: ";
    RigidBody& near = Body(ball + "[1.5, 0, 0]");
    RigidBody& far = Body(ball + "[0, 0, -3.5]");
    RigidBody& outside = Body(ball + "[0, 5, 0]");
    RigidBody& around = Body(ball + "[0, 0, 0]");
    for (RigidBody* body : {&near, &far, &outside, &around}) {
        // The expected speeds are force times fade times step over mass, with distance taken to
        // the ball's surface (radius 0.5) and a step of 0.02 s. For the ball at 1.5 the distance
        // is 1 and the fade 1 - 1/4, so 400 * 0.75 * 0.02 / 2 = 3. The ball around the centre has
        // no outward direction and goes up with the full 4.
        body->AddExplosionForce(400, {}, 4);
    }
    RunFrames(3);
    EXPECT_THAT(near.Velocity(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(far.Velocity(), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(outside.Velocity(), IsNear(Vec3()));
    EXPECT_THAT(around.Velocity(), IsNear(Vec3(0, 4, 0)));
}

TEST_F(RigidBodyTest, DebrisLandsTheSameWayInEveryRun)
{
    const auto shatter = [this] {
        Restart();
        Floor();
        std::vector<Ref<Node>> pieces;
        for (int i = 0; i < 12; ++i) {
            // Integer division stacks the pieces three to a row: i = 7 gives x = 0.3 and y = 0.15
            // + 2 * 0.3 = 0.75, so the cubes of 0.3 start out touching.
            RigidBody& body = Body(fmt::format("position: [{}, {}, 0], scale: 0.3, BoxCollider: {{}}, RigidBody: {{}}",
                                               i % 3 * 0.3, 0.15 + i / 3 * 0.3));
            body.AddExplosionForce(300, {0.2F, 0, -1}, 5);
            pieces.emplace_back(body.GetNode());
        }
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const Ref<Node>& piece : pieces) {
            places.push_back(piece->Position());
            EXPECT_GT(places.back().y, 0.1F);
            EXPECT_GT(places.back().z, 0.5F);
        }
        return places;
    };
    // The places are compared without tolerance, so even a difference in the last bit fails.
    EXPECT_EQ(shatter(), shatter());
}

TEST_F(RigidBodyTest, RefusesImpossibleContent)
{
    EXPECT_THAT(LoadErrorOf("RigidBody: {mass: 0}"), testing::HasSubstr("mass"));
    EXPECT_THAT(LoadErrorOf("RigidBody: {freezeRotation: up}"), testing::HasSubstr("letters"));
}

} // namespace
} // namespace engine
