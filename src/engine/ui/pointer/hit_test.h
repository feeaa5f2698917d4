#pragma once

#include "engine/scene/node.h"
#include "engine/ui/area.h"

#include <optional>

namespace engine {

/// The node of the frontmost graphic that catches the pointer at a screen point.
Ref<Node> HitTest(Vec2 point);

/// The node that a press on `hit` goes to: the nearest one on or above it with an enabled `PointerHandler`.
Ref<Node> PressTarget(Ref<Node> hit);

/// The screen area around a node's rectangle, covered or not. Nothing when it has none or is in no canvas that shows.
std::optional<Area> ScreenAreaOf(const Node& node);

/// A screen point, the middle if it can be, at which a press hits the node, a child, or the button that it is part of.
/// Nothing when it is hidden, covered, masked or off the screen.
std::optional<Vec2> FindPressPoint(const Node& node);

/// A screen point in the space of a node of a canvas.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);

} // namespace engine
