#pragma once

#include "engine/layout/plan/flow.h"
#include "engine/layout/plan/grid.h"

#include <vector>

namespace engine {

struct PlannedRoom {
    std::vector<GridCell> Cells() const;

    RoomRole role;
    RoomShape shape;
    CellMap<bool> floor;
};

/// A straight passage between two rooms, which it names by index.
struct PlannedCorridor {
    GridRect bounds;
    Compass heading;
    int from;
    int to;
};

/// Rooms and corridors that touch only where they are joined. The first room is the start, centred on cell (0, 0).
struct RoomGraph {
    std::vector<PlannedRoom> rooms;
    std::vector<PlannedCorridor> corridors;
};

/// Lays a main path that never turns south, so that the player keeps heading up the screen, then branches and loops.
RoomGraph ArrangeRooms(const Flow& flow, RandomSource& random);

} // namespace engine
