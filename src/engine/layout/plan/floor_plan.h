#pragma once

#include "engine/layout/plan/flow.h"
#include "engine/layout/plan/grid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr std::string_view kStartMarker = "Start";
inline constexpr std::string_view kExitMarker = "Exit";

/// A set of compass sides, one bit each.
using SideSet = unsigned;

constexpr SideSet SideBit(Compass side)
{
    return 1U << static_cast<int>(side);
}

/// A place that a theme may dress.
struct Socket {
    enum class Kind {
        Floor,
        Wall,
        Corner,
        Pillar,
        Doorway,
        WallProp,
        Outside,
        Marker,
        Column,
        EdgeProp,
        RoomProp,
        Clutter
    };

    bool operator==(const Socket&) const = default;

    Kind kind = Kind::Floor;
    Vec2 position; ///< In cells; whole numbers are cell centres.
    float yaw = 0;
    RoomRole room = RoomRole::Main;
    SideSet sides = 0;  ///< The sides of the floor on which it stands; none in the open.
    int width = 0;      ///< Of a doorway, in cells.
    std::string marker; ///< The name of a marker.
};

/// One floor, before it has a look. The start marker is at cell (0, 0). All floor is connected, and stays so when the
/// cell of every marker, column and prop is filled.
struct FloorPlan {
    /// What each cell belongs to; nothing where there is no floor.
    CellMap<std::optional<RoomRole>> cells;
    std::vector<Socket> sockets;
};

/// The same flow and seed always give the same plan. Throws for a flow that cannot be met.
FloorPlan PlanFloor(const Flow& flow, std::uint32_t seed);

} // namespace engine
