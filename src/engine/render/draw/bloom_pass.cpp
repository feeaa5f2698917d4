#include "engine/render/draw/bloom_pass.h"

#include "engine/render/lighting.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kShrink = 4;
/// Between the blur's samples, as a share of the picture's height, so that it looks the same in any window.
constexpr float kBlurStep = 0.0065F;

constexpr std::string_view kCoverTarget = R"(
out vec2 uv;
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kSelect = R"(
uniform vec2 reach;
uniform float threshold;
void main()
{
    vec3 color = (texture(picture, uv - reach).rgb + texture(picture, uv + reach).rgb) * 0.5;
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

constexpr std::string_view kAdd = R"(
uniform float intensity;
void main()
{
    result = vec4(texture(picture, uv).rgb * intensity, 0.0);
})";

gl::Program MakeFilter(std::string_view body)
{
    return {kCoverTarget, fmt::format("in vec2 uv; uniform sampler2D picture; out vec4 result; {}", body)};
}

void Filter(const gl::RenderTarget& from, const gl::RenderTarget& to)
{
    to.Bind();
    from.BindTexture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

BloomPass::BloomPass(PixelPoint pictureSize)
    : m_select(MakeFilter(kSelect)),
      m_blur(MakeFilter(kBlur)),
      m_add(MakeFilter(kAdd)),
      m_bright(pictureSize / kShrink, gl::RenderTarget::Depth::None),
      m_halfBlurred(pictureSize / kShrink, gl::RenderTarget::Depth::None)
{
}

void BloomPass::Apply(const Bloom& bloom, const gl::RenderTarget& picture) const
{
    const Vec2 size(picture.Size());
    glBindVertexArray(m_noVertices.Id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_select.Use();
    m_select.Set("reach", 1.0F / size);
    m_select.Set("threshold", bloom.Threshold());
    Filter(picture, m_bright);

    Blur({kBlurStep * size.y / size.x, 0}, m_bright, m_halfBlurred);
    Blur({0, kBlurStep}, m_halfBlurred, m_bright);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE); // What is bright already gains little, and keeps its detail.
    m_add.Use();
    m_add.Set("intensity", bloom.Intensity());
    Filter(m_bright, picture);
}

void BloomPass::Blur(const Vec2& step, const gl::RenderTarget& from, const gl::RenderTarget& to) const
{
    m_blur.Use();
    m_blur.Set("reach", step);
    Filter(from, to);
}

} // namespace engine
