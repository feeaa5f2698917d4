/*
 * Collects what a camera sees, uploads it in one go and draws it as index ranges: opaque, then
 * translucent, then ghost. Both programs are built from the same two sources and differ in the
 * constant `SOLID`, which picks the light map or the atlas as the texture. `Draw` leaves early
 * when there are no indices. The uniforms are set again at each change of program.
 */
#include "engine/render/draw/world_pass.h"

#include "engine/camera/camera.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Solid corners find their place in the light map from world X and Z alone, so surfaces above one
// another share its texels. Clip x, y and w are passed on undivided, and the division is left to
// each pixel, where the interpolated values give its exact place.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 litColor;
layout(location = 2) in vec3 surfaceColor;
layout(location = 3) in vec2 atlasPoint;
uniform mat4 viewProjection;
uniform vec4 lightMapping;
uniform float lightRange;
uniform vec2 fogSlope;
uniform float cornerReach;
out vec4 color;
out vec4 albedoAndFog;
out vec2 uv;
out vec3 fromMiddleAndDepth;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    color = litColor;
    albedoAndFog = vec4(surfaceColor * lightRange, gl_Position.w * fogSlope.x + fogSlope.y);
    uv = SOLID ? position.xz * lightMapping.xy + lightMapping.zw : atlasPoint;
    // The vignette finds the pixel's place from this rather than from gl_FragCoord, which a software rasteriser
    // works out at a far greater cost when it keeps several samples of each pixel.
    fromMiddleAndDepth = vec3(gl_Position.xy * cornerReach, gl_Position.w);
})";

// Colours are already multiplied by their opacity, so the fog colour is multiplied by it too. An
// additive pixel with alpha 0 thus fades to nothing instead of adding fog.
constexpr std::string_view kFragmentShader = R"(
in vec4 color;
in vec4 albedoAndFog;
in vec2 uv;
in vec3 fromMiddleAndDepth;
uniform sampler2D picture;
uniform vec3 fogColor;
out vec4 result;

void main()
{
    vec4 texel = texture(picture, uv);
    vec4 clear = SOLID ? vec4(color.rgb + albedoAndFog.rgb * texel.rgb, color.a) : color * texel;
    vec2 fromMiddle = fromMiddleAndDepth.xy / fromMiddleAndDepth.z;
    float fog = min(max(albedoAndFog.a, 0.0) + dot(fromMiddle, fromMiddle), 1.0);
    result = vec4(mix(clear.rgb, fogColor * clear.a, fog), clear.a);
})";

/// Each pixel looks up one texture: a solid one the light map, a translucent one the atlas.
gl::Program MakeProgram(bool solid)
{
    // fmt writes a bool as `true` or `false`, which GLSL reads as it stands. The sources begin
    // with a line break, so the constant gets a line of its own.
    const std::string variant = fmt::format("const bool SOLID = {};", solid);
    return {variant + std::string(kVertexShader), variant + std::string(kFragmentShader)};
}

/// Takes the depth to the share of fog: multiply by x, then add y.
Vec2 FogSlope(const Lighting& lighting)
{
    // A range of 10 to 60 gives (0.02, -0.2), so depth 35 has a share of 0.5. The lower bound on
    // the divisor keeps an empty or reversed range from dividing by zero or turning the fog
    // around.
    return Vec2(1, -lighting.fogRange.x) / std::max(lighting.fogRange.y - lighting.fogRange.x, 0.01F);
}

} // namespace

// The order of the attributes must follow the locations in the vertex shader. The shader takes
// `albedo` as a vec3, so its fourth byte is dropped.
WorldPass::WorldPass()
    : m_solid(MakeProgram(true)),
      m_translucent(MakeProgram(false)),
      m_stream(sizeof(WorldVertex), {{3, gl::Attribute::Type::Float, offsetof(WorldVertex, position)},
                                     {4, gl::Attribute::Type::UnitByte, offsetof(WorldVertex, color)},
                                     {4, gl::Attribute::Type::UnitByte, offsetof(WorldVertex, albedo)},
                                     {2, gl::Attribute::Type::Float, offsetof(WorldVertex, uv)}})
{
}

void WorldPass::Draw(const Camera& camera)
{
    // This comes first, because the vertices, pools, view and lighting used below are all read
    // from the list.
    m_list.Collect(camera);
    if (m_list.Indices().empty()) {
        return;
    }
    m_stream.Upload(std::as_bytes(m_list.Vertices()), m_list.Indices());
    m_lightMap.Paint(m_list.Pools());

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    UseSolid(camera);
    DrawRange(DrawList::Pass::Opaque);

    glEnable(GL_BLEND);
    // Translucent faces are still tested against the opaque depth but leave none of their own, so
    // one does not cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
    Use(m_translucent, camera);
    m_list.GetAtlas().GetTexture().Bind();
    DrawRange(DrawList::Pass::Translucent);

    // Ghosts are drawn twice: first for depth alone, then for colour, so that only their nearest
    // faces blend and their own far sides stay hidden. This relies on a depth function that passes
    // equal depths. Depth writing also stays on afterwards, and glClear needs that to clear a
    // depth buffer.
    glDepthMask(GL_TRUE);
    UseSolid(camera);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawRange(DrawList::Pass::Ghost);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawRange(DrawList::Pass::Ghost);
}

void WorldPass::Use(const gl::Program& program, const Camera& camera) const
{
    const Lighting& lighting = m_list.GetLighting();
    const bool showsAir = !camera.IsOverlay() && !camera.Target();
    // In a corner of the picture x and y are both 1 or -1, so the squared distance is twice the
    // square of this. Halving first makes the fog share added there equal `vignette`: 0.3 adds
    // 0.3.
    const float cornerReach = showsAir ? std::sqrt(std::max(lighting.vignette, 0.0F) / 2) : 0;
    program.Use();
    program.Set("viewProjection", m_list.GetView().viewProjection);
    program.Set("fogColor", Rgb(lighting.fogColor));
    // A zero slope makes the share of fog 0 at every depth, so fog is switched off without another
    // shader.
    program.Set("fogSlope", showsAir && lighting.fog ? FogSlope(lighting) : Vec2());
    program.Set("cornerReach", cornerReach);
}

void WorldPass::UseSolid(const Camera& camera) const
{
    // The program has to be in use before the two uniforms that only solid surfaces need are set.
    Use(m_solid, camera);
    m_solid.Set("lightMapping", m_lightMap.Mapping());
    m_solid.Set("lightRange", LightMap::kRange);
    m_lightMap.GetTexture().Bind();
}

void WorldPass::DrawRange(DrawList::Pass pass) const
{
    if (const DrawList::IndexRange range = m_list.RangeOf(pass); range.count > 0) {
        m_stream.Draw(range.first, range.count);
    }
}

} // namespace engine
