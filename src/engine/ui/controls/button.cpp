/*
 * Turns pointer events into clicks and a sinking look. A press remembers its pointer and sinks the
 * button, and only that pointer can raise and sink it again by leaving and returning, until a
 * release forgets it. No update runs for the animation: Affect asks Depth, which works it out from
 * the clock.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr double kRiseSeconds = 0.12;

} // namespace

ENGINE_REGISTER(Button);

void Button::Describe(Type<Button>& type)
{
    type.Field("onClick", &Button::m_onClick);
    type.Field("sound", &Button::m_sound);
    type.Field("interactable", &Button::m_interactable);
    type.Field("pressedScale", &Button::m_pressedScale);
    type.Field("pressedTint", &Button::m_pressedTint);
    type.Field("disabledTint", &Button::m_disabledTint);
    type.Action("Click", &Button::Click);
    type.Action("SetInteractable", &Button::SetInteractable);
}

void Button::Click()
{
    m_onClick.Invoke();
    OnClick.Raise();
}

bool Button::AcceptsClicks() const
{
    return m_interactable && IsActiveAndEnabled() && GroupsAllowInput();
}

void Button::Affect(Look& look) const
{
    // Hit testing collects at rest, so the area under the finger doesn't shrink with the press.
    if (look.atRest) {
        return;
    }
    if (!AcceptsClicks()) {
        look.tint = look.tint * m_disabledTint;
    } else if (const float depth = Depth(); depth > 0) {
        const Vec3 center(GetRect().LocalArea().Center(), 0);
        const Vec3 scale(Lerp(1.0F, m_pressedScale, depth));
        // Scales about the centre, not the node's origin. At depth 0.5 a pressed scale of 0.95
        // gives 0.975.
        look.toCanvas = glm::translate(glm::scale(glm::translate(look.toCanvas, center), scale), -center);
        look.tint = look.tint * Lerp(kWhite, m_pressedTint, depth);
    }
}

void Button::OnPointerDown(const Pointer& pointer)
{
    if (AcceptsClicks()) {
        m_holder = pointer.id;
        SetSunk(true);
    }
}

void Button::OnPointerUp(const Pointer& /*pointer*/)
{
    m_holder.reset();
    SetSunk(false);
}

void Button::OnPointerClick(const Pointer& /*pointer*/)
{
    if (AcceptsClicks()) {
        Audio::PlayOneShot(m_sound);
        Click();
    }
}

void Button::OnPointerEnter(const Pointer& pointer)
{
    if (m_holder == pointer.id) {
        SetSunk(true);
    }
}

void Button::OnPointerExit(const Pointer& pointer)
{
    if (m_holder == pointer.id) {
        SetSunk(false);
    }
}

void Button::SetSunk(bool sunk)
{
    // Only a change from sunk to raised starts the rise, so a release after leaving doesn't replay
    // it.
    if (std::exchange(m_sunk, sunk) && !sunk) {
        m_restsAt = Time::RealNow() + kRiseSeconds;
    }
}

float Button::Depth() const
{
    // With 0.06 of the 0.12 seconds left this is 0.5; later it clamps to 0.
    return m_sunk ? 1 : Clamp01(static_cast<float>((m_restsAt - Time::RealNow()) / kRiseSeconds));
}

} // namespace engine
