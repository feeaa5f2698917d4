/*
 * Cuts a room's outline out of a full rectangle: most shapes turn the size into limits and hand
 * Without a test for the cells to leave out.
 */
#include "engine/layout/plan/room_shapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNarrowestArm = 3;
constexpr int kNarrowestRing = 2;

template <class Test>
CellMap<bool> Without(GridCell size, Test isCut)
{
    CellMap<bool> floor(GridRect{{0, 0}, size - 1});
    for (const GridCell& cell : floor.Bounds().Cells()) {
        floor.Set(cell, !isCut(cell));
    }
    return floor;
}

} // namespace

CellMap<bool> CarveRoom(RoomShape shape, GridCell size, int doorWidth, RandomSource& random)
{
    // What a side can lose and still keep a stretch for a door. With a side of 5 and doors of 5
    // nothing is left, and round, cross and bent rooms come out plain.
    const GridCell spare = size - std::max(doorWidth, kNarrowestArm);
    const auto depthOf = [size](GridCell cell) { return glm::min(cell, size - 1 - cell); };
    const auto within = [](GridCell cell, GridCell limit) { return cell.x < limit.x && cell.y < limit.y; };

    switch (shape) {
    case RoomShape::Round: {
        // A 9 by 9 room with doors of 3 gets a cut of 3, so its outermost rows lose 3, 2 and 1
        // cells at each end.
        const int cut = std::min({spare.x / 2, spare.y / 2, size.x / 3, size.y / 3});
        return Without(size, [&](GridCell cell) { return depthOf(cell).x + depthOf(cell).y < cut; });
    }
    case RoomShape::Cross: {
        const GridCell notch = glm::min(spare / 2, (size + 1) / 4);
        return Without(size, [&](GridCell cell) { return within(depthOf(cell), notch); });
    }
    case RoomShape::Bent: {
        const GridCell notch = glm::min(spare, (size - 1) / 2);
        const GridCell corner = GridCell{random.Int(0, 2), random.Int(0, 2)} * (size - 1);
        return Without(size, [&](GridCell cell) { return within(glm::abs(cell - corner), notch); });
    }
    case RoomShape::Ring: {
        // The outer edge stays whole, so doors fit without regard to spare. A side of 9 has a rim
        // of 3 round a core of 3.
        const GridCell rim = glm::max((size + 1) / 3, GridCell(kNarrowestRing));
        return Without(size, [&](GridCell cell) { return depthOf(cell).x >= rim.x && depthOf(cell).y >= rim.y; });
    }
    case RoomShape::Plain:
    case RoomShape::Hall:
        break;
    }
    return CellMap<bool>({{0, 0}, size - 1}, true);
}

} // namespace engine
