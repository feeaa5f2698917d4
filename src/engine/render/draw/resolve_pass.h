#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

#include <string>

namespace engine {

/// The vertex shader of a pass over a whole target: three vertices, no buffers, and `uv` from 0 to 1 across it.
extern const std::string_view kCoverTargetShader;

/// Fragment shader code that reads a target of `samples` samples, bound as `picture`: `Texel` gives a pixel as a
/// resolved copy would hold it (the mean of its samples), and `Read` filters between four of them as a texture would.
/// It needs shading language 310.
std::string ReadSamplesShader(int samples);

/// Resolves a target's samples into a framebuffer of its size in one pass of a shader, which costs less than a copy
/// by GL without a GPU, and can turn the picture over on the way. The target must be `Readable`.
class ResolvePass {
public:
    explicit ResolvePass(int samples);

    /// `turnOver` puts its top row first, as a texture keeps it.
    void Resolve(const gl::RenderTarget& from, unsigned framebuffer, bool turnOver) const;

private:
    gl::Program m_program;
    gl::Handle m_noVertices{gl::Kind::VertexArray};
};

} // namespace engine
