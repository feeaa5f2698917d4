#pragma once

#include "engine/base/math.h"

namespace engine {

/// One finger, or the mouse. Positions are screen points.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// On a release: the player did not lift, but a scroll view took over or the window lost focus.
    bool cancelled = false;
};

/// A component that answers presses. A press goes to the handlers of the nearest node, on or above the graphic that
/// was hit, that has any; they get its release wherever it happens, even when hidden or disabled by then. A node is
/// held by one pointer at a time.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the release, when it happened on the node that was pressed and nothing was dragged.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// Sent to every handler on and above the graphic under the pointer, pressed or not. A finger exits as it lifts.
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
};

/// A component that can be dragged. The nearest one on or above the pressed graphic that wants the drag keeps it to
/// its end, which follows the release. If it is on another node than the one pressed, that press is cancelled.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Asked once the pointer has moved `DragThreshold` pixels.
    virtual bool WantsDrag(const Pointer& /*pointer*/) const { return true; }
    virtual float DragThreshold() const { return kDragThreshold; }

    /// A press on or below its node, which may become a drag.
    virtual void OnDragPossible(const Pointer& /*pointer*/) {}
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    /// For each movement, the one that began the drag included.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

    /// Answers whether it used the wheel; otherwise the next one above is asked.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    static constexpr float kDragThreshold = 10;
};

} // namespace engine
