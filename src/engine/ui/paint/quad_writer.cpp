/*
 * Turns what one graphic shows into triangles of a shared mesh. The constructor works out the
 * node's projection, clip and pixel scale, CanShow tells whether writing is worthwhile, and the
 * Add methods end in AddFan, which projects, colours and batches the vertices. Positions stay
 * undivided by w, so that the hardware interpolates in perspective. Only the last batch is ever
 * extended, which keeps the drawing order.
 */
#include "engine/ui/paint/quad_writer.h"

#include "engine/ui/graphic.h"
#include "engine/ui/graphics/gradient.h"
#include "engine/ui/text/distance_field.h"

namespace engine {
namespace {

/// Plain colour of fewer pixels than this is drawn from the atlas, which costs less than a call of its own.
constexpr float kLargePlainArea = 4000;
/// How far, in units, a graphic may reach out of its rectangle and still be drawn at the picture's edge.
constexpr float kSpill = 400;

const Gradient* GradientOn(const Node& node)
{
    for (const auto& component : node.ComponentList()) {
        if (&component->GetType() == &TypeOf<Gradient>() && component->IsEnabled()) {
            return static_cast<const Gradient*>(component.get());
        }
    }
    return nullptr;
}

// Points lie in the plane z = 0, so the third column drops out.
Vec4 Project(const Mat4& projection, Vec2 point)
{
    return projection[0] * point.x + projection[1] * point.y + projection[3];
}

// Maps -1 to 1 onto the viewport from its bottom left: 0.5 in a width of 800 becomes 600. The
// result has a meaning only where w is above 0.
Vec2 ToPixels(const Mat4& projection, Vec2 point, Vec2 viewport)
{
    const Vec4 projected = Project(projection, point);
    return (Vec2(projected) / projected.w + 1.0F) * 0.5F * viewport;
}

Area ToPixels(const Mat4& projection, const Area& area, Vec2 viewport)
{
    const Vec2 first = ToPixels(projection, area.min, viewport);
    Area bounds{first, first};
    for (const Vec2& corner : {area.max, area.At({0, 1}), area.At({1, 0})}) {
        const Vec2 point = ToPixels(projection, corner, viewport);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

/// Rounds a node's scale to a power of two, so that a pop-in does not rasterise its sprites anew for every picture.
float SteadyScale(float scale)
{
    constexpr float kSmallest = 0.5F;
    constexpr float kToleratedGrowth = 1.3F;
    // Scales of 0.7, 1 and 1.2 all give 1, and 1.4 gives 2; a scale of 0 ends at the smallest,
    // 0.5.
    return std::max(std::exp2(std::ceil(std::log2(scale / kToleratedGrowth))), kSmallest);
}

// Half-opaque (1, 0.5, 0) becomes (128, 64, 0, 128); passing 1 yields the alpha itself.
std::array<std::uint8_t, 4> Premultiplied(const Color& color)
{
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace

// The axis with less room decides: 1:1 in 200 x 100 gives a square of 100. Proportions must be
// above 0.
Area FitInside(const Area& area, Vec2 proportions)
{
    const Vec2 room = area.Size() / proportions;
    const Vec2 half = proportions * std::min(room.x, room.y) / 2.0F;
    return {area.Center() - half, area.Center() + half};
}

void CanvasMesh::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
}

QuadWriter::QuadWriter(const DrawItem& item, const Mat4& projection, Vec2 viewport, CanvasAtlas& atlas,
                       CanvasMesh& mesh)
    : m_atlas(atlas),
      m_mesh(mesh),
      m_projection(projection * item.look.toCanvas),
      m_viewport(viewport),
      m_tint(item.look.tint),
      m_area(item.graphic->GetRect().LocalArea()),
      m_gradient(GradientOn(item.graphic->GetNode())),
      m_gradientArea(m_area)
{
    if (item.look.clip) {
        // The clip is given in the canvas's space, so it takes the projection without the node's
        // own part.
        m_clip = ToPixels(projection, *item.look.clip, viewport);
    }
    const Vec2 origin = ToPixels(m_projection, Vec2(0), viewport);
    m_pixelsPerUnit = std::max(glm::distance(origin, ToPixels(m_projection, Vec2(1, 0), viewport)),
                               glm::distance(origin, ToPixels(m_projection, Vec2(0, 1), viewport)));
    const float nodeScale = std::max(glm::length(item.look.toCanvas[0]), glm::length(item.look.toCanvas[1]));
    // Takes the node's scale out and puts the steady one in: 2.2 pixels per unit at scale 1.1
    // gives 2. A node scaled to 0 gives no normal number, which CanShow rejects.
    m_rasterScale = m_pixelsPerUnit / nodeScale * SteadyScale(nodeScale);
}

bool QuadWriter::CanShow() const
{
    const Area reach = ToPixels(m_projection, Area{m_area.min - kSpill, m_area.max + kSpill}, m_viewport);
    return Project(m_projection, m_area.Center()).w > 0 && std::isnormal(m_rasterScale) &&
           !reach.Intersection({Vec2(0), m_viewport}).IsEmpty();
}

SpritePatch QuadWriter::PatchOf(const Sprite& sprite, float scale) const
{
    return m_atlas.PatchOf(sprite, scale * m_rasterScale);
}

void QuadWriter::AddPart(const CanvasQuad& quad, const Area& part)
{
    if (!part.IsEmpty()) {
        AddFan(quad, std::array{part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)});
    }
}

void QuadWriter::AddFan(const CanvasQuad& quad, std::span<const Vec2> points)
{
    if (quad.color.a <= 0 || quad.area.IsEmpty()) {
        return;
    }
    const Vec2 size = quad.area.Size();
    // 10 x 10 units at 2 pixels per unit are 400 pixels, so plain colour takes the white patch
    // here and can share a batch with neighbouring glyphs.
    const bool isSmall = size.x * size.y * m_pixelsPerUnit * m_pixelsPerUnit < kLargePlainArea;
    const TexturePatch patch = !quad.patch.texture && isSmall ? m_atlas.White() : quad.patch;
    CanvasMesh::State state{patch.texture, !patch.texture, m_clip};

    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    for (const Vec2& point : points) {
        const auto color = Premultiplied(ColorAt(point, quad.color));
        state.opaque = state.opaque && color[3] == 255;
        m_mesh.vertices.push_back(
            {Project(m_projection, point), patch.uv.At((point - quad.area.min) / size), quad.ramp, color});
    }

    if (m_mesh.batches.empty() || m_mesh.batches.back().state != state) {
        m_mesh.batches.push_back({state, m_mesh.indices.size()});
    }
    // Four points from vertex 8 give (8, 9, 10) and (8, 10, 11), so the points must go round the
    // shape in order.
    for (std::uint32_t last = first + 2; last < m_mesh.vertices.size(); ++last) {
        m_mesh.indices.insert(m_mesh.indices.end(), {first, last - 1, last});
        m_mesh.batches.back().indexCount += 3;
    }
}

void QuadWriter::AddGlyph(const PlacedGlyph& glyph, Vec2 origin, const Color& color, float swell)
{
    if (!glyph.glyph) {
        return;
    }
    const GlyphPatch& field = m_atlas.PatchOf(*glyph.glyph);
    if (field.area.IsEmpty()) {
        return;
    }
    constexpr float kReach = float{kFieldReach} / Typeface::kRasterSize;
    const float pixelsPerEm = glyph.size * m_pixelsPerUnit;
    // The edge fades over one pixel, unless the text is so small that the field ends before that.
    const float fade = std::min(1 / pixelsPerEm, 2 * (kReach - swell));
    // The ramp maps the field value at the edge to 0.5 and spreads 0 to 1 over the fade. Say
    // kReach is 0.1, swell 0.02 and an em 20 pixels: fade is 0.05, slope 4 and edge 0.4, so values
    // from 0.275 to 0.525 rise from 0 to 1. Swell must stay below kReach, or the fade is no longer
    // positive.
    const float slope = 2 * kReach / fade;
    const float edge = 0.5F - swell / (2 * kReach);

    const Vec2 pen = origin + glyph.pen;
    const Area area{pen + field.area.min * glyph.size, pen + field.area.max * glyph.size};
    // The ramp turns this outer margin into 0, so it is cut off to spare the blending of blank
    // pixels.
    const float blank = (kReach - swell - fade / 2) * glyph.size;
    AddPart({area, field.patch, color, {slope, 0.5F - edge * slope}}, {area.min + blank, area.max - blank});
}

// Asked for at vertices only; between them the colour is interpolated, so a gradient shows no
// finer detail than the vertices carry.
Color QuadWriter::ColorAt(Vec2 point, const Color& color) const
{
    if (!m_gradient) {
        return color * m_tint;
    }
    return color * m_tint * m_gradient->At((point - m_gradientArea.min) / m_gradientArea.Size());
}

} // namespace engine
