#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"

/// Tells a click from a long press, and repeats the long press until the pointer is released.
class ButtonPress : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<ButtonPress>& type);

    /// Drops every handler.
    void Clear();

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override;

    engine::Event<> onClick;
    engine::Event<> onlongPress;
    /// On the release, and before that each time the pointer slides off.
    engine::Event<> onlongPressExit;

    float holdTime = 1;        ///< Seconds of game time until the first long press: 0 for use in a modal view.
    float holdTriggerTime = 1; ///< Real seconds between the repeats.

private:
    void OnUpdate() override;
    void OnLongPress();
    void ScheduleLongPress(float seconds);
    void CancelLongPress();

    bool held = false;
    float time = 0; ///< Real seconds since the last long press.
    engine::CallId m_pending = engine::CallId::None;
};
