#pragma once

#include "engine/layout/plan/flow.h"
#include "engine/layout/plan/grid.h"

namespace engine {

/// The floor of a room whose south-west corner is cell (0, 0). Every side keeps a straight stretch of `doorWidth`
/// cells, so a room too small for its shape comes out plainer.
CellMap<bool> CarveRoom(RoomShape shape, GridCell size, int doorWidth, RandomSource& random);

} // namespace engine
