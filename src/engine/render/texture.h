#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/pixels.h"

#include <vector>

namespace engine {

/// A picture to draw with. It lives in memory and goes to GL when first bound, so it can be made and changed without a
/// context. (0, 0) is its top left, also when a camera draws into it. Sampling is bilinear, clamped, and answers
/// colours multiplied by their opacity: blend with (ONE, ONE_MINUS_SRC_ALPHA).
class Texture {
public:
    explicit Texture(Pixels pixels) : m_size(pixels.size), m_format(pixels.format), m_pixels(std::move(pixels)) {}

    /// Transparent, and kept only by GL: memory holds no more than what GL has yet to get. For what GL alone reads
    /// and what lives no longer than the context, such as an atlas or a camera's target.
    static Texture Blank(PixelPoint size, PixelFormat format = PixelFormat::Rgba);

    PixelPoint Size() const { return m_size; }
    /// What a camera drew into it is not among these, and a blank texture has none.
    const Pixels& GetPixels() const { return m_pixels; }

    /// The size may change.
    void Replace(Pixels pixels);
    /// Throws when the patch does not fit.
    void Paste(const Pixels& patch, PixelPoint corner);
    /// Makes a blank texture taller, keeping what it shows; the new rows are transparent.
    void Heighten(int height);

    /// A blank texture that GL had, in a context that has ended: what it showed is gone.
    bool IsLost() const { return !m_keepsPixels && m_wasSent && !m_handle; }

    /// Sends what changed and binds it to the active texture unit. Answers GL's name for it.
    unsigned Bind() const;

private:
    struct Patch {
        Pixels pixels;
        PixelPoint corner;
    };

    Texture(PixelPoint size, PixelFormat format) : m_size(size), m_format(format), m_keepsPixels(false) {}

    void Allocate() const;
    /// Moves what GL holds into a new texture of the present size.
    void Reallocate() const;
    void MakeStorage() const;
    /// GL leaves a new texture's contents undefined.
    void ClearFrom(int row) const;
    void Send(const Pixels& pixels, PixelPoint corner) const;

    PixelPoint m_size;
    PixelFormat m_format;
    bool m_keepsPixels = true;
    Pixels m_pixels;                     ///< All of it, unless the texture is blank.
    mutable std::vector<Patch> m_unsent; ///< Of a blank texture.
    mutable gl::Handle m_handle;
    mutable bool m_reshaped = true;
    mutable int m_grownFrom = 0; ///< The height of GL's texture, while it is lower than the texture's.
    mutable bool m_wasSent = false;
    mutable int m_staleFrom = 0; ///< The rows that GL has yet to get.
    mutable int m_staleTo = 0;
};

} // namespace engine
