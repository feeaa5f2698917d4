/*
 * Converts points between the world, the 0 to 1 viewport and pixels, and keeps the list of enabled
 * cameras that Main and All draw on. The conversions rest on HalfExtentAt, the size of the view at
 * a distance: the screen versions scale the viewport ones by PixelSize, and RayThrough joins two
 * points found that way. ProjectionMatrix takes its extents from the same method, so a change
 * there moves drawing and picking together. OnLoaded refuses settings with which this arithmetic
 * would break down.
 */
#include "engine/camera/camera.h"

#include "engine/base/slot.h"
#include "engine/device/screen.h"
#include "engine/render/texture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

Slot<std::vector<Ref<Camera>>> enabledCameras;

} // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type)
{
    type.Field("main", &Camera::m_main);
    type.Field("overlay", &Camera::m_overlay);
    type.Field("orthographic", &Camera::m_orthographic);
    type.Field("fieldOfView", &Camera::m_fieldOfView);
    type.Field("orthographicSize", &Camera::m_orthographicSize);
    type.Field("nearClip", &Camera::m_nearClip);
    type.Field("farClip", &Camera::m_farClip);
    type.Field("order", &Camera::m_order);
    type.Field("layers", &Camera::m_layers);
    type.Field("background", &Camera::m_background);
    type.Field("textureSize", &Camera::m_textureSize);
    type.Field("overlays", &Camera::m_overlays);
}

void Camera::OnLoaded()
{
    // A perspective view shrinks to a point at distance 0, so its near plane must lie in front of
    // the camera. An orthographic view is equally large everywhere and has no such limit.
    if (m_farClip <= m_nearClip || (!m_orthographic && m_nearClip <= 0)) {
        throw Error("a camera needs 0 < nearClip < farClip");
    }
    if (m_fieldOfView <= 0 || m_fieldOfView >= 180 || m_orthographicSize <= 0) {
        throw Error("a camera needs a fieldOfView between 0 and 180 and an orthographicSize above 0");
    }
}

void Camera::OnEnable()
{
    enabledCameras->emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(*enabledCameras, Ref(this));
}

Ref<Camera> Camera::Main()
{
    // Cameras join at the back as they are enabled, so the reverse search meets the latest one
    // first.
    const auto found = std::find_if(enabledCameras->rbegin(), enabledCameras->rend(),
                                    [](const Ref<Camera>& camera) { return camera->m_main; });
    return found == enabledCameras->rend() ? Ref<Camera>() : *found;
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = *enabledCameras;
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->m_order, camera.Id()); });
    return cameras;
}

Vec2 Camera::HalfExtentAt(float distance) const
{
    // With a fieldOfView of 60, a distance of 10 gives 10 * tan(30 degrees), about 5.8. A negative
    // distance gives negative extents in perspective.
    const float halfHeight = m_orthographic ? m_orthographicSize : distance * std::tan(glm::radians(m_fieldOfView / 2));
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const
{
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 halfExtent = HalfExtentAt(local.z);
    // In perspective the extent is 0 in the camera's own plane; such a point is reported at the
    // centre instead of dividing by zero.
    const Vec2 fromCentre = halfExtent.y == 0 ? Vec2() : Vec2(local) / halfExtent;
    return {fromCentre * 0.5F + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const
{
    const Vec3 local((Vec2(point) * 2.0F - 1.0F) * HalfExtentAt(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const
{
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const
{
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

ScreenRay Camera::RayThrough(const Vec2& screenPoint) const
{
    // Two depths under the same pixel give the direction for both projections: the rays spread in
    // perspective and run parallel in an orthographic view.
    const Vec3 origin = ScreenToWorld({screenPoint, m_nearClip});
    return {origin, Normalized(ScreenToWorld({screenPoint, m_farClip}) - origin)};
}

Vec2 Camera::PixelSize() const
{
    return HasTarget() ? m_textureSize : Screen::Size();
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const
{
    // The translation is applied to a point first and the inverse rotation after it.
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const
{
    // The frustum is defined by its extents on the near plane, hence the distance used here.
    const Vec2 half = HalfExtentAt(m_nearClip);
    return m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip);
}

void Camera::AddOverlay(Ref<Camera> overlay)
{
    // Adding a listed overlay again moves it to the end; entries whose camera is gone are dropped
    // on the way.
    std::erase_if(m_overlays, [&overlay](const Ref<Camera>& listed) { return !listed || listed == overlay; });
    m_overlays.push_back(overlay);
}

const std::shared_ptr<Texture>& Camera::Target() const
{
    // Created on first request and then kept, so later callers share one texture.
    if (!m_target && HasTarget()) {
        m_target = std::make_shared<Texture>(Texture::Blank(PixelPoint(m_textureSize)));
    }
    return m_target;
}

} // namespace engine
