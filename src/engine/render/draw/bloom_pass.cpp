#include "engine/render/draw/bloom_pass.h"

#include "engine/render/draw/resolve_pass.h"
#include "engine/render/lighting.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kShrink = 4;
/// Between the blur's samples, as a share of the picture's height, so that it looks the same in any window.
constexpr float kBlurStep = 0.0065F;

/// What the select pass reads a picture through, `Read`, from a texture of one sample.
constexpr std::string_view kReadPicture = R"(
uniform sampler2D picture;
vec4 Read(vec2 at)
{
    return texture(picture, at);
})";

constexpr std::string_view kSelect = R"(
uniform vec2 reach;
uniform float threshold;
void main()
{
    vec3 color = (Read(uv - reach).rgb + Read(uv + reach).rgb) * 0.5;
    float brightness = dot(color, vec3(0.4, 0.45, 0.15));
    result = vec4(color * clamp((brightness - threshold) / (1.01 - threshold), 0.0, 1.0), 1.0);
})";

constexpr std::string_view kBlur = R"(
uniform vec2 reach;
vec4 pair(float steps)
{
    return texture(picture, uv - reach * steps) + texture(picture, uv + reach * steps);
}
void main()
{
    result = texture(picture, uv) * 0.22 + pair(1.0) * 0.19 + pair(2.0) * 0.13 + pair(3.0) * 0.07;
})";

/// Drawn over the picture with blending that lets what is bright already gain little, and keep its detail.
constexpr std::string_view kAdd = R"(
uniform float intensity;
void main()
{
    result = vec4(Read(uv).rgb * intensity, 0.0);
})";

/// The same blend, worked out in the pass that resolves the world's samples into the picture.
constexpr std::string_view kResolveAndAdd = R"(
uniform sampler2D bloom;
uniform float intensity;
void main()
{
    vec4 world = Texel(ivec2(gl_FragCoord.xy));
    vec3 light = clamp(texture(bloom, uv).rgb * intensity, 0.0, 1.0);
    result = vec4(world.rgb + light * (1.0 - world.rgb), world.a);
})";

/// `samples` is that of the picture read, which the blur never is.
gl::Program MakeFilter(std::string_view body, int samples = 1)
{
    const std::string reading = samples > 1 ? ReadSamplesShader(samples) : std::string(kReadPicture);
    return {kCoverTargetShader, fmt::format("in vec2 uv; out vec4 result; {} {}", reading, body),
            samples > 1 ? 310 : 300};
}

void Filter(const gl::RenderTarget& from, const gl::RenderTarget& to)
{
    to.Bind();
    from.BindTexture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

BloomPass::BloomPass(PixelPoint pictureSize, int worldSamples)
    : m_fromSamples(worldSamples > 1),
      m_select(MakeFilter(kSelect, worldSamples)),
      m_blur(MakeFilter(kBlur)),
      m_add(m_fromSamples ? MakeFilter(kResolveAndAdd, worldSamples) : MakeFilter(kAdd)),
      m_bright(pictureSize / kShrink, gl::RenderTarget::Depth::None),
      m_halfBlurred(pictureSize / kShrink, gl::RenderTarget::Depth::None)
{
}

void BloomPass::Apply(const Bloom& bloom, const gl::RenderTarget& world, const gl::RenderTarget& picture) const
{
    const Vec2 size(picture.Size());
    glBindVertexArray(m_noVertices.Id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_select.Use();
    m_select.Set("reach", 1.0F / size);
    m_select.Set("threshold", bloom.Threshold());
    Filter(world, m_bright);

    Blur({kBlurStep * size.y / size.x, 0}, m_bright, m_halfBlurred);
    Blur({0, kBlurStep}, m_halfBlurred, m_bright);
    Add(bloom, world, picture);
}

void BloomPass::Blur(const Vec2& step, const gl::RenderTarget& from, const gl::RenderTarget& to) const
{
    m_blur.Use();
    m_blur.Set("reach", step);
    Filter(from, to);
}

void BloomPass::Add(const Bloom& bloom, const gl::RenderTarget& world, const gl::RenderTarget& picture) const
{
    m_add.Use();
    m_add.Set("intensity", bloom.Intensity());
    if (!m_fromSamples) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
        Filter(m_bright, picture);
        return;
    }
    m_add.Set("bloom", 1);
    glActiveTexture(GL_TEXTURE1);
    m_bright.BindTexture();
    glActiveTexture(GL_TEXTURE0);
    Filter(world, picture);
}

} // namespace engine
