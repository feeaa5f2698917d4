/*
 * Averages the samples of a multisampled target in a fragment shader and writes the result to a
 * framebuffer. The sample-reading code is a separate piece of shader text, so that other passes
 * can put their own `main` after it. A single triangle, made from vertex numbers alone, covers the
 * target.
 */
#include "engine/render/draw/resolve_pass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// `SAMPLES` must be defined ahead of this text. `Texel` clamps its position, so filtering at the
// border repeats the outer pixels. In `Read`, 0.5 across a width of 100 gives 49.5, an even mix of
// pixels 49 and 50.
constexpr std::string_view kReadSamples = R"(
uniform highp sampler2DMS picture;
vec4 Texel(ivec2 at)
{
    at = clamp(at, ivec2(0), textureSize(picture) - 1);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) {
        sum += texelFetch(picture, at, i);
    }
    return sum / float(SAMPLES);
}
vec4 Read(vec2 at)
{
    vec2 corner = at * vec2(textureSize(picture)) - 0.5;
    vec2 low = floor(corner);
    vec2 across = corner - low;
    ivec2 first = ivec2(low);
    vec4 bottom = mix(Texel(first), Texel(first + ivec2(1, 0)), across.x);
    vec4 top = mix(Texel(first + ivec2(0, 1)), Texel(first + ivec2(1, 1)), across.x);
    return mix(bottom, top, across.y);
})";

// Turned over, row 0 reads the last row of the source.
constexpr std::string_view kResolve = R"(
in vec2 uv;
uniform bool turnOver;
out vec4 result;
void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    if (turnOver) {
        at.y = textureSize(picture).y - 1 - at.y;
    }
    result = Texel(at);
})";

} // namespace

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). The triangle overshoots the target,
// and the part inside has `uv` from 0 to 1.
const std::string_view kCoverTargetShader = R"(
out vec2 uv;
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

std::string ReadSamplesShader(int samples)
{
    return fmt::format("const int SAMPLES = {};\n{}\n", samples, kReadSamples);
}

ResolvePass::ResolvePass(int samples)
    : m_program(kCoverTargetShader, ReadSamplesShader(samples) + std::string(kResolve), 310)
{
}

void ResolvePass::Resolve(const gl::RenderTarget& from, unsigned framebuffer, bool turnOver) const
{
    const PixelPoint size = from.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The shader fetches by pixel position, so the viewport must match the source pixel for pixel.
    glViewport(0, 0, size.x, size.y);
    // Both stay off afterwards, so a later pass that needs depth or blending has to turn it on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(m_noVertices.Id());
    m_program.Use();
    m_program.Set("turnOver", turnOver ? 1 : 0);
    from.BindTexture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
