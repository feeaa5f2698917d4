#pragma once

#include "engine/reflect/type.h"

namespace engine {
class LayoutFlow;
class LayoutTheme;
} // namespace engine

/// The recipe for one floor.
struct DungeonLayoutItem {
    static void Describe(engine::Type<DungeonLayoutItem>& type);

    std::shared_ptr<engine::LayoutFlow> flowAsset;
    std::vector<std::shared_ptr<engine::LayoutTheme>> dungeonThemes;
    engine::Vec3 GridSize{2}; ///< Of a cell, in metres.
};
