/*
 * Finds the stretch of a vertical line that lies inside a volume. The constructor first widens
 * thin volumes to suit the spacing of the lines; each cut then treats the volume as a box or as an
 * upright round shape.
 */
#include "engine/navigation/mesh/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kSeamOverlap = 0.002F; ///< Closes the seam between two tiles that a line hits exactly.
constexpr float kLevel = 1e-4F;

} // namespace

ColumnCutter::ColumnCutter(const Volume& volume, float spacing)
    : m_center(volume.center),
      m_axes(glm::mat3_cast(volume.rotation)),
      m_halfSize(volume.HalfSize()),
      // A capsule that leans or lies is cut as the box around it.
      m_isRound(volume.kind == Volume::Kind::Sphere ||
                (volume.kind == Volume::Kind::Capsule && std::abs(m_axes[1].y) > 1 - kLevel))
{
    if (m_isRound) {
        // Half a grid cell's diagonal is the farthest a centre can be from the nearest line: about
        // 0.177 for a spacing of 0.25.
        m_halfSize = glm::max(m_halfSize, spacing * std::sqrt(0.5F) + kSeamOverlap);
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Only axes within 30 degrees of level are widened, so a thin floor keeps its height. At a
        // spacing of 0.25, a wall's half thickness of 0.05 becomes 0.127.
        if (std::abs(m_axes[axis].y) < 0.5F) {
            m_halfSize[axis] = std::max(m_halfSize[axis], spacing / 2) + kSeamOverlap;
        }
    }
}

std::optional<ColumnCutter::Column> ColumnCutter::CutBox(float x, float z) const
{
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    Column column{-kEndless, kEndless, 0};
    for (int index = 0; index < 3; ++index) {
        const Vec3& axis = m_axes[index];
        const float half = m_halfSize[index];
        const float along = (x - m_center.x) * axis.x + (z - m_center.z) * axis.z;
        const float rise = std::abs(axis.y);
        // The line runs parallel to this pair of faces: it is between them or misses the box, and
        // dividing by `axis.y` would blow up.
        if (rise < kLevel) {
            if (std::abs(along) > half) {
                return std::nullopt;
            }
            continue;
        }
        const float middle = m_center.y - along / axis.y;
        column.bottom = std::max(column.bottom, middle - half / rise);
        if (const float top = middle + half / rise; top < column.top) {
            column.top = top;
            // The lowest top so far wins, and its axis is that face's normal, whose rise is the
            // cosine of the slope.
            column.levelness = rise;
        }
    }
    // Crossed limits mean that the line passes the box by.
    return column.bottom <= column.top ? std::optional(column) : std::nullopt;
}

std::optional<ColumnCutter::Column> ColumnCutter::CutRound(float x, float z) const
{
    const float radius = m_halfSize.x;
    const Vec2 offset(x - m_center.x, z - m_center.z);
    const float capSquared = radius * radius - glm::dot(offset, offset);
    if (capSquared < 0) {
        return std::nullopt;
    }
    const float half = m_halfSize.y - radius + std::sqrt(capSquared);
    return Column{m_center.y - half, m_center.y + half, 0};
}

} // namespace engine
