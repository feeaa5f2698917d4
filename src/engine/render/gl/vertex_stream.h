#pragma once

#include "engine/render/gl/handle.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine::gl {

/// One input of a vertex shader. Their order gives their `layout(location = n)`.
struct Attribute {
    enum class Type { Float, UnitByte };

    int count;
    Type type;
    std::size_t offset;
};

/// Triangles that are sent anew for each picture.
class VertexStream {
public:
    VertexStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Takes `std::as_bytes` of the vertices, and three indices for each triangle.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Handle m_array{Kind::VertexArray};
    Handle m_vertices{Kind::Buffer};
    Handle m_indices{Kind::Buffer};
};

} // namespace engine::gl
