/*
 * Turns a held pointer into a direction of length 1 at most. A press fixes the centre in the
 * node's space, drags are measured from it, and Tilt stores the result and places the handle.
 * Lifting and disabling both end in Release.
 */
#include "engine/ui/controls/stick.h"

#include "engine/ui/pointer/hit_test.h"

namespace engine {

ENGINE_REGISTER(Stick);

void Stick::Describe(Type<Stick>& type)
{
    type.Field("base", &Stick::m_base);
    type.Field("handle", &Stick::m_handle);
    type.Field("floating", &Stick::m_floating);
    type.Field("axes", &Stick::m_axes);
    type.Field("radius", &Stick::m_radius);
    type.Field("deadZone", &Stick::m_deadZone);
    type.Action("Release", &Stick::Release);
}

void Stick::Release()
{
    m_held = false;
    Tilt(Vec2(0));
    // Taking the home out of its field means a second release can't move the base again.
    if (const auto home = std::exchange(m_home, std::nullopt); home && m_base) {
        m_base->SetOffset(*home);
    }
}

void Stick::OnPointerDown(const Pointer& pointer)
{
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), pointer.position);
    if (!point || !IsActiveAndEnabled() || !GroupsAllowInput()) {
        return;
    }
    m_held = true;
    m_center = m_floating ? *point : BaseCenter();
    if (m_floating && &Base() != &GetRect()) {
        m_home = m_base->Offset();
        m_base->GetNode().Move(GetNode().ToWorld(Vec3(m_center, 0)) - GetNode().ToWorld(Vec3(BaseCenter(), 0)));
    }
    // Applies the press itself, so pressing a fixed stick off its centre tilts it at once.
    OnDrag(pointer);
}

void Stick::OnDrag(const Pointer& pointer)
{
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), pointer.position);
    if (!m_held || !point) {
        return;
    }
    const Vec2 allowed(m_axes != Axes::Vertical, m_axes != Axes::Horizontal);
    // With a radius of 100, a point 50 to the right gives 0.5, and one at 150 is cut to 1.
    const Vec2 tilt = (*point - m_center) * allowed / Radius();
    Tilt(glm::length(tilt) > 1 ? Normalized(tilt) : tilt);
}

Vec2 Stick::BaseCenter() const
{
    return GetNode().ToLocal(Base().GetNode().ToWorld(Vec3(Base().LocalArea().Center(), 0)));
}

float Stick::Radius() const
{
    const float half = Base().Size()[m_axes == Axes::Vertical ? kUpward : kAcross] / 2;
    return m_radius > 0 ? m_radius : std::max(half, 1.0F);
}

void Stick::Tilt(Vec2 direction)
{
    // The dead zone affects the reading alone; the handle still follows the finger.
    m_direction = glm::length(direction) > m_deadZone ? direction : Vec2(0);
    if (m_handle) {
        m_handle->SetOffset(direction * Radius());
    }
}

} // namespace engine
