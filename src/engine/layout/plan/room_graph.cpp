/*
 * Places rooms and corridors on the grid by trial and error. ArrangeRooms starts a new Arranger
 * for each try, which lays the main path, hangs branches on it and then joins neighbours. Attach
 * rolls a room; TryAttach shifts it until two doorways face each other across a corridor, and asks
 * IsFree for space before adding both to the graph. Corridors name rooms by their position in the
 * list, so rooms are only appended. A blocked main path discards the graph, while branches and
 * loops without space are cut short or left out.
 */
#include "engine/layout/plan/room_graph.h"

#include "engine/layout/plan/room_shapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTriesPerRoom = 24;
constexpr int kTriesPerBranch = 8;
constexpr int kTriesPerFloor = 100;
constexpr int kLoopExtraLength = 4;

/// The cells of a doorway on one side of a room, given the one with the lowest coordinates.
GridRect DoorAt(GridCell first, Compass side, int width)
{
    return {first, first + glm::abs(StepTo(Turned(side, 1))) * (width - 1)};
}

bool IsOnEdge(const PlannedRoom& room, const GridRect& door, Compass side)
{
    return std::ranges::all_of(
        door.Cells(), [&](GridCell cell) { return room.floor[cell] && !room.floor.Bounds().Has(cell + StepTo(side)); });
}

/// Every place for a doorway on one side of a room.
std::vector<GridRect> DoorsOf(const PlannedRoom& room, Compass side, int width)
{
    const GridRect& bounds = room.floor.Bounds();
    // Moves to the far edge for north and east; south and west already start at the low corner. A
    // doorway that runs past the end of the side is dropped by IsOnEdge, as cells outside the map
    // read as no floor: a full side of 6 has 5 doorways of width 2.
    const GridCell across = glm::max(StepTo(side), 0) * (bounds.Size() - 1);
    const GridCell along = glm::abs(StepTo(Turned(side, 1))) * (bounds.Size() - 1);

    std::vector<GridRect> doors;
    for (const GridCell& first : GridRect{bounds.low + across, bounds.low + across + along}.Cells()) {
        if (const GridRect door = DoorAt(first, side, width); IsOnEdge(room, door, side)) {
            doors.push_back(door);
        }
    }
    return doors;
}

GridRect CorridorFrom(const GridRect& door, Compass heading, int length)
{
    return door.Moved(StepTo(heading)).Joined(door.Moved(StepTo(heading) * length));
}

class Arranger {
public:
    Arranger(const Flow& flow, RandomSource& random) : m_flow(flow), m_random(random) {}

    /// Nothing when the main path ran into itself.
    std::optional<RoomGraph> Arrange()
    {
        const int mainRooms = m_flow.mainRooms.Roll(m_random);
        if (!LayMainPath(mainRooms)) {
            return std::nullopt;
        }
        for (int left = m_flow.branches.Roll(m_random); left > 0; --left) {
            LayBranch(mainRooms);
        }
        CloseLoops();
        // Moves the graph out, so an Arranger serves for one call.
        return std::move(m_graph);
    }

private:
    bool LayMainPath(int rooms)
    {
        PlannedRoom start = MakeRoom(RoomRole::Start);
        start.floor.Move(-start.floor.Bounds().Center());
        m_graph.rooms.push_back(std::move(start));

        for (int index = 1; index < rooms; ++index) {
            if (!Attach(index == rooms - 1 ? RoomRole::Exit : RoomRole::Main, index - 1)) {
                return false;
            }
        }
        return true;
    }

    /// A branch that finds no space is shorter, or left out.
    void LayBranch(int mainRooms)
    {
        bool begun = false;
        for (int tries = 0; tries < kTriesPerBranch && !begun; ++tries) {
            begun = Attach(RoomRole::Branch, m_random.Int(1, mainRooms - 1));
        }
        if (!begun) {
            return;
        }
        int left = m_flow.branchRooms.Roll(m_random) - 1;
        while (left > 0 && Attach(RoomRole::Branch, Count(m_graph.rooms) - 1)) {
            --left;
        }
        // Set last, because MakeRoom and RollHeading go by the role Branch for branch sizes and
        // free headings. The last room in the list belongs to this branch, since at least one was
        // added.
        m_graph.rooms.back().role = RoomRole::DeadEnd;
    }

    bool Attach(RoomRole role, int parent)
    {
        for (int tries = 0; tries < kTriesPerRoom; ++tries) {
            const Compass heading = RollHeading(role, parent);
            if (TryAttach(MakeRoom(role), parent, heading)) {
                return true;
            }
        }
        return false;
    }

    Compass RollHeading(RoomRole role, int parent)
    {
        if (role == RoomRole::Branch) {
            return Pick(kCompass);
        }
        // The first step goes north, as the start room has index 0. A turn toward an earlier room
        // needs no test here: if there is no space, TryAttach refuses and Attach rolls again.
        const bool turns = parent > 0 && m_random.Float() < m_flow.turnChance;
        return turns ? Pick(std::array{Compass::East, Compass::West}) : Compass::North;
    }

    PlannedRoom MakeRoom(RoomRole role)
    {
        const CountRange& sizes = role == RoomRole::Start    ? m_flow.startRoomSize
                                  : role == RoomRole::Branch ? m_flow.branchRoomSize
                                                             : m_flow.roomSize;
        RoomShape shape = Pick(m_flow.shapes);
        // Start and exit stand in the middle, which must be open floor.
        const bool needsMiddle = role == RoomRole::Start || role == RoomRole::Exit;
        if (needsMiddle && (shape == RoomShape::Ring || shape == RoomShape::Bent)) {
            shape = RoomShape::Round;
        }
        const GridCell size{sizes.Roll(m_random), sizes.Roll(m_random)};
        // Carved for the widest corridor, as the actual width is rolled only when a room is
        // attached.
        return {role, shape, CarveRoom(shape, size, m_flow.corridorWidth.high, m_random)};
    }

    bool TryAttach(PlannedRoom room, int parent, Compass heading)
    {
        const int width = m_flow.corridorWidth.Roll(m_random);
        const int length = m_flow.corridorLength.Roll(m_random);
        const GridRect exit = Pick(DoorsOf(m_graph.rooms[parent], heading, width));
        const GridRect entrance = Pick(DoorsOf(room, Opposite(heading), width));
        // Leaves exactly the corridor between the doorways: with an exit at y 2 heading north and
        // a length of 3, the corridor covers rows 3 to 5 and the entrance lands at y 6.
        room.floor.Move(exit.low + StepTo(heading) * (length + 1) - entrance.low);

        const PlannedCorridor corridor{CorridorFrom(exit, heading, length), heading, parent, Count(m_graph.rooms)};
        // Neither is in the graph yet, so the new room and its corridor are not tested against
        // each other, and the room count above is the index that the room is about to get.
        if (!IsFree(room.floor.Bounds()) || !IsFree(corridor.bounds, parent)) {
            return false;
        }
        m_graph.rooms.push_back(std::move(room));
        m_graph.corridors.push_back(corridor);
        return true;
    }

    void CloseLoops()
    {
        const auto mayLoop = [this](int room) {
            const RoomRole role = m_graph.rooms[room].role;
            return role != RoomRole::Start && role != RoomRole::Exit;
        };
        for (int from = 0; from < Count(m_graph.rooms); ++from) {
            for (int to = from + 1; to < Count(m_graph.rooms); ++to) {
                if (mayLoop(from) && mayLoop(to) && !AreJoined(from, to) && m_random.Float() < m_flow.loopChance) {
                    TryJoin(from, to);
                }
            }
        }
    }

    void TryJoin(int from, int to)
    {
        for (const Compass heading : kCompass) {
            for (const GridRect& door : DoorsOf(m_graph.rooms[from], heading, m_flow.corridorWidth.low)) {
                // Both rooms stay where they are, so the length is searched instead, up to 7 cells
                // when corridors are at most 3 long. The first fit wins, in a fixed order and
                // without rolls.
                for (int length = 1; length <= m_flow.corridorLength.high + kLoopExtraLength; ++length) {
                    const GridRect far = door.Moved(StepTo(heading) * (length + 1));
                    const GridRect bounds = CorridorFrom(door, heading, length);
                    if (m_graph.rooms[to].floor[far.low] && IsOnEdge(m_graph.rooms[to], far, Opposite(heading)) &&
                        IsFree(bounds, from, to)) {
                        m_graph.corridors.push_back({bounds, heading, from, to});
                        return;
                    }
                }
            }
        }
    }

    bool AreJoined(int from, int to) const
    {
        return std::ranges::any_of(m_graph.corridors, [&](const PlannedCorridor& corridor) {
            // One order is enough, because a corridor's from is the lower index: a parent is laid
            // before the rooms hung on it, and CloseLoops pairs a room only with later ones.
            return corridor.from == from && corridor.to == to;
        });
    }

    /// Whether a cell's breadth is left for walls between `bounds` and everything but the rooms it is meant to touch.
    bool IsFree(const GridRect& bounds, int touchedRoom = -1, int otherTouchedRoom = -1) const
    {
        // Bounds are compared, not floor, so the notch of a bent room stays empty. Next to a room
        // that ends at x 5, a rectangle starting at x 7 passes and one at x 6 does not. The
        // default of -1 matches no room, and corridors have no exemption.
        const GridRect walled = bounds.Grown(1);
        for (int room = 0; room < Count(m_graph.rooms); ++room) {
            if (room != touchedRoom && room != otherTouchedRoom &&
                walled.Overlaps(m_graph.rooms[room].floor.Bounds())) {
                return false;
            }
        }
        return std::ranges::none_of(m_graph.corridors,
                                    [&](const PlannedCorridor& corridor) { return walled.Overlaps(corridor.bounds); });
    }

    template <class List>
    typename List::value_type Pick(const List& list)
    {
        return At(list, m_random.Int(0, Count(list)));
    }

    const Flow& m_flow;
    RandomSource& m_random;
    RoomGraph m_graph;
};

} // namespace

std::vector<GridCell> PlannedRoom::Cells() const
{
    std::vector<GridCell> cells = floor.Bounds().Cells();
    std::erase_if(cells, [this](GridCell cell) { return !floor[cell]; });
    return cells;
}

RoomGraph ArrangeRooms(const Flow& flow, RandomSource& random)
{
    for (int tries = 0; tries < kTriesPerFloor; ++tries) {
        // The tries share one random source, so each goes on from where the last one stopped.
        if (auto graph = Arranger(flow, random).Arrange()) {
            return std::move(*graph);
        }
    }
    throw Error("the flow's main path keeps running into itself");
}

} // namespace engine
