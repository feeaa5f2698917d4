/*
 * Bakes one square tile of the navigation mesh from solids with Recast and packs it as Detour tile
 * data. Bake has FindGround rasterize the solids into columns and narrow them to ground an agent
 * can stand on, then turns that ground into regions, outlines and polygons, with a detail mesh
 * where it is uneven. A Recast or Detour step that reports failure ends in an Error through
 * Require. The baker keeps only its settings and the voxel counts derived from them, so tiles can
 * be baked in any order.
 */
#include "engine/navigation/mesh/tile_baker.h"

#include "engine/base/error.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

constexpr int kTileVoxels = 48;
// Powers of two, so that ground at a round height comes out at exactly that height.
constexpr float kVoxelHeight = 1.0F / 32;
// Level 0 of the height grid. With RC_SPAN_MAX_HEIGHT levels of 1/32 above it, heights up to
// almost 192 can be told apart.
constexpr float kLowestHeight = -64;

constexpr int kSmallestIsland = 16; ///< Voxels.
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.1F;
// In voxels; Bake multiplies it by the voxel size.
constexpr float kDetailSpacing = 2;
constexpr float kDetailError = 0.04F; ///< Metres.

/// Recast's area ids. Where the tops of two solids are level, the higher id wins.
enum AreaId : unsigned char { kWalkableId = 1, kGapId, kBlockedId };

void Require(bool succeeded)
{
    if (!succeeded) {
        throw Error("a tile of the navigation mesh could not be baked");
    }
}

// Counts voxel heights up from kLowestHeight: 1.5 becomes (1.5 + 64) * 32 = 2096. Heights outside
// the grid are clamped to its first or last level.
int ToLevel(float height)
{
    return std::clamp(RoundToInt((height - kLowestHeight) / kVoxelHeight), 0, RC_SPAN_MAX_HEIGHT);
}

bool IsFlat(const rcCompactHeightfield& ground)
{
    // No ground seen yet. Ground without a single walkable span therefore counts as flat.
    int level = -1;
    for (int i = 0; i < ground.spanCount; ++i) {
        if (ground.areas[i] == RC_NULL_AREA) {
            continue;
        }
        if (level >= 0 && level != ground.spans[i].y) {
            return false;
        }
        level = ground.spans[i].y;
    }
    return true;
}

// Copies pointers, not arrays, so both meshes must outlive the result. What isn't set here stays
// zero.
dtNavMeshCreateParams DescribeTile(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail)
{
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    return params;
}

} // namespace

void TileBaker::TileData::Free::operator()(unsigned char* memory) const
{
    dtFree(memory);
}

TileBaker::TileBaker(const BakeSettings& settings)
    : m_settings(settings),
      m_radius(RoundToInt(settings.agentRadius / settings.voxelSize)),
      m_height(CeilToInt(settings.agentHeight / kVoxelHeight)),
      m_step(RoundToInt(settings.stepHeight / kVoxelHeight)),
      m_border(m_radius + 3)
{
}

float TileBaker::TileWidth() const
{
    return kTileVoxels * m_settings.voxelSize;
}

TileBaker::TileRange TileBaker::TilesTouchedBy(const Volume& volume) const
{
    // A tile is baked with m_border voxels of its surroundings, so a volume matters to tiles it
    // doesn't overlap. With voxels of 0.25 and a border of 5 the margin is 1.5: a volume ending at
    // x = 11 reaches 12.5 and so touches tile 1, which starts at 12.
    const Vec3 reach = volume.WorldHalfSize() + static_cast<float>(m_border + 1) * m_settings.voxelSize;
    const auto tileAt = [this](const Vec3& point) {
        // Flooring, unlike truncation, puts points just below zero in tile -1. The tile's y counts
        // along the world's z.
        return Tile(FloorToInt(point.x / TileWidth()), FloorToInt(point.z / TileWidth()));
    };
    return {tileAt(volume.center - reach), tileAt(volume.center + reach)};
}

TileBaker::TileData TileBaker::Bake(Tile tile, std::vector<Solid> solids) const
{
    rcContext context(false);
    rcCompactHeightfield ground;
    FindGround(context, tile, std::move(solids), ground);

    rcContourSet outlines;
    // The order is fixed: regions grow from the distance field, and outlines follow the regions.
    Require(rcBuildDistanceField(&context, ground) &&
            rcBuildRegions(&context, ground, m_border, kSmallestIsland, kSmallestRegion) &&
            rcBuildContours(&context, ground, kOutlineError, 0, outlines));
    if (outlines.nconts == 0) {
        return {};
    }
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    if (polygons.npolys == 0) {
        return {};
    }
    for (int i = 0; i < polygons.npolys; ++i) {
        // Detour's query filters test polygon flags, so each area id is translated into the bit
        // that a NavAreaMask has for it.
        polygons.flags[i] = MaskOf(polygons.areas[i] == kGapId ? NavArea::Gap : NavArea::Walkable);
    }

    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail);
    // For flat ground the detail mesh stays empty, and Detour then triangulates the polygons
    // itself.
    if (!IsFlat(ground)) {
        Require(rcBuildPolyMeshDetail(&context, polygons, ground, kDetailSpacing * m_settings.voxelSize, kDetailError,
                                      *detail));
    }

    dtNavMeshCreateParams params = DescribeTile(polygons, *detail);
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.walkableHeight = m_settings.agentHeight;
    params.walkableRadius = m_settings.agentRadius;
    params.walkableClimb = m_settings.stepHeight;
    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &bytes, &size));
    // Detour allocated these bytes, so they must go back through dtFree, which is what the Free
    // deleter calls.
    return {std::unique_ptr<unsigned char, TileData::Free>(bytes), size};
}

void TileBaker::FindGround(rcContext& context, Tile tile, std::vector<Solid> solids, rcCompactHeightfield& ground) const
{
    const int voxels = kTileVoxels + 2 * m_border;
    // The grid starts a border's width before the tile. For tile 1 with a border of 5 and voxels
    // of 0.25 that is (48 - 5) * 0.25 = 10.75, and its 58 voxels end at 25.25, around a tile from
    // 12 to 24.
    const Vec2 corner = Vec2(tile * kTileVoxels - m_border) * m_settings.voxelSize;
    const float width = static_cast<float>(voxels) * m_settings.voxelSize;
    const Vec3 low(corner.x, kLowestHeight, corner.y);
    const Vec3 high = low + Vec3(width, RC_SPAN_MAX_HEIGHT * kVoxelHeight, width);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, voxels, voxels, &low.x, &high.x, m_settings.voxelSize, kVoxelHeight));

    // Recast lets a span that is added later lend its area to a taller one, so the taller must come last.
    std::ranges::sort(solids, {},
                      [](const Solid& solid) { return solid.volume.center.y + solid.volume.WorldHalfSize().y; });
    for (const Solid& solid : solids) {
        Rasterize(context, solid, field);
    }
    // Takes walkability from spans with less than m_height voxels of free space above them.
    rcFilterWalkableLowHeightSpans(&context, m_height, field);
    Require(rcBuildCompactHeightfield(&context, m_height, m_step, field, ground));
    // The blocked id has done its work once the spans are merged. It must become the null area
    // before the erosion, which keeps the agent's radius away from null areas and ledges.
    std::ranges::replace(std::span(ground.areas, ground.spanCount), kBlockedId, RC_NULL_AREA);
    Require(rcErodeWalkableArea(&context, m_radius, ground));
}

void TileBaker::Rasterize(rcContext& context, const Solid& solid, rcHeightfield& field) const
{
    const ColumnCutter cutter(solid.volume, field.cs);
    const Vec3 reach = solid.volume.WorldHalfSize() + field.cs / 2;
    const auto voxelAt = [&field](const Vec3& point) {
        return glm::ivec2(FloorToInt((point.x - field.bmin[0]) / field.cs),
                          FloorToInt((point.z - field.bmin[2]) / field.cs));
    };
    // Clamping to the grid leaves first beyond last for a solid that lies outside it, so the loops
    // don't run. One width serves both axes because the grid is square.
    const glm::ivec2 first = glm::max(voxelAt(solid.volume.center - reach), 0);
    const glm::ivec2 last = glm::min(voxelAt(solid.volume.center + reach), field.width - 1);
    const float steepest = std::cos(glm::radians(m_settings.maxSlope));
    const AreaId area = solid.area == NavArea::Gap ? kGapId : kWalkableId;

    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto column = cutter.Cut(field.bmin[0] + (static_cast<float>(x) + 0.5F) * field.cs,
                                           field.bmin[2] + (static_cast<float>(z) + 0.5F) * field.cs);
            if (!column) {
                continue;
            }
            // A top that is too steep, too high or marked not walkable is still added, as blocked,
            // so that it covers the ground beneath it.
            const bool isGround = solid.area != NavArea::NotWalkable && column->levelness >= steepest &&
                                  column->top <= m_settings.highestGround;
            // Keeps every span at least one level thick: a solid wholly below the grid has both
            // ends at level 0 and becomes the span from 0 to 1.
            const int top = std::max(ToLevel(column->top), 1);
            const int bottom = std::min(ToLevel(column->bottom), top - 1);
            Require(rcAddSpan(&context, field, x, z, bottom, top, isGround ? area : kBlockedId, 1));
        }
    }
}

} // namespace engine
