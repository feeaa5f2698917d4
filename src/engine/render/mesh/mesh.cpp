/*
 * Turns facets, whether built from a mesh's shapes or handed over at run time, into flat arrays of
 * faces and corners. Both ways end in SetFacets, which replaces what was there, gives each hiding
 * property a bit and has Measure renew the bounds.
 */
#include "engine/render/mesh/mesh.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

ENGINE_REGISTER(Mesh);

void Mesh::Describe(Type<Mesh>& type)
{
    type.Field("palette", &Mesh::m_palette);
    type.Field("shapes", &Mesh::m_shapes);
}

void Mesh::OnLoaded()
{
    SetFacets(std::exchange(m_shapes, {}).Build(m_palette.colors));
}

void Mesh::SetFacets(std::span<const Facet> facets)
{
    m_faces.clear();
    m_corners.clear();
    m_hiders.clear();
    for (const Facet& facet : facets) {
        const Vec3 area = AreaVector(facet.corners);
        // A facet without area has no direction, and normalizing it would divide by zero.
        if (glm::length(area) == 0) {
            continue;
        }
        // `firstCorner` is the count before this facet's corners are added, so the face has to be
        // pushed first.
        m_faces.push_back({glm::normalize(area), Centre(facet.corners), facet.glow,
                           static_cast<std::uint32_t>(m_corners.size()),
                           static_cast<std::uint16_t>(facet.corners.size()), HiderBit(facet.hiddenBy)});
        for (std::size_t i = 0; i < facet.corners.size(); ++i) {
            const Color& color = facet.colors[i];
            m_corners.push_back({facet.corners[i], {color.r, color.g, color.b, color.a}});
        }
    }
    Measure();
}

void Mesh::SetTriangles(std::span<const Vec3> vertices, std::span<const int> indices)
{
    std::vector<Facet> facets;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        facets.push_back(
            {{At(vertices, indices[i]), At(vertices, At(indices, i + 1)), At(vertices, At(indices, i + 2))},
             {kWhite, kWhite, kWhite}});
    }
    SetFacets(facets);
}

std::uint16_t Mesh::HiderBit(const std::string& property)
{
    if (property.empty()) {
        return 0;
    }
    // A property not yet listed gets the index past the end: the third new one gets 2, and so the
    // bit 4. Sixteen fit, and a seventeenth throws.
    const auto index = std::ranges::find(m_hiders, property) - m_hiders.begin();
    if (index == std::numeric_limits<std::uint16_t>::digits) {
        throw Error("a mesh takes {} different 'hiddenBy' at most", index);
    }
    if (index == std::ssize(m_hiders)) {
        m_hiders.push_back(property);
    }
    return static_cast<std::uint16_t>(1U << index);
}

void Mesh::Measure()
{
    Vec3 low = m_corners.empty() ? Vec3() : m_corners.front().position;
    Vec3 high = low;
    m_outerRadius = 0;
    for (const Corner& corner : m_corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
        m_outerRadius = std::max(m_outerRadius, Length(Flat(corner.position)));
    }
    // The ball goes around the box of extremes, so it holds every corner without being the
    // tightest: a cube of side 2 gets a radius of 1.73.
    m_bounds = {(low + high) / 2.0F, Distance(low, high) / 2};
}

} // namespace engine
