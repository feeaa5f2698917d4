/*
 * Answers questions about the current mesh for callers without an agent. Each function fetches the
 * mesh from NavWorld, which brings its holes up to date, and snaps the given points to it before
 * searching.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_world.h"

namespace engine::Navigation {

std::optional<Vec3> Nearest(const Vec3& point, float radius, NavAreaMask areas)
{
    const NavMesh* mesh = NavWorld::Get().Mesh();
    const MeshPoint nearest = mesh ? mesh->Nearest(point, radius, areas) : MeshPoint();
    return nearest ? std::optional(nearest.position) : std::nullopt;
}

std::optional<Vec3> Raycast(const Vec3& from, const Vec3& to, NavAreaMask areas)
{
    const NavMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh) {
        return std::nullopt;
    }
    const MeshPoint start = mesh->Nearest(from, NavMesh::kReach, areas);
    // A start out of reach of the mesh is blocked at once, at `from` itself.
    return start ? mesh->Raycast(start, to, areas) : from;
}

NavPath FindPath(const Vec3& from, const Vec3& to, NavAreaMask areas)
{
    const NavMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh) {
        return {};
    }
    const MeshPoint start = mesh->Nearest(from, NavMesh::kReach, areas);
    const MeshPoint goal = mesh->Nearest(to, NavMesh::kReach, areas);
    return start && goal ? mesh->FindPath(start, goal, areas) : NavPath();
}

std::optional<float> PathLength(const Vec3& from, const Vec3& to, NavAreaMask areas, float limit, NavPath* searched)
{
    NavPath scratch;
    NavPath& path = searched ? *searched : scratch;
    path.Clear();
    const NavMesh* mesh = NavWorld::Get().Mesh();
    // No path is shorter than the straight line, and snapping may move each end by kReach. With a
    // limit of 10 and a reach of 3, ends over 16 apart are hopeless.
    if (!mesh || Distance(from, to) > limit + 2 * NavMesh::kReach) {
        return std::nullopt;
    }
    const MeshPoint start = mesh->Nearest(from, NavMesh::kReach, areas);
    const MeshPoint goal = mesh->Nearest(to, NavMesh::kReach, areas);
    // These cheaper tests come before the search.
    if (!start || !goal || Distance(start.position, goal.position) > limit || !mesh->ShareIsland(start, goal)) {
        return std::nullopt;
    }
    path = mesh->FindPath(start, goal, areas);
    const float length = path.Length();
    // `searched` keeps the path found even when it is incomplete or too long.
    return path.complete && length <= limit ? std::optional(length) : std::nullopt;
}

} // namespace engine::Navigation
