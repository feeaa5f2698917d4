/*
 * Gathers what the visuals submit for one camera into shared vertices and one index list grouped
 * by pass. Each thing first opens an item, which notes where its indices begin, and then appends
 * its geometry. When all are in, the items get their ends and are sorted, and their index runs are
 * copied in the new order. The vertices stay where they were added.
 */
#include "engine/render/draw/draw_list.h"

#include "engine/camera/camera.h"
#include "engine/render/debug_shapes.h"

#include <algorithm>

namespace engine {

void DrawList::Collect(const Camera& camera)
{
    m_view.emplace(camera);
    m_lighting = Atmosphere::CurrentLighting();
    m_geometry.vertices.clear();
    m_geometry.indices.clear();
    m_items.clear();
    m_pools.clear();
    // Clearing the atlas makes patches found earlier stale, so it has to happen before the first
    // visual asks for one.
    m_atlas.MakeRoom();

    const LayerMask layers = camera.Layers();
    for (const Visual* visual : Visual::All()) {
        if (layers.Has(visual->GetNode().Layer())) {
            visual->Draw(*this);
        }
    }
    DebugShapes::Draw(*this, camera);
    Sort();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& pose, const Material& material, const Color& color, int order)
{
    const Surface& surface = material.GetSurface();
    const float opacity = surface.color.a * color.a;
    if (opacity <= 0) {
        return;
    }
    // An opaque material at half opacity becomes a ghost, while other blends are translucent at
    // any opacity.
    const Pass solidPass = opacity < 1 ? Pass::Ghost : Pass::Opaque;
    BeginItem(surface.blend == Blend::Opaque ? solidPass : Pass::Translucent, pose * Vec4(mesh.Bounds().centre, 1),
              order, false);
    ShadeMesh({&mesh, &material, pose, color}, *m_view, m_lighting, m_atlas.White(), m_geometry);
}

void DrawList::BeginTranslucent(const Vec3& place, int order, bool onGround)
{
    BeginItem(Pass::Translucent, place, order, onGround);
}

void DrawList::BeginItem(Pass pass, const Vec3& place, int order, bool onGround)
{
    // Solid things go from near to far, which spares shading what they hide; blending needs the reverse.
    const float depth = m_view->DepthOf(place);
    // A depth that is not a number would break the ordering that the sort relies on.
    if (std::isfinite(depth)) {
        // False sorts before true, so `!onGround` puts ground things first. Depths 2 and 9 become
        // -2 and -9 when blending, so the farther one is drawn first.
        m_items.push_back({pass, order, !onGround, pass == Pass::Opaque ? depth : -depth, m_geometry.indices.size()});
    }
}

void DrawList::AddQuad(const Quad& quad, const Patch& patch, PackedColor color)
{
    const Vec3 half = quad.across / 2.0F;
    const std::array<Rung, 2> sides{
        {{quad.centre - half, quad.upward, color, 0}, {quad.centre + half, quad.upward, color, 1}}};
    AddStrip(sides, patch);
}

void DrawList::AddStrip(std::span<const Rung> rungs, const Patch& patch)
{
    for (const Rung& rung : rungs) {
        const auto top = static_cast<std::uint32_t>(m_geometry.vertices.size());
        const float u = glm::mix(patch.topLeft.x, patch.bottomRight.x, rung.share);
        m_geometry.vertices.push_back({rung.centre + rung.width / 2.0F, rung.color, {}, {u, patch.topLeft.y}});
        m_geometry.vertices.push_back({rung.centre - rung.width / 2.0F, rung.color, {}, {u, patch.bottomRight.y}});
        // The first rung has nothing to join. In an empty list the second has `top` 2 and adds the
        // triangles 0, 2, 1 and 1, 2, 3.
        if (&rung != rungs.data()) {
            m_geometry.indices.insert(m_geometry.indices.end(), {top - 2, top, top - 1, top - 1, top, top + 1});
        }
    }
}

void DrawList::Sort()
{
    const std::span<const std::uint32_t> indices = m_geometry.indices;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // An item ends where the next begins, which can be read only while the items are still in
        // the order of adding.
        m_items[i].endIndex = i + 1 < m_items.size() ? m_items[i + 1].firstIndex : indices.size();
    }
    std::ranges::sort(m_items, {}, [](const Item& item) {
        // The first index settles ties in the order of adding, since this sort is not stable by
        // itself.
        return std::tuple(item.pass, item.order, item.inAir, item.distanceKey, item.firstIndex);
    });

    m_sortedIndices.clear();
    m_ranges = {};
    for (const Item& item : m_items) {
        IndexRange& range = m_ranges[static_cast<std::size_t>(item.pass)];
        if (range.count == 0) {
            // Items of one pass are neighbours after the sort, so a start and a count describe
            // them all.
            range.first = m_sortedIndices.size();
        }
        const auto run = indices.subspan(item.firstIndex, item.endIndex - item.firstIndex);
        m_sortedIndices.insert(m_sortedIndices.end(), run.begin(), run.end());
        range.count += run.size();
    }
}

} // namespace engine
