#include "engine/device/screen.h"

#include "engine/base/slot.h"

namespace engine::Screen {
namespace {

struct Surface {
    Vec2 size{444, 960};
};

Slot<Surface> surface;

} // namespace

Vec2 Size()
{
    return surface->size;
}

void SetSize(Vec2 pixels)
{
    surface->size = glm::max(pixels, Vec2(1));
}

} // namespace engine::Screen
