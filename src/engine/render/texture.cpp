/*
 * Keeps a GL texture in step with a picture changed in memory. An ordinary texture holds all its
 * pixels and notes which rows are stale; a blank one queues patches and forgets them once they are
 * sent. Replacing, pasting and heightening only record the change, so they need no context.
 * Binding does the GL work: it first makes or enlarges the storage, then uploads what waits.
 */
#include "engine/render/texture.h"

#include "engine/base/error.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Rows of zeros that a blank texture is cleared with at a time, so that clearing needs no picture of its size.
constexpr int kClearingRows = 64;

GLenum LayoutOf(PixelFormat format)
{
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

} // namespace

Texture Texture::Blank(PixelPoint size, PixelFormat format)
{
    return {glm::max(size, 0), format};
}

void Texture::Replace(Pixels pixels)
{
    // Once set, this stays set until new storage is made, even if a later picture has other
    // measures again.
    m_reshaped = m_reshaped || pixels.size != m_size || pixels.format != m_format;
    m_size = pixels.size;
    m_format = pixels.format;
    if (m_keepsPixels) {
        m_pixels = std::move(pixels);
        m_staleFrom = 0;
        m_staleTo = m_size.y;
    } else {
        // The new picture covers everything, so patches still waiting beneath it are pointless.
        m_unsent.clear();
        m_unsent.push_back({std::move(pixels), PixelPoint(0)});
    }
}

void Texture::Paste(const Pixels& patch, PixelPoint corner)
{
    if (m_keepsPixels) {
        m_pixels.Paste(patch, corner);
        // An empty range must not take part in the minimum, or its 0 would drag in all rows from
        // the top. Rows 10 to 20 and a patch on 30 to 35 become 10 to 35, the rows between
        // included.
        m_staleFrom = m_staleFrom < m_staleTo ? std::min(m_staleFrom, corner.y) : corner.y;
        m_staleTo = std::max(m_staleTo, corner.y + patch.size.y);
        return;
    }
    // No full picture is in memory to paste into, so the patch is checked against the present
    // size; grow the texture before pasting into new rows.
    if (patch.format != m_format || glm::any(glm::lessThan(corner, PixelPoint(0))) ||
        glm::any(glm::greaterThan(corner + patch.size, m_size))) {
        throw Error("a patch of {} x {} does not fit the picture at {}, {}", patch.size.x, patch.size.y, corner.x,
                    corner.y);
    }
    m_unsent.push_back({patch, corner});
}

void Texture::Heighten(int height)
{
    if (m_keepsPixels) {
        throw Error("only a blank picture grows");
    }
    if (height <= m_size.y) {
        return;
    }
    // Only the first growth since the last bind is noted: going from 64 to 128 to 256 keeps 64,
    // the height GL has. Without usable storage there is nothing to keep, and `Allocate` uses the
    // new height anyway.
    if (m_handle && !m_reshaped && m_grownFrom == 0) {
        m_grownFrom = m_size.y;
    }
    m_size.y = height;
}

unsigned Texture::Bind() const
{
    if (m_grownFrom > 0 && m_handle && !m_reshaped) {
        Reallocate();
    } else if (!m_handle || m_reshaped) {
        Allocate();
    }
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    if (m_staleFrom < m_staleTo) {
        // GL expects rows to start at multiples of four bytes by default, which one-byte pixels
        // need not do.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleFrom, m_size.x, m_staleTo - m_staleFrom, LayoutOf(m_format),
                        GL_UNSIGNED_BYTE, m_pixels.Row(m_staleFrom));
        m_staleFrom = m_staleTo = 0;
    }
    // Sent in the order they came, so a later patch wins where two overlap.
    for (const Patch& patch : m_unsent) {
        Send(patch.pixels, patch.corner);
    }
    // Swapping gives the memory back, whereas `clear` would keep the capacity.
    std::vector<Patch>().swap(m_unsent);
    return m_handle.Id();
}

void Texture::Send(const Pixels& pixels, PixelPoint corner) const
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.size.x, pixels.size.y, LayoutOf(pixels.format),
                    GL_UNSIGNED_BYTE, pixels.bytes.data());
}

void Texture::Allocate() const
{
    MakeStorage();
    m_reshaped = false;
    m_wasSent = true;
    m_grownFrom = 0;
    if (m_keepsPixels) {
        // New storage holds nothing yet, so every row must go up again.
        m_staleFrom = 0;
        m_staleTo = m_size.y;
        return;
    }
    if (!m_unsent.empty() && m_unsent.front().corner == PixelPoint(0) && m_unsent.front().pixels.size == m_size) {
        return; // What is sent first covers it all.
    }
    ClearFrom(0);
}

void Texture::Reallocate() const
{
    // The old texture is held here until the end, as its rows are copied from it below.
    const gl::Handle before = std::exchange(m_handle, {});
    const int rows = std::exchange(m_grownFrom, 0);
    // Leaves the new texture bound, which the clearing and the copy rely on.
    MakeStorage();
    ClearFrom(rows);

    GLint reading = 0;
    // Binding may happen while another framebuffer is in use, so the read binding is put back
    // afterwards.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const gl::Handle framebuffer(gl::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, before.Id(), 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, m_size.x, rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void Texture::MakeStorage() const
{
    const bool isColor = m_format == PixelFormat::Rgba;
    m_handle = gl::Handle(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, m_size.x, m_size.y, 0, LayoutOf(m_format),
                 GL_UNSIGNED_BYTE, nullptr);
    // GL's default filter wants mipmaps; without them the texture would be incomplete and could
    // not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!isColor) {
        // Repeats the single channel in all four, so a shader reads it as white multiplied by its
        // opacity.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

void Texture::ClearFrom(int row) const
{
    // Clearing rows 64 to 200 sends this buffer twice in full and then 8 rows of it.
    const Pixels zeros(PixelPoint(m_size.x, std::min(m_size.y - row, kClearingRows)), m_format);
    for (int y = row; y < m_size.y; y += zeros.size.y) {
        const int rows = std::min(zeros.size.y, m_size.y - y);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, m_size.x, rows, LayoutOf(m_format), GL_UNSIGNED_BYTE,
                        zeros.bytes.data());
    }
}

} // namespace engine
