/*
 * Builds a framebuffer with a colour surface and, on request, a depth buffer, then lets it be
 * drawn to, sampled, copied or read back. The sample count decides what holds the colours: a plain
 * texture for one sample, a multisample texture where shaders can read those, else a renderbuffer.
 * The methods leave their bindings in place, so the caller must bind again what it wants next.
 */
#include "engine/render/gl/render_target.h"

#include "engine/base/error.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::gl {
namespace {

/// An RGBA pixel as one word, with its alpha byte full.
std::uint32_t Opaque(const std::uint8_t* pixel)
{
    // Alpha is the fourth byte in memory, which is the high byte of a little-endian word. The
    // bytes 10 20 30 80 in hex read as 0x80302010 and become 0xFF302010, so only the last one
    // changes.
    constexpr std::uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000U : 0xFFU;
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word | kAlpha;
}

// Acts on the bound framebuffer. The returned handle must be kept, since destroying it deletes the
// storage.
Handle AttachRenderbuffer(GLenum attachment, GLenum format, PixelPoint size, int samples)
{
    Handle buffer(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero asks for plain storage. A driver may round a count of 1 up to real multisampling, which
    // would not match a colour texture with one sample.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

Handle AttachTexture(PixelPoint size)
{
    Handle texture(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The default is to repeat, which would let linear filtering mix in colours from the opposite
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    return texture;
}

Handle AttachSamplesTexture(PixelPoint size, int samples)
{
    Handle texture(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture.Id());
    // The last argument fixes the places of the samples. GL demands that when a multisample
    // texture shares a framebuffer with a renderbuffer, as it does here with a depth buffer.
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, size.x, size.y, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, texture.Id(), 0);
    return texture;
}

Handle AttachColor(PixelPoint size, int samples, bool readable)
{
    if (samples <= 1) {
        return AttachTexture(size);
    }
    return readable ? AttachSamplesTexture(size, samples)
                    : AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
}

} // namespace

bool RenderTarget::CanReadSamples()
{
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.0 fails, while 3.1 and 4.0 pass.
    return major > 3 || (major == 3 && minor >= 1);
}

// Sizes below 1 are raised to 1, so a window of 0 x 600 still gets a valid surface of 1 x 600.
RenderTarget::RenderTarget(PixelPoint size, Depth depth, int samples)
    : m_size(glm::max(size, 1)), m_samples(std::max(samples, 1)), m_readable(m_samples == 1 || CanReadSamples())
{
    // The attachments below go to the bound framebuffer, so this must come first. The new target
    // stays bound afterwards.
    Bind();
    m_color = AttachColor(m_size, m_samples, m_readable);
    if (depth == Depth::Buffered) {
        // Floats keep at least the precision of 24 bits at every depth in the picture, and Mesa's software rasteriser
        // tests them a little faster.
        m_depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, m_size, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver refuses a picture of {} x {}", m_size.x, m_size.y);
    }
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Id());
    glViewport(0, 0, m_size.x, m_size.y);
}

void RenderTarget::BindTexture() const
{
    glBindTexture(m_samples > 1 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, m_color.Id());
}

void RenderTarget::CopyTo(unsigned framebuffer) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copying from several samples to one averages them. For that GL requires equal rectangles,
    // which is why the sizes must agree.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a target with one sample, because GL refuses glReadPixels on a multisampled framebuffer;
// copy such a target to a plain one first.
Pixels RenderTarget::Read() const
{
    Pixels pixels(m_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    // GL gives the bottom row first. Turning it over and making it opaque go in one pass.
    for (int y = 0; y < (m_size.y + 1) / 2; ++y) {
        // With 5 rows, y runs from 0 to 2, and at 2 both pointers are on the middle row. It is
        // swapped with itself but still made opaque.
        std::uint8_t* top = pixels.Row(y);
        std::uint8_t* bottom = pixels.Row(m_size.y - 1 - y);
        for (int x = 0; x < m_size.x * 4; x += 4) {
            // Both pixels are read before either is written, or the first write would destroy the
            // other's source.
            const std::uint32_t fromTop = Opaque(top + x);
            const std::uint32_t fromBottom = Opaque(bottom + x);
            std::memcpy(bottom + x, &fromTop, sizeof fromTop);
            std::memcpy(top + x, &fromBottom, sizeof fromBottom);
        }
    }
    return pixels;
}

} // namespace engine::gl
