/*
 * Holds the surface's size and the drawing rate in one slot, for others to set and read.
 */
#include "engine/device/screen.h"

#include "engine/base/slot.h"

namespace engine::Screen {
namespace {

struct Surface {
    Vec2 size{444, 960};
    int targetFrameRate = 0;
};

Slot<Surface> surface;

} // namespace

Vec2 Size()
{
    return surface->size;
}

void SetSize(Vec2 pixels)
{
    // Each side is at least 1, so 0 x 0 becomes 1 x 1 and dividing by the size stays defined.
    surface->size = glm::max(pixels, Vec2(1));
}

int TargetFrameRate()
{
    return surface->targetFrameRate;
}

void SetTargetFrameRate(int rate)
{
    surface->targetFrameRate = rate;
}

} // namespace engine::Screen
