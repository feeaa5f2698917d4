/*
 * Checks how virtual cameras steer a real one. The fixture builds an output node with a Camera and
 * a CameraBrain, the tests add virtual cameras that follow m_hero, and After runs frames and
 * returns where the output ended up. Damping, blends, priorities, noise, impulses and orbiting are
 * thus all judged by the final picture.
 */
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_shake.h"
#include "engine/camera/free_look_camera.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;

class VirtualCameraTest : public tests::WorldTest {
protected:
    VirtualCameraTest()
    {
        // At an eighth of a second a frame, the default blend of 0.5 seconds takes four frames.
        Restart({.frameTime = 0.125F});
        m_output = Build("{Camera: {}, CameraBrain: {defaultBlendTime: 0.5}}");
        m_hero = Node::Create("Hero");
    }

    VirtualCamera& Following(const std::string& fields)
    {
        // Asking for the base type also finds a FreeLookCamera, so both kinds can be built here.
        auto& camera = Build("{" + fields + "}").Get<VirtualCamera>();
        camera.SetFollow(m_hero);
        return camera;
    }

    Vec3 After(int frames) const
    {
        RunFrames(frames);
        return m_output->Position();
    }

    Ref<Node> m_output;
    Ref<Node> m_hero;
};

TEST_F(VirtualCameraTest, FramesItsTargetLagsBehindAWalkAndCutsAfterATeleport)
{
    VirtualCamera& camera = Following("rotation: [90, 0, 0], VirtualCamera: {offset: [0, 1, 0], damping: 0.25}");
    camera.SetFramingDistance(22);
    // The camera looks straight down, so its height is the offset of 1 plus the framing distance
    // of 22.
    EXPECT_THAT(After(1), IsNear(Vec3(0, 23, 0)));

    m_hero->SetPosition({1, 0, 0});
    // One frame is half of the damping time and covers 0.9 of the step, leaving a tenth.
    EXPECT_THAT(After(1), IsNear(Vec3(0.9F, 23, 0)));
    // A jump of 79 units in one frame counts as a teleport, so the camera arrives at once without
    // damping.
    m_hero->SetPosition({80, 0, 0});
    EXPECT_THAT(After(1), IsNear(Vec3(80, 23, 0)));
}

TEST_F(VirtualCameraTest, AimingDoesNotMakeTheCameraDrift)
{
    Following("VirtualCamera: {distance: 4, lookOffset: [4, 0, 0]}").SetLookAt(m_hero);
    // The position has to follow from the camera's own rotation, not from the aimed one, or each
    // frame would shift it further. From (0, 0, -4) the look point (4, 0, 0) lies along (1, 0, 1).
    EXPECT_THAT(After(10), IsNear(Vec3(0, 0, -4)));
    EXPECT_THAT(m_output->Forward(), IsNear(Normalized(Vec3(1, 0, 1))));
}

TEST_F(VirtualCameraTest, BlendsInRealTimeAndTurnsBackWithoutAJump)
{
    Following("VirtualCamera: {distance: 10, fieldOfView: 40}");
    // A priority of 1 is below the default of the others, so the distance of 99 must not show up
    // in any result.
    Following("VirtualCamera: {distance: 99, priority: 1}");
    Node& wide = Following("active: false, VirtualCamera: {distance: 20, fieldOfView: 60}").GetNode();
    // Game time almost stands still, so a blend that used it would hardly move.
    Time::SetScale(1e-5F);
    EXPECT_NEAR(After(1).z, -10, 1e-3F);

    wide.SetActive(true);
    // Two of four frames are half the blend: midway between 10 and 20 for the distance, and
    // between 40 and 60 for the field of view.
    EXPECT_NEAR(After(2).z, -15, 1e-3F);
    EXPECT_NEAR(m_output->Get<Camera>().FieldOfView(), 50, 1e-3F);

    auto& brain = m_output->Get<CameraBrain>();
    brain.SetDefaultBlendTime(1);
    wide.DestroyNow();
    // The picture still moves outward for one frame instead of jumping back. The return takes the
    // full new second, so it is unfinished after seven frames and done after the eighth.
    EXPECT_LT(After(1).z, -15);
    EXPECT_LT(After(6).z, -10.1F);
    EXPECT_NEAR(After(1).z, -10, 1e-3F);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(VirtualCameraTest, OwnBlendTimeHoldsBothWays)
{
    Following("VirtualCamera: {distance: 10}");
    // The first camera has to be live before the stage appears, or there would be no switch to
    // test.
    RunFrames();
    Node& stage = Build("{position: [500, 0, 0], VirtualCamera: {blendTime: 0}}");
    EXPECT_THAT(After(1), IsNear(Vec3(500, 0, 0)));
    stage.DestroyNow();
    EXPECT_THAT(After(1), IsNear(Vec3(0, 0, -10)));
}

TEST_F(VirtualCameraTest, NoiseAndImpulsesMoveThePictureAndLetGoOfIt)
{
    Node& node =
        Following("VirtualCamera: {}, CameraNoise: {amplitudeGain: 0}, ImpulseSource: {duration: 0.5}").GetNode();
    EXPECT_EQ(After(2), Vec3());

    node.Get<CameraNoise>().SetGains(2, 0.3F);
    // The two calls may be evaluated in either order, which does not matter for a distance.
    EXPECT_GT(Distance(After(1), After(1)), 0.01F);
    node.Get<CameraNoise>().SetGains(0, 0);
    EXPECT_EQ(After(1), Vec3());

    node.Get<ImpulseSource>().Generate(kForward);
    EXPECT_GT(Length(After(1)), 0.05F);
    // The impulse lasts 0.5 seconds, which is four frames, one above and three here.
    EXPECT_EQ(After(3), Vec3());
}

TEST_F(VirtualCameraTest, FreeLookOrbitsWithinItsPitchLimits)
{
    auto& camera = Following("FreeLookCamera: {distance: 2, speed: 10, maxPitch: 30}").GetNode().Get<FreeLookCamera>();
    camera.SetAxisNames("", "");
    camera.SetInput({1, -1});
    // Nine frames at speed 10 turn the camera by 90 degrees, while the pitch stops at 30. At
    // distance 2 that gives a height of 2 sin 30 = 1 and a horizontal distance of 2 cos 30, the
    // root of 3.
    EXPECT_THAT(After(9), IsNear(Vec3(-std::sqrt(3.0F), 1, 0)));
}

} // namespace
} // namespace engine
