/*
 * Turns a flow and a seed into a grid of floor cells and the sockets around them. `PlanFloor`
 * arranges rooms, paints them and their corridors into one cell map, then derives floors, walls
 * and surroundings from which cells are filled. Doorways come from the corridors, and furnishing
 * goes last, onto the otherwise finished plan. The order of random draws and of sockets is part of
 * the result: changing either changes what a seed gives, as `DressFloor` draws socket by socket.
 */
#include "engine/layout/plan/floor_plan.h"

#include "engine/layout/plan/furnishing.h"
#include "engine/layout/plan/room_graph.h"

namespace engine {
namespace {

using Kind = Socket::Kind;

// Serves both as the margin that is visited around the plan and as the reach of the search in
// `AddOutside`, so the two always agree.
constexpr int kOutsideDepth = 2;
constexpr int kPillarInterval = 3;

// Needs at least one room, whose bounds start the union. Corridors are painted last and so win any
// cell that they share with a room.
CellMap<std::optional<RoomRole>> Paint(const RoomGraph& graph)
{
    GridRect bounds = graph.rooms.front().floor.Bounds();
    for (const PlannedRoom& room : graph.rooms) {
        bounds = bounds.Joined(room.floor.Bounds());
    }

    CellMap<std::optional<RoomRole>> cells(bounds);
    for (const PlannedRoom& room : graph.rooms) {
        for (const GridCell& cell : room.Cells()) {
            cells.Set(cell, room.role);
        }
    }
    for (const PlannedCorridor& corridor : graph.corridors) {
        for (const GridCell& cell : corridor.bounds.Cells()) {
            cells.Set(cell, RoomRole::Corridor);
        }
    }
    return cells;
}

/// Adds the wall on one side of a floor cell, and whatever stands where that wall ends, going clockwise.
void AddWall(FloorPlan& plan, GridCell cell, Compass side)
{
    const Compass onward = Turned(side, 1);
    const GridCell next = cell + StepTo(onward);
    // The wall stands half a cell out and faces back in: for the north side of cell (4, 2) it is
    // at (4, 2.5), and its far end at (4.5, 2.5).
    Socket socket{.position = Vec2(cell) + Vec2(StepTo(side)) / 2.0F,
                  .yaw = YawOf(Opposite(side)),
                  .room = *plan.cells[cell],
                  .sides = SideBit(side)};
    for (const Kind kind : {Kind::Wall, Kind::WallProp}) {
        socket.kind = kind;
        plan.sockets.push_back(socket);
    }

    socket.position += Vec2(StepTo(onward)) / 2.0F;
    // The wall ends where the floor does, or where the floor turns outwards in front of the next
    // cell. Looking only clockwise adds each corner once, although two walls meet there.
    if (!plan.cells[next] || plan.cells[next + StepTo(side)]) {
        socket.kind = Kind::Corner;
        socket.sides |= SideBit(plan.cells[next] ? Opposite(onward) : onward);
        plan.sockets.push_back(socket);
        return;
    }
    // Taking the larger cell names the joint alike from both directions. Between cells 2 and 3 it
    // is 3, which gets a pillar, so facing walls have theirs in line.
    const GridCell joint = glm::max(cell, next);
    if ((next.x != cell.x ? joint.x : joint.y) % kPillarInterval == 0) {
        socket.kind = Kind::Pillar;
        plan.sockets.push_back(socket);
    }
}

void AddFloor(FloorPlan& plan, GridCell cell)
{
    plan.sockets.push_back({.kind = Kind::Floor, .position = cell, .room = *plan.cells[cell]});
    for (const Compass side : kCompass) {
        if (!plan.cells[cell + StepTo(side)]) {
            AddWall(plan, cell, side);
        }
    }
}

void AddOutside(FloorPlan& plan, GridCell cell)
{
    Socket socket{.kind = Kind::Outside, .position = cell};
    for (int north = -kOutsideDepth; north <= kOutsideDepth; ++north) {
        for (int east = -kOutsideDepth; east <= kOutsideDepth; ++east) {
            // The offsets run from the floor to this cell, so a positive `north` means that the
            // cell lies north of that floor.
            const auto room = plan.cells[{cell.x - east, cell.y - north}];
            if (!room) {
                continue;
            }
            // With several rooms in reach the last one scanned stays, which is the southernmost,
            // then the westernmost.
            socket.room = *room;
            // The longer offset decides the side, and a tie sets both: 2 north and 1 east is
            // North, 1 and 1 is North and East.
            if (std::abs(north) >= std::abs(east)) {
                socket.sides |= SideBit(north > 0 ? Compass::North : Compass::South);
            }
            if (std::abs(east) >= std::abs(north)) {
                socket.sides |= SideBit(east > 0 ? Compass::East : Compass::West);
            }
        }
    }
    // No sides means no floor within reach, so nothing is put there.
    if (socket.sides != 0) {
        plan.sockets.push_back(socket);
    }
}

void AddDoorways(FloorPlan& plan, const RoomGraph& graph, const PlannedCorridor& corridor)
{
    const bool northward = StepTo(corridor.heading).x == 0;
    const GridCell size = corridor.bounds.Size();
    const Vec2 middle = Vec2(corridor.bounds.low + corridor.bounds.high) / 2.0F;
    // One doorway at each end, facing out of the corridor. A northward corridor of 2 by 4 cells
    // with its middle at (2.5, 1.5) has them at y -0.5 and 3.5, both 2 wide.
    for (const auto& [room, toward] :
         {std::pair(corridor.from, Opposite(corridor.heading)), std::pair(corridor.to, corridor.heading)}) {
        plan.sockets.push_back({.kind = Kind::Doorway,
                                .position = middle + Vec2(StepTo(toward) * size) / 2.0F,
                                .yaw = YawOf(toward),
                                .room = graph.rooms[room].role,
                                .sides = SideBit(Opposite(toward)),
                                .width = northward ? size.x : size.y});
    }
}

} // namespace

FloorPlan PlanFloor(const Flow& flow, std::uint32_t seed)
{
    flow.Check();
    // One stream serves the arranging and then the furnishing, so an extra draw in the first
    // shifts the second.
    RandomSource random(seed);
    const RoomGraph graph = ArrangeRooms(flow, random);

    FloorPlan plan{.cells = Paint(graph)};
    for (const GridCell& cell : plan.cells.Bounds().Grown(kOutsideDepth).Cells()) {
        if (plan.cells[cell]) {
            AddFloor(plan, cell);
        } else {
            AddOutside(plan, cell);
        }
    }
    for (const PlannedCorridor& corridor : graph.corridors) {
        AddDoorways(plan, graph, corridor);
    }
    Furnish(plan, graph, flow, random);
    return plan;
}

} // namespace engine
