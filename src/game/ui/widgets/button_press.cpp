/*
 * Tells a click from a long press by whether a delayed call has fired before the release.
 * OnPointerDown schedules that call after holdTime, and releasing or leaving cancels it. Once it
 * has fired, OnUpdate schedules it again whenever holdTriggerTime has passed, so onlongPress
 * repeats during a hold.
 */
#include "game/ui/widgets/button_press.h"

using namespace engine;

ENGINE_REGISTER(ButtonPress);

void ButtonPress::Describe(Type<ButtonPress>& type)
{
    type.Field("holdTime", &ButtonPress::holdTime);
    type.Field("holdTriggerTime", &ButtonPress::holdTriggerTime);
}

void ButtonPress::Clear()
{
    onClick.Clear();
    onlongPress.Clear();
    onlongPressExit.Clear();
}

void ButtonPress::OnPointerDown(const Pointer& /*pointer*/)
{
    held = false;
    ScheduleLongPress(holdTime);
}

void ButtonPress::OnPointerUp(const Pointer& pointer)
{
    CancelLongPress();
    if (std::exchange(held, false)) {
        onlongPressExit.Raise();
    } else if (!pointer.cancelled) {
        onClick.Raise();
    }
}

void ButtonPress::OnPointerExit(const Pointer& /*pointer*/)
{
    CancelLongPress();
    if (held) {
        onlongPressExit.Raise();
    }
}

void ButtonPress::OnUpdate()
{
    if (!held) {
        return;
    }
    if (time > holdTriggerTime) {
        ScheduleLongPress(0);
    }
    time += Time::RealDelta();
}

void ButtonPress::OnLongPress()
{
    // Cleared first, or ScheduleLongPress would take the finished call for a pending one and
    // refuse the next repeat.
    m_pending = CallId::None;
    held = true;
    time = 0;
    onlongPress.Raise();
}

void ButtonPress::ScheduleLongPress(float seconds)
{
    if (m_pending == CallId::None) {
        m_pending = CallAfter(seconds, [this] { OnLongPress(); });
    }
}

void ButtonPress::CancelLongPress()
{
    CancelCall(std::exchange(m_pending, CallId::None));
}
