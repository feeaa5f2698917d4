#pragma once

#include "engine/base/color.h"
#include "engine/ui/area.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

/// What a node inherits from the widgets on and above it. "Canvas space" is the space of the top canvas's node.
struct Look {
    /// Narrows the clip to an area of the node's own space.
    void ClipTo(const Area& area);

    Mat4 toCanvas{1};         ///< From the node's space.
    Color tint;               ///< Multiplies each colour; its alpha is that of the groups above.
    std::optional<Area> clip; ///< In canvas space.
    int order = 0;            ///< The sum of the sorting orders of the canvases above.
    bool catchesPointer = true;
    bool atRest = false; ///< Set for hit testing, which a button's shrinking under the finger must not disturb.
};

struct DrawItem {
    Graphic* graphic;
    Canvas* canvas; ///< The top one.
    Look look;
};

/// The graphics that show, back to front, after any layout that was due: world canvases, then camera canvases, then
/// screen canvases, each kind by sorting order. The pointers are good until game code runs again.
std::vector<DrawItem> ListVisibleGraphics();

/// The same for the graphics that catch the pointer, which need not be visible.
std::vector<DrawItem> ListCatchingGraphics();

} // namespace engine
