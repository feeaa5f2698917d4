#pragma once

#include "engine/layout/layout_theme.h"

namespace engine {

/// A copy that is to be made of a template.
struct PlacedProp {
    Ref<Node> original;
    PropPose pose;
};

/// Chooses what stands on each socket. Each list comes from the last theme that fills it.
std::vector<PlacedProp> DressFloor(const FloorPlan& plan, std::span<const std::shared_ptr<LayoutTheme>> themes,
                                   float cellSize, std::uint32_t seed);

} // namespace engine
