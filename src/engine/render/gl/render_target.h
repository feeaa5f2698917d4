#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/pixels.h"

namespace engine::gl {

/// A surface in GL's memory to draw into. As in a window, its first row is the bottom one.
class RenderTarget {
public:
    enum class Depth { None, Buffered };

    /// With more than one sample it smooths edges; it can then be copied, and read only by shaders that take its
    /// samples one by one, where the context allows it (`CanReadSamples`).
    RenderTarget(PixelPoint size, Depth depth, int samples = 1);

    /// Whether shaders can read the samples of a target that has more than one (OpenGL ES 3.1 and later).
    static bool CanReadSamples();

    PixelPoint Size() const { return m_size; }
    int Samples() const { return m_samples; }
    /// Whether `BindTexture` may be called: with one sample always, with more as `CanReadSamples` says.
    bool Readable() const { return m_readable; }
    unsigned Framebuffer() const { return m_framebuffer.Id(); }

    /// Directs drawing here, over the whole surface.
    void Bind() const;
    /// Binds its colours to the active texture unit: a `sampler2DMS` with more than one sample, else a `sampler2D`.
    void BindTexture() const;
    /// Copies its colours to a framebuffer of the same size; 0 is the window.
    void CopyTo(unsigned framebuffer) const;
    /// Opaque, top row first.
    Pixels Read() const;

private:
    PixelPoint m_size;
    int m_samples;
    bool m_readable;
    Handle m_framebuffer{Kind::Framebuffer};
    Handle m_color;
    Handle m_depth;
};

} // namespace engine::gl
