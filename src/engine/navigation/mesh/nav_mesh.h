#pragma once

#include "engine/navigation/mesh/tile_baker.h"
#include "engine/navigation/nav_path.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <map>
#include <set>
#include <span>

namespace engine {

/// A position on the mesh and the polygon under it.
struct MeshPoint {
    explicit operator bool() const { return polygon != 0; }

    dtPolyRef polygon = 0;
    Vec3 position;
};

/// A baked mesh, the holes that obstacles cut into it, and the searches on it.
class NavMesh {
public:
    /// How far from the mesh a point may be and still stand for the nearest point on it.
    static constexpr float kReach = 3;
    static constexpr int kLongestCorridor = 512;

    /// The polygons that a path crosses. They last until the next search.
    struct Corridor {
        std::span<const dtPolyRef> polygons;
        Vec3 end;
        bool complete = false;
        bool straight = false;
    };

    /// Throws when the ground is too large. The tiles are baked by the first `Refresh`.
    NavMesh(const BakeSettings& settings, std::span<const Solid> solids);

    /// Adds, moves or (with no volume) removes the hole of the obstacle with that id.
    void SetHole(int id, const std::optional<Volume>& volume);
    /// Bakes the tiles that changed, and answers whether there were any. Their old polygons are invalid afterwards.
    bool Refresh();

    MeshPoint Nearest(const Vec3& point, float radius, NavAreaMask areas) const;
    std::optional<Vec3> Raycast(const MeshPoint& from, const Vec3& to, NavAreaMask areas) const;
    /// False when no path joins the two, whatever the areas.
    bool ShareIsland(const MeshPoint& a, const MeshPoint& b) const;
    Corridor FindCorridor(const MeshPoint& from, const MeshPoint& to, NavAreaMask areas) const;
    NavPath FindPath(const MeshPoint& from, const MeshPoint& to, NavAreaMask areas) const;

    dtNavMeshQuery* Query() const { return &m_query; }
    const dtQueryFilter* Filter(NavAreaMask areas) const;

private:
    using TileKey = std::pair<int, int>;

    void MarkStale(const Volume& volume);
    void BakeTile(const TileKey& key);
    void FindIslands();
    void FloodIsland(dtPolyRef seed);
    int IndexOf(dtPolyRef polygon) const;
    bool IsInView(const Vec3& from, const Vec3& to, NavAreaMask areas) const;
    void DropNeedlessCorners(std::vector<Vec3>& corners, NavAreaMask areas) const;

    TileBaker m_baker;
    std::map<TileKey, std::vector<Solid>> m_solidsByTile;
    std::map<int, Volume> m_holes;
    std::set<TileKey> m_staleTiles;

    dtNavMesh m_mesh;
    std::vector<int> m_firstIndexOfTile;
    std::vector<dtPolyRef> m_islandOf; ///< By `IndexOf`; an island goes by one of its polygons.

    // Scratch for the searches.
    mutable dtNavMeshQuery m_query;
    mutable dtQueryFilter m_filter;
    mutable std::array<dtPolyRef, kLongestCorridor> m_corridor{};
    mutable std::array<Vec3, kLongestCorridor> m_corners;
};

} // namespace engine
