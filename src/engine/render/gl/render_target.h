#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/pixels.h"

namespace engine::gl {

/// A surface in GL's memory to draw into. As in a window, its first row is the bottom one.
class RenderTarget {
public:
    enum class Depth { None, Buffered };

    /// With more than one sample it smooths edges, and can only be copied, not read.
    RenderTarget(PixelPoint size, Depth depth, int samples = 1);

    PixelPoint Size() const { return m_size; }
    unsigned Framebuffer() const { return m_framebuffer.Id(); }

    /// Directs drawing here, over the whole surface.
    void Bind() const;
    /// Binds its colours to the active texture unit.
    void BindTexture() const;
    /// Copies its colours to a framebuffer of the same size; 0 is the window.
    void CopyTo(unsigned framebuffer) const;
    /// Opaque, top row first.
    Pixels Read() const;

private:
    PixelPoint m_size;
    Handle m_framebuffer{Kind::Framebuffer};
    Handle m_color;
    Handle m_depth;
};

} // namespace engine::gl
