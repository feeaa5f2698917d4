#pragma once

#include "engine/render/draw/atlas.h"
#include "engine/render/draw/shading.h"

namespace engine {

/// A parallelogram by its middle and its two whole sides.
struct Quad {
    Vec3 centre;
    Vec3 across;
    Vec3 upward;
};

/// One cross-section of a strip.
struct Rung {
    Vec3 centre;
    Vec3 width;
    PackedColor color;
    float share = 0; ///< How far along the picture it lies.
};

struct LightPool {
    Vec3 centre;
    float radius = 0;
    Vec3 color;
};

/// All that one camera sees, as three runs of triangles, each sorted for one draw call.
class DrawList {
public:
    /// In the order of drawing. A solid mesh that is fading is a ghost: only its nearest surface shows.
    enum class Pass { Opaque, Translucent, Ghost };

    struct IndexRange {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Asks every visual on the camera's layers. Needs no GL.
    void Collect(const Camera& camera);

    const View& GetView() const { return *m_view; }
    const Lighting& GetLighting() const { return m_lighting; }
    WorldAtlas& GetAtlas() { return m_atlas; }

    // For the visuals

    void AddMesh(const Mesh& mesh, const Mat4& pose, const Material& material, const Color& color, int order);
    void AddPool(const LightPool& pool) { m_pools.push_back(pool); }
    /// The quads and strips that follow are sorted as one thing at `place`. What lies on the ground goes under the rest
    /// of its order.
    void BeginTranslucent(const Vec3& place, int order, bool onGround = false);
    void AddQuad(const Quad& quad, const Patch& patch, PackedColor color);
    void AddStrip(std::span<const Rung> rungs, const Patch& patch);

    // The result

    std::span<const WorldVertex> Vertices() const { return m_geometry.vertices; }
    std::span<const std::uint32_t> Indices() const { return m_sortedIndices; }
    IndexRange RangeOf(Pass pass) const { return m_ranges[static_cast<std::size_t>(pass)]; }
    std::span<const LightPool> Pools() const { return m_pools; }

private:
    struct Item {
        Pass pass;
        int order;
        bool inAir;
        float distanceKey;
        std::size_t firstIndex;
        std::size_t endIndex = 0;
    };

    void BeginItem(Pass pass, const Vec3& place, int order, bool onGround);
    void Sort();

    WorldAtlas m_atlas;
    std::optional<View> m_view;
    Lighting m_lighting;
    Geometry m_geometry;
    std::vector<Item> m_items;
    std::vector<LightPool> m_pools;
    std::vector<std::uint32_t> m_sortedIndices;
    std::array<IndexRange, 3> m_ranges;
};

} // namespace engine
