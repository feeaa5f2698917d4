#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace engine {

class Bloom;

/// Blurs the bright parts of a picture at a quarter of its size and adds them back.
class BloomPass {
public:
    /// For a world drawn with `worldSamples` samples into a target that shaders can read.
    BloomPass(PixelPoint pictureSize, int worldSamples);

    /// Adds the bloom of `world` into `picture`. With one sample they may be the same target, and the bloom is added
    /// over it; with more, `picture` receives the world's samples resolved, the bloom added on the way, in one pass.
    void Apply(const Bloom& bloom, const gl::RenderTarget& world, const gl::RenderTarget& picture) const;

private:
    void Blur(const Vec2& step, const gl::RenderTarget& from, const gl::RenderTarget& to) const;
    void Add(const Bloom& bloom, const gl::RenderTarget& world, const gl::RenderTarget& picture) const;

    bool m_fromSamples;
    gl::Program m_select;
    gl::Program m_blur;
    gl::Program m_add;
    gl::RenderTarget m_bright;
    gl::RenderTarget m_halfBlurred;
    gl::Handle m_noVertices{gl::Kind::VertexArray};
};

} // namespace engine
