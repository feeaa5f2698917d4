#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

GLenum LayoutOf(const Pixels& pixels)
{
    return pixels.format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

} // namespace

void Texture::Replace(Pixels pixels)
{
    m_reshaped = m_reshaped || pixels.size != m_pixels.size || pixels.format != m_pixels.format;
    m_pixels = std::move(pixels);
    m_staleFrom = 0;
    m_staleTo = m_pixels.size.y;
}

void Texture::Paste(const Pixels& patch, PixelPoint corner)
{
    m_pixels.Paste(patch, corner);
    m_staleFrom = m_staleFrom < m_staleTo ? std::min(m_staleFrom, corner.y) : corner.y;
    m_staleTo = std::max(m_staleTo, corner.y + patch.size.y);
}

unsigned Texture::Bind() const
{
    if (!m_handle || m_reshaped) {
        Allocate();
    }
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    if (m_staleFrom < m_staleTo) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleFrom, Size().x, m_staleTo - m_staleFrom, LayoutOf(m_pixels),
                        GL_UNSIGNED_BYTE, m_pixels.Row(m_staleFrom));
        m_staleFrom = m_staleTo = 0;
    }
    return m_handle.Id();
}

void Texture::Allocate() const
{
    const bool isColor = m_pixels.format == PixelFormat::Rgba;
    m_handle = gl::Handle(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, Size().x, Size().y, 0, LayoutOf(m_pixels),
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!isColor) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    m_reshaped = false;
    m_staleFrom = 0;
    m_staleTo = Size().y;
}

} // namespace engine
