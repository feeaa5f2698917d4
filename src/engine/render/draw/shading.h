#pragma once

#include "engine/render/draw/view.h"
#include "engine/render/lighting.h"

#include <glm/gtc/type_precision.hpp>

namespace engine {

using PackedColor = glm::u8vec4;

/// A corner as GL gets it: in the world and already lit.
struct WorldVertex {
    Vec3 position;
    PackedColor color;  ///< Multiplied by its opacity.
    PackedColor albedo; ///< What the pools of light shine on.
    Vec2 uv;            ///< In the atlas.
};

struct Geometry {
    /// Makes triangles of the vertices from `first` on, which form a convex polygon.
    void CloseFan(std::size_t first);

    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
};

inline Vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

/// An additive colour is one that covers nothing, so both kinds blend in the same draw call.
PackedColor Premultiplied(const Color& color, bool additive);

/// From 0 to 1, and always the same for one place.
float Noise(const Vec3& place);

/// One showing of a mesh.
struct MeshInstance {
    const Mesh* mesh;
    const Material* material;
    Mat4 pose;
    Color color; ///< Multiplies the material's.
};

/// Appends the faces that look toward the eye, posed and lit. Doing this here rather than in a shader lets any number
/// of moving parts and materials share a draw call, and halves the vertices that a software GL has to work through.
void ShadeMesh(const MeshInstance& instance, const View& view, const Lighting& lighting, const Vec2& whiteUv,
               Geometry& out);

} // namespace engine
