/*
 * Declares the painter that gathers the quads of canvases in one mesh and draws them with two
 * programs, textured and plain.
 */
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_stream.h"
#include "engine/render/renderer.h"
#include "engine/ui/paint/quad_writer.h"

#include <functional>

namespace engine {

/// Draws the canvases: `renderer.SetPainter(std::make_unique<CanvasPainter>())`.
class CanvasPainter final : public Painter {
public:
    CanvasPainter();

    void PaintWorld(const Camera& camera) override;
    void PaintScreen(PixelPoint size) override;

private:
    // The predicate picks the canvases; the matrix must lead to clip space, before the division by
    // w.
    void Paint(const std::function<bool(const Canvas&)>& belongs, const Mat4& worldToPicture, Vec2 viewport);
    void Draw();

    gl::Program m_textured;
    gl::Program m_plain;
    gl::VertexStream m_stream;
    CanvasMesh m_mesh;
    std::optional<std::vector<DrawItem>> m_items; ///< Listed once for all cameras of a picture.
};

} // namespace engine
