/*
 * Draws the visible canvases of a picture from one mesh per pass. Paint lists the graphics once
 * per picture and lets those of the chosen canvases write their quads, then Draw uploads the mesh
 * and issues a call per batch. PaintWorld does this for the canvases of one camera, PaintScreen
 * for those that lie flat on the screen. PaintScreen has to come last, as it drops the list and
 * trims the atlas that all painting shares.
 */
#include "engine/ui/paint/canvas_painter.h"

#include "engine/base/slot.h"
#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aRamp;
layout(location = 3) in vec4 aColor;
out vec2 uv;
flat out vec2 ramp;
out vec4 color;
void main()
{
    gl_Position = aPosition;
    uv = aUv;
    ramp = aRamp;
    color = aColor;
})";

// Texture coordinates arrive in pixels and are divided here, at drawing time, because an atlas
// page may have grown since the vertices were written. The ramp is clamped before the colour is
// applied, so a steep slope cannot exceed full coverage.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec2 ramp;
in vec4 color;
out vec4 result;
void main()
{
    result = clamp(texture(picture, uv / vec2(textureSize(picture, 0))) * ramp.x + ramp.y, 0.0, 1.0) * color;
})";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 result;
void main()
{
    result = color;
})";

using Vertex = CanvasMesh::Vertex;
using enum gl::Attribute::Type;

Slot<CanvasAtlas> atlas;

void Switch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
}

// The corner is kept at 0 or above and the end at or beyond the corner, as glScissor rejects
// negative sizes: a clip from x -30 to -10 gets width 0 and shows nothing.
void SetClip(const std::optional<Area>& clip)
{
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const PixelPoint corner(RoundToInt(std::max(clip->min.x, 0.0F)), RoundToInt(std::max(clip->min.y, 0.0F)));
        const PixelPoint end = glm::max(PixelPoint(RoundToInt(clip->max.x), RoundToInt(clip->max.y)), corner);
        glScissor(corner.x, corner.y, end.x - corner.x, end.y - corner.y);
    }
}

} // namespace

CanvasPainter::CanvasPainter()
    : m_textured(kVertexShader, kTexturedShader),
      m_plain(kVertexShader, kPlainShader),
      m_stream(sizeof(Vertex), {{4, Float, offsetof(Vertex, position)},
                                {2, Float, offsetof(Vertex, uv)},
                                {2, Float, offsetof(Vertex, ramp)},
                                {4, UnitByte, offsetof(Vertex, color)}})
{
}

void CanvasPainter::PaintWorld(const Camera& camera)
{
    Paint([&camera](const Canvas& canvas) { return canvas.GetCamera() == &camera; }, camera.ViewProjection(),
          camera.PixelSize());
}

void CanvasPainter::PaintScreen(PixelPoint size)
{
    Mat4 flat = glm::ortho(0.0F, static_cast<float>(size.x), 0.0F, static_cast<float>(size.y));
    flat[2] = Vec4(0); // A card that is being turned over must not leave the depth range.
    Paint([](const Canvas& canvas) { return canvas.GetMode() == Canvas::Mode::Screen; }, flat, size);
    m_items.reset();
    atlas->Trim();
}

void CanvasPainter::Paint(const std::function<bool(const Canvas&)>& belongs, const Mat4& worldToPicture, Vec2 viewport)
{
    if (!m_items) {
        m_items = ListVisibleGraphics();
    }
    m_mesh.Clear();
    for (const DrawItem& item : *m_items) {
        if (belongs(*item.canvas)) {
            QuadWriter quads(item, worldToPicture * item.canvas->GetNode().WorldMatrix(), viewport, *atlas, m_mesh);
            if (quads.CanShow()) {
                Contain("Drawing a widget", [&] { item.graphic->Emit(quads); });
            }
        }
    }
    if (!m_mesh.batches.empty()) {
        Draw();
    }
}

void CanvasPainter::Draw()
{
    m_stream.Upload(std::as_bytes(std::span(m_mesh.vertices)), m_mesh.indices);
    glActiveTexture(GL_TEXTURE0);
    // Batches keep the order in which the graphics were listed, since later ones are painted over
    // earlier ones.
    for (const auto& [state, firstIndex, indexCount] : m_mesh.batches) {
        (state.texture ? m_textured : m_plain).Use();
        if (state.texture) {
            state.texture->Bind();
        }
        Switch(GL_BLEND, !state.opaque);
        SetClip(state.clip);
        m_stream.Draw(firstIndex, indexCount);
    }
    // Leaves blending on and the scissor test off, as a scissor left on would also cut later
    // drawing and clears.
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
