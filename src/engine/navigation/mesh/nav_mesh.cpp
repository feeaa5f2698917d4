/*
 * Turns solids into a tiled Detour mesh and answers nearest-point, ray and path queries on it. The
 * constructor sorts the solids by tile and marks those tiles stale, and hole changes mark them
 * again. `Refresh` bakes what is stale and then relabels the connected polygons, so queries need a
 * `Refresh` after construction and see hole changes only after the next one. The const searches
 * share one filter and two buffers, so they must not run at the same time on one mesh.
 */
#include "engine/navigation/mesh/nav_mesh.h"

#include "engine/base/error.h"

#include <algorithm>

namespace engine {
namespace {

// Detour shares 22 bits between a polygon's tile and its place in that tile.
constexpr int kMostTiles = 1 << 12;
// With 12 bits spent on tiles above, these 10 use up the 22; raising one limit means lowering the
// other.
constexpr int kMostPolygonsInTile = 1 << 10;
constexpr int kSearchNodes = 4096;

constexpr float kFirstLook = 0.25F;
constexpr float kLookGrowth = 4;
constexpr float kFarthestLook = 2000;
constexpr float kCornerClearance = 0.02F;

// Both ends of the range are included. The `y` of a tile coordinate counts along the world's z
// axis.
template <class Visit>
void ForEachTile(const TileBaker::TileRange& range, Visit visit)
{
    for (int x = range.low.x; x <= range.high.x; ++x) {
        for (int z = range.low.y; z <= range.high.y; ++z) {
            visit(std::pair(x, z));
        }
    }
}

void Require(dtStatus status)
{
    if (dtStatusFailed(status)) {
        throw Error("the navigation mesh could not be set up (status {:#x})", status);
    }
}

} // namespace

NavMesh::NavMesh(const BakeSettings& settings, std::span<const Solid> solids) : m_baker(settings)
{
    for (const Solid& solid : solids) {
        ForEachTile(m_baker.TilesTouchedBy(solid.volume), [&](const TileKey& key) {
            m_solidsByTile[key].push_back(solid);
            m_staleTiles.insert(key);
            // Checked inside the loop, so one enormous collider throws here before it can fill the
            // map with tiles.
            if (Count(m_solidsByTile) > kMostTiles) {
                throw Error("the ground is too large for a navigation mesh; is a collider far wider than it need be?");
            }
        });
    }

    dtNavMeshParams params{};
    params.tileWidth = m_baker.TileWidth();
    params.tileHeight = m_baker.TileWidth();
    // This capacity is final. Holes cannot exceed it, because `MarkStale` passes over tiles that
    // have no solids.
    params.maxTiles = std::max(Count(m_solidsByTile), 1);
    params.maxPolys = kMostPolygonsInTile;
    Require(m_mesh.init(&params));
    Require(m_query.init(&m_mesh, kSearchNodes));
}

void NavMesh::SetHole(int id, const std::optional<Volume>& volume)
{
    // A moved hole makes both its old and its new tiles stale; without the old ones, the gap would
    // stay where the obstacle used to be.
    if (const auto old = m_holes.extract(id)) {
        MarkStale(old.mapped());
    }
    if (volume) {
        m_holes.emplace(id, *volume);
        MarkStale(*volume);
    }
}

void NavMesh::MarkStale(const Volume& volume)
{
    ForEachTile(m_baker.TilesTouchedBy(volume), [this](const TileKey& key) {
        // A tile without solids has no ground to cut, and `BakeTile` would throw when looking it
        // up.
        if (m_solidsByTile.contains(key)) {
            m_staleTiles.insert(key);
        }
    });
}

bool NavMesh::Refresh()
{
    if (m_staleTiles.empty()) {
        return false;
    }
    // The set is emptied before the first bake, so a tile whose bake throws is not tried again
    // until something marks it stale.
    for (const TileKey& key : std::exchange(m_staleTiles, {})) {
        Contain("Baking the navigation mesh", [&] { BakeTile(key); });
    }
    FindIslands();
    return true;
}

void NavMesh::BakeTile(const TileKey& key)
{
    const TileBaker::Tile tile(key.first, key.second);
    // A copy, since the holes are added for this bake only.
    std::vector<Solid> solids = m_solidsByTile.at(key);
    for (const auto& [id, hole] : m_holes) {
        // Clamping leaves a tile unchanged only if it lies in the range: within (2,4) to (4,6),
        // tile (3,5) stays itself, while (5,5) becomes (4,5).
        if (const auto range = m_baker.TilesTouchedBy(hole); glm::clamp(tile, range.low, range.high) == tile) {
            solids.push_back({hole, NavArea::NotWalkable});
        }
    }
    // Baked before the old tile is removed, so a throw here leaves the old one in use.
    TileBaker::TileData data = m_baker.Bake(tile, std::move(solids));

    if (const dtTileRef old = m_mesh.getTileRefAt(tile.x, tile.y, 0)) {
        Require(m_mesh.removeTile(old, nullptr, nullptr));
    }
    if (data.bytes) {
        Require(m_mesh.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr));
        // Detour frees the bytes once it has accepted the tile. Releasing them any earlier would
        // leak them if `addTile` failed.
        std::ignore = data.bytes.release();
    }
}

void NavMesh::FindIslands()
{
    // The const reference selects Detour's public `getTile`; the overload for a mutable mesh is
    // private.
    const dtNavMesh& mesh = m_mesh;
    std::vector<dtPolyRef> polygons;
    m_firstIndexOfTile.clear();
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        // Empty slots get an entry too, so that a tile's index finds it directly. Slots of 3, 0
        // and 5 polygons start at 0, 3 and 3, which puts polygon 2 of the last one at 5.
        m_firstIndexOfTile.push_back(Count(polygons));
        const dtMeshTile* tile = mesh.getTile(index);
        for (int i = 0; tile->header && i < tile->header->polyCount; ++i) {
            polygons.push_back(mesh.getPolyRefBase(tile) + i);
        }
    }
    m_islandOf.assign(polygons.size(), 0);
    for (const dtPolyRef polygon : polygons) {
        FloodIsland(polygon);
    }
}

// Does nothing if an earlier flood reached the seed. Links are followed whatever their area, so an
// island ignores area masks.
void NavMesh::FloodIsland(dtPolyRef seed)
{
    std::vector<dtPolyRef> open;
    const auto reach = [&](dtPolyRef polygon) {
        if (dtPolyRef& island = m_islandOf[IndexOf(polygon)]; island == 0) {
            // Labelled when pushed, not when popped, so no polygon is queued twice and loops in
            // the mesh end.
            island = seed;
            open.push_back(polygon);
        }
    };
    reach(seed);
    while (!open.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        m_mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            reach(tile->links[link].ref);
        }
    }
}

// Holds only for polygons of the mesh as `FindIslands` last saw it.
int NavMesh::IndexOf(dtPolyRef polygon) const
{
    return m_firstIndexOfTile[m_mesh.decodePolyIdTile(polygon)] + static_cast<int>(m_mesh.decodePolyIdPoly(polygon));
}

bool NavMesh::ShareIsland(const MeshPoint& a, const MeshPoint& b) const
{
    return m_islandOf[IndexOf(a.polygon)] == m_islandOf[IndexOf(b.polygon)];
}

// The result is the one shared filter, so the next call with other areas changes it for whoever
// still holds the pointer.
const dtQueryFilter* NavMesh::Filter(NavAreaMask areas) const
{
    m_filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return &m_filter;
}

MeshPoint NavMesh::Nearest(const Vec3& point, float radius, NavAreaMask areas) const
{
    // Written this way round so that NaN is turned away as well.
    if (!(radius >= 0)) {
        return {};
    }
    // Detour tests every polygon in the box, and the answer is nearly always close by.
    const float widest = std::min(radius, kFarthestLook);
    // A radius of 3 is searched with boxes of 0.25, 1 and 3.
    for (float look = std::min(kFirstLook, widest);; look = std::min(look * kLookGrowth, widest)) {
        const Vec3 box(look);
        MeshPoint found;
        m_query.findNearestPoly(&point.x, &box.x, Filter(areas), &found.polygon, &found.position.x);
        // A box reaches farther at its corners than `look`. A find out there is not accepted yet,
        // as something nearer may lie just outside a face.
        if (found && Distance(found.position, point) <= look) {
            return found;
        }
        if (look >= widest) {
            return {};
        }
    }
}

std::optional<Vec3> NavMesh::Raycast(const MeshPoint& from, const Vec3& to, NavAreaMask areas) const
{
    // Starting at zero makes a failed cast count as blocked at `from`.
    float share = 0;
    Vec3 normal;
    int count = 0;
    m_query.raycast(from.polygon, &from.position.x, &to.x, Filter(areas), &share, &normal.x, m_corridor.data(), &count,
                    kLongestCorridor);
    if (share >= 1) {
        return std::nullopt;
    }
    const Vec3 blocked = Lerp(from.position, to, share);
    Vec3 onMesh = blocked;
    // The ray ignores height, so the point where it stopped is brought onto the surface of the
    // last polygon it crossed.
    m_query.closestPointOnPoly(count > 0 ? m_corridor[count - 1] : from.polygon, &blocked.x, &onMesh.x, nullptr);
    return onMesh;
}

NavMesh::Corridor NavMesh::FindCorridor(const MeshPoint& from, const MeshPoint& to, NavAreaMask areas) const
{
    int count = 0;
    float share = 0;
    Vec3 normal;
    m_query.raycast(from.polygon, &from.position.x, &to.position.x, Filter(areas), &share, &normal.x, m_corridor.data(),
                    &count, kLongestCorridor);
    // Polygons are convex, so a ray that enters the goal's polygon can reach the goal. Comparing
    // polygons also rejects a ray that ends below or above the goal on another storey.
    const bool straight = count > 0 && m_corridor[count - 1] == to.polygon;
    if (!straight) {
        m_query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, Filter(areas), m_corridor.data(),
                         &count, kLongestCorridor);
    }
    // Keeps the corridor from being empty, which `back()` below relies on.
    if (count == 0) {
        m_corridor[count++] = from.polygon;
    }

    Corridor corridor{std::span(m_corridor).first(count), to.position, m_corridor[count - 1] == to.polygon, straight};
    // A partial corridor ends at the point of its last polygon nearest the goal.
    if (!corridor.complete) {
        m_query.closestPointOnPoly(corridor.polygons.back(), &to.position.x, &corridor.end.x, nullptr);
    }
    return corridor;
}

NavPath NavMesh::FindPath(const MeshPoint& from, const MeshPoint& to, NavAreaMask areas) const
{
    const Corridor corridor = FindCorridor(from, to, areas);
    if (corridor.straight) {
        return {{from.position, to.position}, true};
    }
    int count = 0;
    m_query.findStraightPath(&from.position.x, &corridor.end.x, corridor.polygons.data(), Count(corridor.polygons),
                             &m_corners.front().x, nullptr, nullptr, &count, Count(m_corners));
    // The corners are copied out first, and the corridor's polygons are finished with: the rays
    // cast below overwrite them.
    NavPath path{{m_corners.begin(), m_corners.begin() + count}, corridor.complete};
    DropNeedlessCorners(path.corners, areas);
    return path;
}

/// The search goes by the middles of edges, so its corridor can bend around a vertex in open floor.
void NavMesh::DropNeedlessCorners(std::vector<Vec3>& corners, NavAreaMask areas) const
{
    for (std::size_t i = 1; i + 1 < corners.size();) {
        if (IsInView(corners[i - 1], corners[i + 1], areas)) {
            // The index stays put, so with corners A B C D, dropping B leads to testing A against
            // D. The two ends are never dropped.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool NavMesh::IsInView(const Vec3& from, const Vec3& to, NavAreaMask areas) const
{
    // A corner lies on the very edge of the mesh, where a ray cannot tell inside from outside.
    const Vec3 inward = Normalized(to - from) * kCornerClearance;
    const MeshPoint start = Nearest(from + inward, kFirstLook, areas);
    return start && !Raycast(start, to - inward, areas);
}

} // namespace engine
