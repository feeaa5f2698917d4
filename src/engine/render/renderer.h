#pragma once

#include "engine/render/pixels.h"

#include <memory>

namespace engine {

class Camera;

/// Draws what the renderer does not know, such as widgets. It is called with the target bound, the viewport set,
/// blending on for premultiplied colours, and face culling, scissor and depth writes off; it may change any of these
/// but the target.
class Painter {
public:
    virtual ~Painter() = default;

    /// After each camera's world, overlays included, with the depth test on against that world.
    virtual void PaintWorld(const Camera& camera) = 0;
    /// Once, over all cameras, without a depth test.
    virtual void PaintScreen(PixelPoint size) = 0;
};

/// Draws the world as its cameras see it, at `Screen::Size()`. It needs one OpenGL ES 3 context, current from its
/// construction to its destruction; the context needs no depth buffer and must have no multisampling of its own.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Make the painter after the renderer: GL objects from before it count as lost.
    void SetPainter(std::unique_ptr<Painter> painter);

    /// Draws one picture into the window. The caller swaps the buffers.
    void Draw();
    /// Draws one picture into memory, whatever the size of the context's own surface. `Pixels::SavePng` writes it.
    Pixels Capture();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace engine
