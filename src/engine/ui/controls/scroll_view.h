#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// A window onto a larger child, which drags and the wheel move. It clips to its rectangle and catches the pointer
/// there. Disabled, it still clips but stands still, and drags no longer cancel presses.
class ScrollView final : public Widget, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Raised with the new `Position`, once a frame at most.
    Event<Vec2> OnValueChanged;

    /// From 0 to 1: x is 0 at the content's left end, and y is 1 at its top.
    Vec2 Position() const;
    /// Ends any coasting. A direction that does not scroll is left alone.
    void SetPosition(Vec2 position);
    void ScrollToStart() { SetPosition({0, 1}); }

    Rect& ContentRect() const { return Rect::Of(*m_content); }

    void OnLoaded() override;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool WantsDrag(const Pointer& pointer) const override;
    void OnDragPossible(const Pointer& /*pointer*/) override { m_velocity = {}; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override { m_grip.reset(); }
    bool OnWheel(Vec2 notches) override;

    // Travel is in canvas units from the start: rightward through the content, and downward.
    Vec2 Travel() const;
    Vec2 MostTravel() const;
    void TravelTo(Vec2 travel);

    bool Scrolls(int axis) const { return axis == kAcross ? m_horizontal : m_vertical; }
    void PinContent();
    void Coast();

    Ref<Node> m_content; ///< A direct child.
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;

    std::optional<Vec2> m_grip; ///< Where the dragging pointer was last, in the node's space.
    Vec2 m_dragged{};           ///< Travel asked for in this frame.
    Vec2 m_velocity{};          ///< Travel in a second of real time.
    Vec2 m_reported{0, 1};
};

} // namespace engine
