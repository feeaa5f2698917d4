#pragma once

#include "engine/render/pixels.h"

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a square page, side by side in rows of similar height. Nothing is ever given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : m_side(side) {}

    /// The top left corner of a free rectangle; nothing when the page has no room for it.
    std::optional<PixelPoint> Reserve(PixelPoint size);

private:
    struct Shelf {
        PixelPoint next;
        int height;
    };

    int m_side;
    int m_usedHeight = 0;
    std::vector<Shelf> m_shelves;
};

} // namespace engine
