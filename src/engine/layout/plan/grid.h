#pragma once

#include "engine/base/math.h"

#include <array>
#include <vector>

namespace engine {

/// A square of the layout grid: `x` counts east (world X) and `y` north (world Z).
using GridCell = glm::ivec2;

/// Clockwise seen from above, a quarter turn of yaw apart.
enum class Compass { North, East, South, West };

inline constexpr std::array kCompass{Compass::North, Compass::East, Compass::South, Compass::West};

constexpr Compass Turned(Compass side, int quarters)
{
    return static_cast<Compass>((static_cast<int>(side) + quarters) % 4);
}

constexpr Compass Opposite(Compass side)
{
    return Turned(side, 2);
}

constexpr float YawOf(Compass side)
{
    return 90.0F * static_cast<float>(side);
}

inline GridCell StepTo(Compass side)
{
    return {(side == Compass::East) - (side == Compass::West), (side == Compass::North) - (side == Compass::South)};
}

/// A rectangle of cells; both corners belong to it.
struct GridRect {
    static GridRect Spanning(GridCell a, GridCell b) { return {glm::min(a, b), glm::max(a, b)}; }

    GridCell Size() const { return high - low + 1; }
    GridCell Center() const { return low + (high - low) / 2; }
    GridRect Grown(int cells) const { return {low - cells, high + cells}; }
    GridRect Moved(GridCell offset) const { return {low + offset, high + offset}; }
    GridRect Joined(const GridRect& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }

    bool Has(GridCell cell) const { return Overlaps({cell, cell}); }
    bool Overlaps(const GridRect& other) const
    {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    }

    /// Row by row from the south-west.
    std::vector<GridCell> Cells() const
    {
        std::vector<GridCell> cells;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                cells.emplace_back(x, y);
            }
        }
        return cells;
    }

    GridCell low;
    GridCell high;
};

/// A value for each cell of a rectangle. Cells outside it read as `T{}`.
template <class T>
class CellMap {
public:
    CellMap() = default;
    explicit CellMap(const GridRect& bounds, T value = {})
        : m_bounds(bounds), m_values(static_cast<std::size_t>(bounds.Size().x) * bounds.Size().y, value)
    {
    }

    const GridRect& Bounds() const { return m_bounds; }
    void Move(GridCell offset) { m_bounds = m_bounds.Moved(offset); }

    T operator[](GridCell cell) const { return m_bounds.Has(cell) ? m_values[IndexOf(cell)] : T{}; }
    void Set(GridCell cell, T value) { m_values[IndexOf(cell)] = value; }

private:
    int IndexOf(GridCell cell) const
    {
        return (cell.y - m_bounds.low.y) * (m_bounds.high.x - m_bounds.low.x + 1) + cell.x - m_bounds.low.x;
    }

    GridRect m_bounds{{0, 0}, {-1, -1}};
    std::vector<T> m_values;
};

} // namespace engine
