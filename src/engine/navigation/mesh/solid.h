#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/physics/volume.h"

#include <optional>

namespace engine {

/// A shape from which the mesh is baked.
struct Solid {
    Volume volume;
    NavArea area = NavArea::Walkable;
};

/// Cuts vertical lines through a volume. Sampling shapes this way fills them, so that no mesh arises inside a wall,
/// and is several times faster than rasterising their triangles.
class ColumnCutter {
public:
    struct Column {
        float bottom;
        float top;
        float levelness; ///< The cosine of the top's slope; 0 on anything round.
    };

    /// The volume is made at least `spacing` wide, so that lines this far apart cannot miss it.
    ColumnCutter(const Volume& volume, float spacing);

    std::optional<Column> Cut(float x, float z) const { return m_isRound ? CutRound(x, z) : CutBox(x, z); }

private:
    std::optional<Column> CutBox(float x, float z) const;
    std::optional<Column> CutRound(float x, float z) const;

    Vec3 m_center;
    glm::mat3 m_axes;
    Vec3 m_halfSize;
    bool m_isRound;
};

} // namespace engine
