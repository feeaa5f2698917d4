#pragma once

#include "engine/navigation/mesh/nav_mesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace engine {

/// An agent's place on the mesh and the polygons that lead on to its goal. Without a goal it leads nowhere.
class Route {
public:
    struct Heading {
        Vec3 direction;    ///< Level; zero at the end.
        float wayLeft = 0; ///< Metres; exact over the last few corners.
    };

    Route();

    bool IsOnMesh() const { return m_corridor.getFirstPoly() != 0; }
    Vec3 Position() const;
    Vec3 End() const;
    /// Whether it reaches its goal over polygons that still exist.
    bool IsSound(const NavMesh& mesh, NavAreaMask areas);

    /// Starts afresh, without a goal; off the mesh for an empty point.
    void Reset(const MeshPoint& place);
    void DropGoal();
    /// False when there is no mesh anywhere near the goal.
    bool LeadTo(const NavMesh& mesh, const Vec3& goal, NavAreaMask areas);

    /// Goes as near to `position` as sliding along the mesh's edges allows.
    void SlideTo(const NavMesh& mesh, const Vec3& position, NavAreaMask areas);
    /// Where a stride of that many metres should go.
    Heading Look(const NavMesh& mesh, float stride, NavAreaMask areas);
    /// Takes the stride that was last looked at, as the neighbours have bent it.
    void Stride(const NavMesh& mesh, const Vec3& offset, NavAreaMask areas);

private:
    void SkipPassedPolygons(const NavMesh& mesh);
    bool TryDragEnd(const NavMesh& mesh, const Vec3& goal, NavAreaMask areas);

    dtPathCorridor m_corridor;
    std::optional<Vec3> m_searchedGoal; ///< Where the last search led, if it got there.
    std::optional<Vec3> m_nextCorner;
};

} // namespace engine
