#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace engine {

class Bloom;

/// Blurs the bright parts of a picture at a quarter of its size and adds them back.
class BloomPass {
public:
    explicit BloomPass(PixelPoint pictureSize);

    void Apply(const Bloom& bloom, const gl::RenderTarget& picture) const;

private:
    void Blur(const Vec2& step, const gl::RenderTarget& from, const gl::RenderTarget& to) const;

    gl::Program m_select;
    gl::Program m_blur;
    gl::Program m_add;
    gl::RenderTarget m_bright;
    gl::RenderTarget m_halfBlurred;
    gl::Handle m_noVertices{gl::Kind::VertexArray};
};

} // namespace engine
