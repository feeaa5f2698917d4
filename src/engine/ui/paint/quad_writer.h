#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/paint/canvas_atlas.h"
#include "engine/ui/text/text_layout.h"

#include <array>
#include <span>

namespace engine {

class Gradient;

/// A rectangle of a graphic, in its node's space.
struct CanvasQuad {
    Area area;
    TexturePatch patch; ///< Without a texture: plain colour.
    Color color;
    /// What the texture holds is multiplied by x and has y added, which turns a distance field into an edge.
    Vec2 ramp{1, 0};
};

/// The largest area of those proportions in the middle of another.
Area FitInside(const Area& area, Vec2 proportions);

/// The triangles of some graphics, in the order they are drawn.
struct CanvasMesh {
    struct Vertex {
        Vec4 position; ///< Projected.
        Vec2 uv;
        Vec2 ramp;
        std::array<std::uint8_t, 4> color; ///< Multiplied by its opacity.
    };

    /// What must be the same for triangles to be drawn in one call.
    struct State {
        bool operator==(const State&) const = default;

        const Texture* texture = nullptr;
        bool opaque = false;
        std::optional<Area> clip; ///< In pixels.
    };

    struct Batch {
        State state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Keeps the memory.
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Takes what one graphic shows, and adds it to a mesh: placed, tinted and clipped. It needs no display.
class QuadWriter {
public:
    /// `projection` leads from the item's canvas to a picture of `viewport` pixels.
    QuadWriter(const DrawItem& item, const Mat4& projection, Vec2 viewport, CanvasAtlas& atlas, CanvasMesh& mesh);

    /// False when the graphic is far out of the picture, or behind the camera.
    bool CanShow() const;

    /// For a sprite that is shown at `scale` units to its own.
    SpritePatch PatchOf(const Sprite& sprite, float scale) const;
    /// Lets the node's gradient run over another area than its rectangle.
    void SpanGradient(const Area& area) { m_gradientArea = area; }

    void Add(const CanvasQuad& quad) { AddPart(quad, quad.area); }
    void AddPart(const CanvasQuad& quad, const Area& part);
    /// The part of the quad that triangles from the first point to each following pair cover.
    void AddFan(const CanvasQuad& quad, std::span<const Vec2> points);
    /// `swell` thickens it on every side, in ems.
    void AddGlyph(const PlacedGlyph& glyph, Vec2 origin, const Color& color, float swell);

private:
    Color ColorAt(Vec2 point, const Color& color) const;

    CanvasAtlas& m_atlas;
    CanvasMesh& m_mesh;
    Mat4 m_projection; ///< From the node's space.
    Vec2 m_viewport;
    Color m_tint;
    std::optional<Area> m_clip;
    Area m_area;
    const Gradient* m_gradient;
    Area m_gradientArea;
    float m_pixelsPerUnit = 0;
    float m_rasterScale = 0; ///< About the same, but steady while the node grows or shrinks.
};

} // namespace engine
