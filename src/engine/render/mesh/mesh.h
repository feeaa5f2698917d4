#pragma once

#include "engine/render/mesh/shapes.h"

#include <cstdint>
#include <span>

namespace engine {

/// A ball around something, for telling whether a camera can see it.
struct BoundingSphere {
    Vec3 centre;
    float radius = 0;
};

/// Flat-shaded geometry with a colour at each corner: composed of shapes in content, or set at run time.
class Mesh : public Asset {
public:
    struct Corner {
        Vec3 position;
        Vec4 color;
    };

    /// A convex run of corners.
    struct Face {
        Vec3 normal;
        Vec3 centre;
        float glow = 0;
        std::uint32_t firstCorner = 0;
        std::uint16_t cornerCount = 0;
        std::uint16_t hiders = 0; ///< One bit for each of `Hiders`.
    };

    static void Describe(Type<Mesh>& type);

    void SetFacets(std::span<const Facet> facets);
    /// Three indices make a white triangle, seen from the side on which they run clockwise. Throws for a wrong index.
    void SetTriangles(std::span<const Vec3> vertices, std::span<const int> indices);

    std::span<const Face> Faces() const { return m_faces; }
    std::span<const Corner> Corners() const { return m_corners; }
    std::span<const Corner> CornersOf(const Face& face) const
    {
        return Corners().subspan(face.firstCorner, face.cornerCount);
    }
    /// The material properties that hide faces.
    const std::vector<std::string>& Hiders() const { return m_hiders; }
    const BoundingSphere& Bounds() const { return m_bounds; }
    /// The greatest distance from the Y axis.
    float OuterRadius() const { return m_outerRadius; }

    void OnLoaded() override;

private:
    std::uint16_t HiderBit(const std::string& property);
    void Measure();

    PaletteField m_palette;
    ShapeList m_shapes;

    std::vector<Face> m_faces;
    std::vector<Corner> m_corners;
    std::vector<std::string> m_hiders;
    BoundingSphere m_bounds;
    float m_outerRadius = 0;
};

} // namespace engine
