/*
 * Sizes and places canvases and converts between screen points and their planes. The outermost
 * canvas of a branch counts as top: while enabled it stands in a sorted list shared by all
 * canvases, and `Fit` matches it to the screen or to its camera's view, unless it is in world
 * mode. Enabling, disabling and a change of parent go through `SetListed`, which keeps that list
 * current.
 */
#include "engine/ui/canvas.h"

#include "engine/base/slot.h"
#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/router.h"

namespace engine {
namespace {

Slot<std::vector<Ref<Canvas>>> topCanvases;

} // namespace

ENGINE_REGISTER(Canvas);

void Canvas::Describe(Type<Canvas>& type)
{
    type.Field("mode", &Canvas::m_mode);
    type.Field("camera", &Canvas::m_camera);
    type.Field("distance", &Canvas::m_distance);
    type.Field("order", &Canvas::m_order);
    type.Field("reference", &Canvas::m_reference);
    type.Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);
    type.Action("SetSortingOrder", &Canvas::SetSortingOrder);
}

const std::vector<Ref<Canvas>>& Canvas::TopCanvases()
{
    return *topCanvases;
}

Ref<Canvas> Canvas::Above(const Node& node)
{
    Ref<Canvas> top = node.Find<Canvas>();
    // The walk goes on to the root and each canvas found replaces the last, so the outermost one
    // wins. Without any, the result is empty.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const Ref<Canvas> canvas = above->Find<Canvas>()) {
            top = canvas;
        }
    }
    return top;
}

Ref<Camera> Canvas::GetCamera() const
{
    if (m_mode == Mode::Screen) {
        return {};
    }
    return m_camera ? m_camera : Camera::Main();
}

bool Canvas::IsShown() const
{
    const Ref<Camera> camera = GetCamera();
    return IsActiveAndEnabled() && (m_mode == Mode::Screen || (camera && camera->IsActiveAndEnabled()));
}

float Canvas::ScaleFactor() const
{
    const Vec2 fits = Screen::Size() / m_reference;
    // The smaller ratio keeps the whole reference visible. A 1920 by 1080 screen with a reference
    // of 1280 by 800 gives 1.5 and 1.35, so the factor is 1.35 and the canvas about 1422 by 800.
    return std::min(fits.x, fits.y);
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const
{
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vec2> Canvas::ScreenToPlane(Vec2 point, const Mat4& planeToWorld) const
{
    const Ref<Camera> camera = GetCamera();
    const ScreenRay ray = camera ? camera->RayThrough(point) : ScreenRay{Vec3(point, 0), kForward};

    // Cramer's rule, which unlike an inverse matrix also serves a node whose depth is scaled to nothing.
    const Vec3 right = planeToWorld[0];
    const Vec3 up = planeToWorld[1];
    const Vec3 normal = glm::cross(right, up);
    const Vec3 toEye = ray.origin - Vec3(planeToWorld[3]);
    const float facing = glm::dot(normal, ray.direction);
    // `facing` is 0 when the ray runs along the plane or the plane has no area. With a camera, the
    // second test drops a plane behind the ray's origin; without one, depth does not matter.
    if (facing == 0 || (camera && glm::dot(normal, toEye) / facing > 0)) {
        return std::nullopt;
    }
    // The result is in the plane's own units: with axes of length 2, a ray 6 right and 4 up of its
    // origin gives (3, 2).
    return Vec2(glm::dot(glm::cross(toEye, up), ray.direction), glm::dot(glm::cross(right, toEye), ray.direction)) /
           facing;
}

void Canvas::Fit()
{
    if (m_mode == Mode::World) {
        return;
    }
    const Vec2 size = Screen::Size() / ScaleFactor();
    if (GetRect().Size() != size) {
        GetRect().ImposeSize(size);
    }
    if (m_mode == Mode::Screen) {
        Stand(Vec3(Screen::Size() * 0.5F, 0), Quat(), ScaleFactor());
    } else if (const Ref<Camera> camera = GetCamera()) {
        const Vec3 center = camera->ViewportToWorld({0.5F, 0.5F, m_distance});
        const Vec3 top = camera->ViewportToWorld({0.5F, 1, m_distance});
        // Centre to top is half the view's height, so this is the world length of one canvas unit:
        // a view 10 high over 800 units gives 0.0125.
        Stand(center, camera->GetNode().Rotation(), 2 * Distance(center, top) / size.y);
    }
}

/// Leaves a resting canvas alone, since each move makes every pose below it stale.
void Canvas::Stand(const Vec3& position, const Quat& rotation, float unit)
{
    Node& node = GetNode();
    // The pose version is part of the comparison, so a canvas that something else has moved is put
    // back even if its target is unchanged.
    const Stance stance{position, rotation, unit, node.PoseVersion()};
    if (stance == m_stance) {
        return;
    }
    const Ref<Node> parent = node.Parent();
    node.SetPosition(position);
    node.SetRotation(rotation);
    // Dividing by the parent's scale makes the world scale come out as `unit`: under a parent of
    // scale 2, a unit of 1 needs a local scale of 0.5.
    node.SetLocalScale(unit / (parent ? parent->WorldScale() : Vec3(1)));
    // The version is read again, after the setters; the one read above would not match at the next
    // call.
    m_stance = {position, rotation, unit, node.PoseVersion()};
}

void Canvas::Affect(Look& look) const
{
    look.order += m_order;
}

void Canvas::OnLoaded()
{
    // `ScaleFactor` divides by the reference, and a distance of 0 would leave no view height to
    // scale by.
    if (m_reference.x <= 0 || m_reference.y <= 0 || m_referencePixelsPerUnit <= 0 || m_distance <= 0) {
        throw Error("a canvas's reference, referencePixelsPerUnit and distance must be above 0");
    }
}

void Canvas::OnWake()
{
    Widget::OnWake();
    if (IsTop()) {
        Fit();
    }
}

void Canvas::OnEnable()
{
    StartLayout();
    StartRouting();
    SetListed(IsTop());
}

void Canvas::OnDisable()
{
    SetListed(false);
}

void Canvas::OnParentChanged(Keep /*kept*/)
{
    const bool isTop = IsTop();
    if (!isTop) {
        // A nested canvas must give up the size that `Fit` imposed while it was top.
        GetRect().ImposeSize(std::nullopt);
    }
    SetListed(isTop && IsActiveAndEnabled());
}

bool Canvas::IsTop() const
{
    return Above(GetNode()) == this;
}

void Canvas::SetListed(bool listed)
{
    const Ref<Canvas> self = *this;
    // Erasing first lets a canvas that is already listed move to its new place instead of
    // appearing twice.
    std::erase(*topCanvases, self);
    if (listed) {
        topCanvases->insert(std::ranges::upper_bound(*topCanvases, self, std::less()), self);
        Fit();
    }
}

} // namespace engine
