#pragma once

namespace engine {

/// What the top of a collider is to those who walk.
enum class NavArea {
    Walkable,
    NotWalkable,
    Gap, ///< Water or a pit: on the mesh, but only for those who fly.
};

/// A set of areas, one bit for each `NavArea`.
using NavAreaMask = int;

constexpr NavAreaMask MaskOf(NavArea area)
{
    return 1 << static_cast<int>(area);
}

inline constexpr NavAreaMask kAllAreas = -1;
inline constexpr NavAreaMask kWalkableArea = MaskOf(NavArea::Walkable);

} // namespace engine
