#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/pixels.h"

namespace engine {

/// A picture to draw with. It lives in memory and goes to GL when first bound, so it can be made and changed without a
/// context. (0, 0) is its top left, also when a camera draws into it. Sampling is bilinear, clamped, and answers
/// colours multiplied by their opacity: blend with (ONE, ONE_MINUS_SRC_ALPHA).
class Texture {
public:
    explicit Texture(Pixels pixels) : m_pixels(std::move(pixels)) {}

    PixelPoint Size() const { return m_pixels.size; }
    /// What a camera drew into it is not among these.
    const Pixels& GetPixels() const { return m_pixels; }

    /// The size may change.
    void Replace(Pixels pixels);
    void Paste(const Pixels& patch, PixelPoint corner);

    /// Sends what changed and binds it to the active texture unit. Answers GL's name for it.
    unsigned Bind() const;

private:
    void Allocate() const;

    Pixels m_pixels;
    mutable gl::Handle m_handle;
    mutable bool m_reshaped = true;
    mutable int m_staleFrom = 0; ///< The rows that GL has yet to get.
    mutable int m_staleTo = 0;
};

} // namespace engine
