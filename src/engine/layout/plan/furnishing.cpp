/*
 * Turns a planned floor into sockets, the spots for markers, columns, props and clutter. Furnisher
 * walks the rooms of the graph and looks up floor, walls and corridors in the plan's cells. Take
 * adds a socket and marks its cell in m_taken, which Fits reads to keep later things off that cell
 * and its neighbours. The order of the steps is therefore a ranking: start and exit go first and
 * untested, then columns, markers and props get what still fits, and clutter fills the rest.
 */
#include "engine/layout/plan/furnishing.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Kind = Socket::Kind;
using Place = MarkerQuota::Place;

constexpr int kColumnInset = 1;
constexpr int kColumnInterval = 3;
constexpr int kCellsPerRoomProp = 24;
/// Markers keep apart and away from doorways, but this many cells are as good as any more.
constexpr float kAmpleDistance = 3;

const std::array<GridCell, 8> kAround{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

class Furnisher {
public:
    Furnisher(FloorPlan& plan, const RoomGraph& graph, RandomSource& random)
        : m_plan(plan), m_graph(graph), m_random(random), m_taken(plan.cells.Bounds())
    {
    }

    void PlaceEnds()
    {
        // The centre is taken without asking Fits. Nothing is placed yet, and MakeRoom gives these
        // two rooms no shape that lacks its middle.
        for (const PlannedRoom& room : m_graph.rooms) {
            if (room.role == RoomRole::Start) {
                Take(Kind::Marker, room.floor.Bounds().Center(), YawOf(Compass::North), kStartMarker);
            } else if (room.role == RoomRole::Exit) {
                Take(Kind::Marker, room.floor.Bounds().Center(), YawOf(Compass::South), kExitMarker);
            }
        }
    }

    /// Deals the markers out to the rooms in turn, so that a limit on the total spreads them.
    void PlaceMarkers(std::string_view name, const MarkerQuota& quota)
    {
        std::vector<std::pair<const PlannedRoom*, int>> shares;
        for (const PlannedRoom& room : m_graph.rooms) {
            if (std::ranges::count(quota.rooms, room.role) > 0) {
                shares.emplace_back(&room, quota.perRoom.Roll(m_random));
            }
        }
        m_random.Shuffle(shares);

        int left = quota.total ? quota.total->Roll(m_random) : std::numeric_limits<int>::max();
        // One marker per room and round. With shares of 3 and 1 and a total of 3, the first round
        // serves both rooms and the second gives the last marker to the larger share. A marker
        // that finds no cell does not use up the total.
        for (int round = 0; round < quota.perRoom.high; ++round) {
            for (const auto& [room, share] : shares) {
                if (left > 0 && round < share && PlaceMarker(name, *room, quota.place)) {
                    --left;
                }
            }
        }
    }

    /// Columns stand in rows that mirror each other across the room.
    void PlaceColumns(const PlannedRoom& room)
    {
        const GridRect& bounds = room.floor.Bounds();
        // Allows depths 1, 4, 7 and so on from the nearer side, while at least one cell stays
        // between a row and its mirror image. A side of 9 gets columns at 1 and 7, since depth 4
        // would meet itself; a side of 11 gets 1, 4, 6 and 9.
        const auto inRow = [](int depth, int size) {
            return depth % kColumnInterval == kColumnInset && size - 1 - 2 * depth >= 2;
        };
        for (const GridCell& cell : room.Cells()) {
            const GridCell depth = glm::min(cell - bounds.low, bounds.high - cell);
            if (inRow(depth.x, bounds.Size().x) && inRow(depth.y, bounds.Size().y) && Fits(cell, Place::Open)) {
                Take(Kind::Column, cell, 0);
            }
        }
    }

    void PlaceProps(const PlannedRoom& room)
    {
        std::vector<GridCell> cells = room.Cells();
        m_random.Shuffle(cells);
        int left = room.shape == RoomShape::Hall ? 0 : Count(cells) / kCellsPerRoomProp;
        for (const GridCell& cell : cells) {
            if (left > 0 && Fits(cell, Place::Open)) {
                Take(Kind::RoomProp, cell, 0);
                --left;
            }
        }
        // Edge props have no limit: they go wherever the walls still allow, in shuffled order,
        // because each one rules out its neighbours.
        for (const GridCell& cell : cells) {
            if (Fits(cell, Place::Wall)) {
                Take(Kind::EdgeProp, cell, YawInRoom(cell));
            }
        }
    }

    void PlaceClutter()
    {
        // Covers corridors as well as rooms. Clutter is not marked as taken, so it may lie side by
        // side and has to come after everything that is.
        for (const GridCell& cell : m_plan.cells.Bounds().Cells()) {
            if (m_plan.cells[cell] && !m_taken[cell]) {
                m_plan.sockets.push_back({.kind = Kind::Clutter, .position = cell, .room = *m_plan.cells[cell]});
            }
        }
    }

private:
    /// In a cramped room a marker makes do with the other kind of place.
    bool PlaceMarker(std::string_view name, const PlannedRoom& room, Place place)
    {
        std::optional<GridCell> cell = BestCell(room, place);
        if (!cell) {
            cell = BestCell(room, place == Place::Open ? Place::Wall : Place::Open);
        }
        if (cell) {
            Take(Kind::Marker, *cell, YawInRoom(*cell), name);
        }
        return cell.has_value();
    }

    std::optional<GridCell> BestCell(const PlannedRoom& room, Place place)
    {
        std::optional<GridCell> best;
        float bestScore = 0;
        for (const GridCell& cell : room.Cells()) {
            if (!Fits(cell, place)) {
                continue;
            }
            // Against the north wall a thing shows its front to the camera.
            const float showing = WallsAt(cell) == SideBit(Compass::North) ? 1 : 0;
            // Distance counts up to 3, the north wall adds 1, and the random part decides between
            // near equals: a cell by the north wall with 2 cells of room ranks level with one
            // elsewhere that has 3.
            if (const float score = Elbowroom(cell) + showing + m_random.Float(); score > bestScore) {
                best = cell;
                bestScore = score;
            }
        }
        return best;
    }

    float Elbowroom(GridCell cell) const
    {
        float nearest = kAmpleDistance;
        for (const GridCell& other : GridRect{cell, cell}.Grown(static_cast<int>(kAmpleDistance)).Cells()) {
            if (m_taken[other] || m_plan.cells[other] == RoomRole::Corridor) {
                nearest = std::min(nearest, glm::distance(Vec2(cell), Vec2(other)));
            }
        }
        return nearest;
    }

    bool Fits(GridCell cell, Place place) const
    {
        int floorCells = 0;
        int floorRuns = 0;
        // The walk round the cell starts as if coming from its last neighbour, so a run of floor
        // that passes north is not counted twice.
        bool afterFloor = m_plan.cells[cell + kAround.back()].has_value();
        for (const GridCell& offset : kAround) {
            const auto neighbour = m_plan.cells[cell + offset];
            if (m_taken[cell + offset] || neighbour == RoomRole::Corridor) {
                return false;
            }
            floorCells += neighbour ? 1 : 0;
            floorRuns += neighbour && !afterFloor ? 1 : 0;
            afterFloor = neighbour.has_value();
        }
        if (m_taken[cell]) {
            return false;
        }
        if (place == Place::Open) {
            return floorCells == Count(kAround);
        }
        // While the floor around a cell is one unbroken run, any way through the cell can go round it.
        return WallsAt(cell) != 0 && floorRuns == 1 && LeavesWideWay(cell);
    }

    bool LeavesWideWay(GridCell cell) const
    {
        // Beside a wall, the cell two steps the other way must be floor. A strip three cells wide
        // keeps two free next to a prop; a strip two cells wide gets none.
        return std::ranges::all_of(kCompass, [&](Compass side) {
            return m_plan.cells[cell + StepTo(side)] || m_plan.cells[cell - StepTo(side) * 2];
        });
    }

    SideSet WallsAt(GridCell cell) const
    {
        SideSet sides = 0;
        for (const Compass side : kCompass) {
            sides |= m_plan.cells[cell + StepTo(side)] ? 0 : SideBit(side);
        }
        return sides;
    }

    /// With the back to a wall; in the open, toward the camera.
    float YawInRoom(GridCell cell) const
    {
        // In a corner the first side in compass order wins: with walls to the north and east the
        // back goes north and the yaw is 180.
        for (const Compass side : kCompass) {
            if ((WallsAt(cell) & SideBit(side)) != 0) {
                return YawOf(Opposite(side));
            }
        }
        return YawOf(Compass::South);
    }

    void Take(Kind kind, GridCell cell, float yaw, std::string_view marker = {})
    {
        // The cell must be floor, as its role is read below without a test.
        m_taken.Set(cell, true);
        m_plan.sockets.push_back({.kind = kind,
                                  .position = cell,
                                  .yaw = yaw,
                                  .room = *m_plan.cells[cell],
                                  .sides = WallsAt(cell),
                                  .marker = std::string(marker)});
    }

    FloorPlan& m_plan;
    const RoomGraph& m_graph;
    RandomSource& m_random;
    CellMap<bool> m_taken;
};

} // namespace

void Furnish(FloorPlan& plan, const RoomGraph& graph, const Flow& flow, RandomSource& random)
{
    Furnisher furnisher(plan, graph, random);
    furnisher.PlaceEnds();
    // The start marker is already in place here, so a start hall of 5 by 5 cells ends up without
    // columns: all four would touch its centre.
    for (const PlannedRoom& room : graph.rooms) {
        if (room.shape == RoomShape::Hall && room.role != RoomRole::Exit) {
            furnisher.PlaceColumns(room);
        }
    }
    for (const auto& [name, quota] : flow.markers) {
        furnisher.PlaceMarkers(name, quota);
    }
    for (const PlannedRoom& room : graph.rooms) {
        furnisher.PlaceProps(room);
    }
    furnisher.PlaceClutter();
}

} // namespace engine
