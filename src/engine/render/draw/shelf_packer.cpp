#include "engine/render/draw/shelf_packer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Shelves are a multiple of this high, so that pictures of nearly one height share them.
constexpr int kGrain = 8;

} // namespace

std::optional<PixelPoint> ShelfPacker::Reserve(PixelPoint size)
{
    const int height = (size.y + kGrain - 1) / kGrain * kGrain;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& each) {
        return each.height >= height && each.height <= height * 4 / 3 && each.next.x + size.x <= m_side;
    });
    if (shelf == m_shelves.end()) {
        if (m_usedHeight + height > m_side || size.x > m_side) {
            return std::nullopt;
        }
        shelf = m_shelves.insert(shelf, {{0, m_usedHeight}, height});
        m_usedHeight += height;
    }
    return std::exchange(shelf->next, shelf->next + PixelPoint(size.x, 0));
}

} // namespace engine
