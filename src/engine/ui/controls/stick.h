#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// An on-screen stick, worked by a press on any graphic on or below its node.
class Stick final : public Widget, public PointerHandler, public DragHandler {
public:
    enum class Axes { Both, Horizontal, Vertical };

    static void Describe(Type<Stick>& type);

    /// Of length 0 to 1, with y up.
    Vec2 Direction() const { return m_direction; }
    float Horizontal() const { return m_direction.x; }
    float Vertical() const { return m_direction.y; }
    bool IsHeld() const { return m_held; }

    /// As if the finger were lifted: it takes a new press to move the stick again. Hiding does the same.
    void Release();

private:
    void OnDisable() override { Release(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    float DragThreshold() const override { return 0; }
    void OnDrag(const Pointer& pointer) override;

    const Rect& Base() const { return m_base ? *m_base : GetRect(); }
    Vec2 BaseCenter() const;
    float Radius() const;
    void Tilt(Vec2 direction);

    Ref<Rect> m_base;        ///< The ring; without one, the stick's own rectangle, which never moves.
    Ref<Rect> m_handle;      ///< The knob, anchored to the middle of the base.
    bool m_floating = false; ///< It centres on each press, and goes home afterwards.
    Axes m_axes = Axes::Both;
    float m_radius = 0;   ///< Canvas units to a full tilt; 0 for half the base's length.
    float m_deadZone = 0; ///< A smaller tilt reads as none.

    bool m_held = false;
    Vec2 m_center{}; ///< In the node's space.
    Vec2 m_direction{};
    std::optional<Vec2> m_home; ///< The base's offset, while it is away.
};

} // namespace engine
