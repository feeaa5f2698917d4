/*
 * Checks a camera's conversions between world, viewport and screen, and the choice of the main
 * camera. Screen points are measured in pixels from the bottom left and carry the depth in z,
 * which is what lets ScreenToWorld lead back to the same point.
 */
#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;
using CameraTest = tests::WorldTest;

TEST_F(CameraTest, ScreenPointsAgreeWithTheMatricesAndLeadBack)
{
    Screen::SetSize({400, 800});
    for (const char* lens : {"{fieldOfView: 40}", "{orthographic: true, orthographicSize: 8}"}) {
        const Camera& camera =
            Build(fmt::format("{{position: [3, 15, -12], rotation: [50, -30, 0], scale: 2, Camera: {}}}", lens))
                .Get<Camera>();
        const Vec3 point(-2, 1, 1);

        const Vec3 onScreen = camera.WorldToScreen(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1 across the picture. Adding 1 and multiplying by half of the
        // 400 by 800 screen gives pixels, so 0 lands on the centre at 200, 400.
        EXPECT_THAT(Vec2(onScreen), IsNear((Vec2(clip) / clip.w + 1.0F) * Vec2(200, 400), 0.01F));
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));
        const ScreenRay ray = camera.RayThrough(onScreen);
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, TheViewportRunsFromTheBottomLeftAndDepthIsNegativeBehind)
{
    Screen::SetSize({500, 500});
    const Camera& camera = Build("Camera: {fieldOfView: 90}").Get<Camera>();
    // With a field of view of 90 degrees the picture reaches 5 units to each side at depth 5, so
    // this point is its bottom right corner.
    EXPECT_THAT(camera.WorldToViewport({5, -5, 5}), IsNear({1, 0, 5}));
    EXPECT_LT(camera.WorldToViewport({0, 0, -5}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheLastEnabledOfThoseMarked)
{
    Node& first = Build("Camera: {main: true}");
    Node& second = Build("Camera: {main: true}");
    // Without the main flag this camera is not chosen, despite being the newest and having an
    // order.
    Build("Camera: {order: 5}");
    EXPECT_EQ(Camera::Main(), second.Find<Camera>());
    second.DestroyNow();
    EXPECT_EQ(Camera::Main(), first.Find<Camera>());
    first.SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace engine
