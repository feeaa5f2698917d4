#pragma once

#include "engine/layout/plan/floor_plan.h"
#include "engine/layout/plan/room_graph.h"

namespace engine {

/// Adds the sockets of markers, columns, props and clutter. Whatever may be solid gets a cell of its own that touches
/// no other such cell, is not in front of a doorway and can be walked around.
void Furnish(FloorPlan& plan, const RoomGraph& graph, const Flow& flow, RandomSource& random);

} // namespace engine
