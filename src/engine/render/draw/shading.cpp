/*
 * Lights meshes on the CPU, face by face, and appends them as coloured triangles in world space.
 * For each mesh a short-lived shader object works out what its faces share, then skips those that
 * are hidden or turned away. The rest get flat light, recolouring and the effects of dissolving,
 * and leave as premultiplied vertices. A second colour per vertex says how strongly pools of light
 * may add to it. The packing, noise and fan helpers also serve callers outside.
 */
#include "engine/render/draw/shading.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

/// The key light reaches this far around the side, so that faces in the shade still differ.
constexpr float kLightWrap = 0.25F;
/// Pools of light add this much less to what is bright already, which would otherwise burn out to white.
constexpr float kPoolRestraint = 0.7F;
// Even the strongest tint leaves a fifth of the painted colour.
constexpr float kTintStrength = 0.8F;
/// The share of a dissolve that each face takes to glow, rise and shrink away.
constexpr float kCrumbleSpan = 0.45F;
constexpr float kCrumbleRise = 0.7F;

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Values outside 0 to 1 are clamped, as a
// cast out of range would be undefined.
PackedColor Pack(const Vec3& color, float alpha)
{
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(alpha)};
}

// The weights add up to 1, so a grey keeps its own value.
float Brightness(const Vec3& color)
{
    return glm::dot(color, Vec3(0.3F, 0.59F, 0.11F));
}

/// 0 for black, white and every grey between, which therefore all mean "no tint".
float Colorfulness(const Color& color)
{
    return Clamp01(2 * (std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b})));
}

// Bit i is set while the material's value named by the mesh's hider i is above 0. The faces' masks
// count in the same order, and 16 hiders fit.
std::uint16_t HiddenBits(const Mesh& mesh, const Material& material)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < mesh.Hiders().size(); ++i) {
        bits |= material.GetFloat(mesh.Hiders()[i]) > 0 ? 1U << i : 0;
    }
    return static_cast<std::uint16_t>(bits);
}

// Keeps references to the instance, its surface and the lighting, so it must not outlive the call
// that made it.
class MeshShader {
public:
    MeshShader(const MeshInstance& instance, const View& view, const Lighting& lighting, const Vec2& whiteUv)
        : m_instance(instance),
          m_surface(instance.material->GetSurface()),
          m_lighting(lighting),
          m_whiteUv(whiteUv),
          m_color(m_surface.color * instance.color),
          m_tintShare(Colorfulness(m_surface.tint) * kTintStrength),
          m_towardKey(lighting.keyAngles * -kForward),
          m_towardEye(view.TowardEye(instance.pose[3]))
    {
        const Mat4 inverse = glm::affineInverse(instance.pose);
        // The inverse transpose keeps normals at right angles to their faces when the scale is
        // uneven.
        m_normalMatrix = glm::transpose(glm::mat3(inverse));
        m_localEye = inverse * view.Eye();
    }

    /// Judged in the mesh's own space, where a mirroring scale makes no difference.
    bool LooksAtEye(const Mesh::Face& face) const
    {
        // With a w of 1 the eye is a point and the face's centre is subtracted; with 0 it is a
        // direction, the same for every face.
        return glm::dot(face.normal, Vec3(m_localEye) - face.centre * m_localEye.w) > 0;
    }

    void Append(const Mesh::Face& face, Geometry& out) const
    {
        const float crumbled = Crumbled(face);
        if (crumbled >= 1) {
            return;
        }
        const Vec3 normal = glm::normalize(m_normalMatrix * face.normal);
        // A glow of 1 or more, or an unlit surface, ignores the scene's light. An unlit face
        // without glow then shows its plain colour, as its own light is white.
        const float unlit = m_surface.lit ? std::min(face.glow, 1.0F) : 1;
        const Vec3 ownLight = face.glow > 0 ? Rgb(m_surface.accent) * std::max(face.glow, 1.0F) : Vec3(1);
        const Vec3 light = glm::mix(LightOn(normal), ownLight, unlit);
        // Taken toward the eye from the mesh's origin, so the rim light varies with the normal
        // alone. It grows from 0.1 facing the eye to 1.1 edge-on.
        const float grazing = 1 - std::abs(glm::dot(normal, m_towardEye));
        Vec3 added = Rgb(m_surface.emission) + Rgb(m_surface.rim) * (0.1F + grazing * grazing);
        if (crumbled > 0) {
            // The glow is full once a third of the face's crumbling is done.
            added += Rgb(m_instance.material->GetColor("_GlowColor")) * std::min(crumbled * 3, 1.0F);
        }
        // Faces turned up take all of a pool's light, upright ones 0.8 and those facing down 0.6.
        // Fully glowing faces take none.
        const float poolShare = (1 - unlit) * (0.8F + 0.2F * normal.y);

        const std::size_t first = out.vertices.size();
        for (const Mesh::Corner& corner : m_instance.mesh->CornersOf(face)) {
            const Vec3 albedo = Recolored(corner.color);
            const float alpha = std::min(corner.color.a * m_color.a, 1.0F);
            // An opaque surface ignores the painted alpha and fades only with the colour of the
            // whole object.
            const float weight = m_surface.blend == Blend::Opaque ? std::min(m_color.a, 1.0F) : alpha;
            const Vec3 lit = glm::min(albedo * light + added, 1.0F);
            // A white vertex leaves pools 0.3 of their strength, a mid grey 0.65.
            const float headroom = 1 - kPoolRestraint * std::max({lit.r, lit.g, lit.b});
            out.vertices.push_back({Place(corner.position, face, crumbled),
                                    Pack(lit * weight, m_surface.blend == Blend::Additive ? 0 : weight),
                                    Pack(albedo * (weight * poolShare * headroom), 0), m_whiteUv});
        }
        // Needs this face's corners to be the last vertices in the list.
        out.CloseFan(first);
    }

private:
    Vec3 LightOn(const Vec3& normal) const
    {
        // Full light faces the key, a face side-on still gets 0.25 / 1.25 = 0.2, and it ends at a
        // cosine of -0.25.
        const float facing = std::max(glm::dot(normal, m_towardKey) + kLightWrap, 0.0F) / (1 + kLightWrap);
        return glm::mix(Rgb(m_lighting.ground), Rgb(m_lighting.sky), normal.y / 2 + 0.5F) +
               Rgb(m_lighting.key) * facing;
    }

    Vec3 Recolored(const Vec3& painted) const
    {
        const Vec3 color = painted * Rgb(m_color);
        if (m_tintShare == 0 && m_surface.saturation == 1) {
            return color;
        }
        const float brightness = Brightness(color);
        const Vec3 saturated = glm::mix(Vec3(brightness), color, m_surface.saturation);
        // The tint keeps the painted shading: a brightness of 0.5 gives the tint itself, black
        // gives half of it.
        return glm::mix(saturated, Rgb(m_surface.tint) * (0.5F + brightness), m_tintShare);
    }

    float Crumbled(const Mesh::Face& face) const
    {
        if (m_surface.dissolved <= 0) {
            return 0;
        }
        // Noise spreads the starts from 0 to 0.55, so the last faces still finish by 1. At 0.5
        // dissolved, a face with noise 0.5 starts at 0.275 and is half crumbled.
        const float start = Noise(face.centre) * (1 - kCrumbleSpan);
        // The explicit 1 makes sure that rounding leaves no sliver of a face at the end.
        return m_surface.dissolved >= 1 ? 1 : Clamp01((m_surface.dissolved - start) / kCrumbleSpan);
    }

    Vec3 Place(Vec3 corner, const Mesh::Face& face, float crumbled) const
    {
        if (face.glow > 0 && m_surface.edgeWidth < 1) {
            // Glowing faces are squeezed toward the outer radius at their own height; at a width
            // of 0 they lie wholly on it.
            const Vec3 onRim = Normalized(Flat(corner)) * m_instance.mesh->OuterRadius() + kUp * corner.y;
            corner = glm::mix(onRim, corner, m_surface.edgeWidth);
        }
        if (crumbled > 0) {
            // The face shrinks to its centre in mesh space but rises in world space, so a tilted
            // object still crumbles upward.
            return Vec3(m_instance.pose * Vec4(glm::mix(corner, face.centre, crumbled), 1)) +
                   kUp * (crumbled * crumbled * kCrumbleRise);
        }
        return m_instance.pose * Vec4(corner, 1);
    }

    const MeshInstance& m_instance;
    const Surface& m_surface;
    const Lighting& m_lighting;
    Vec2 m_whiteUv;
    Color m_color;
    float m_tintShare;
    Vec3 m_towardKey;
    Vec3 m_towardEye;
    glm::mat3 m_normalMatrix;
    Vec4 m_localEye;
};

} // namespace

// Makes triangles from `first` to the end of the vertices: four corners give 0, 1, 2 and 0, 2, 3.
// The corners must go around a convex outline, and fewer than three add nothing.
void Geometry::CloseFan(std::size_t first)
{
    const auto hub = static_cast<std::uint32_t>(first);
    for (std::uint32_t corner = hub + 2; corner < vertices.size(); ++corner) {
        indices.push_back(hub);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
}

PackedColor Premultiplied(const Color& color, bool additive)
{
    return Pack(Rgb(color) * color.a, additive ? 0 : color.a);
}

float Noise(const Vec3& place)
{
    // Places are rounded to a 64th of a unit, so those that round alike share a value. Negative
    // cells wrap to unsigned, where overflow is well defined.
    const glm::uvec3 cell(glm::ivec3(RoundToInt(place.x * 64), RoundToInt(place.y * 64), RoundToInt(place.z * 64)));
    std::uint32_t hash = cell.x * 0x8DA6B343U + cell.y * 0xD8163841U + cell.z * 0xCB1AB31FU;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    // The top 16 bits over 65536 give 0 up to just below 1.
    return static_cast<float>(hash >> 16) / 65536;
}

void ShadeMesh(const MeshInstance& instance, const View& view, const Lighting& lighting, const Vec2& whiteUv,
               Geometry& out)
{
    // Turns away a scale of zero as well as infinite or undefined poses, which have no usable
    // inverse. A mirrored pose has a negative determinant and passes.
    if (!std::isnormal(glm::determinant(glm::mat3(instance.pose)))) {
        return;
    }
    const MeshShader shader(instance, view, lighting, whiteUv);
    const std::uint16_t hidden = HiddenBits(*instance.mesh, *instance.material);
    for (const Mesh::Face& face : instance.mesh->Faces()) {
        // One active hider is enough to drop a face, even if it has others.
        if ((face.hiders & hidden) == 0 && shader.LooksAtEye(face)) {
            shader.Append(face, out);
        }
    }
}

} // namespace engine
