/*
 * Keeps a vertex array with its two buffers. The constructor records the layout once, `Upload`
 * replaces the contents of both buffers, and `Draw` takes a range of the indices last uploaded.
 */
#include "engine/render/gl/vertex_stream.h"

#include <GLES3/gl3.h>

#include <bit>

namespace engine::gl {
namespace {

/// GL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset)
{
    return std::bit_cast<const void*>(offset);
}

} // namespace

VertexStream::VertexStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
{
    glBindVertexArray(m_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
    // The vertex array remembers this binding, so `Upload` and `Draw` reach the indices by binding
    // the array alone. It must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isFloat = attribute.type == Attribute::Type::Float;
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
        // buffer bound to GL_ARRAY_BUFFER at this moment is recorded with the attribute.
        glVertexAttribPointer(location++, attribute.count, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              isFloat ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(vertexSize),
                              AsPointer(attribute.offset));
    }
}

void VertexStream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    glBindVertexArray(m_array.Id());
    // Unlike the index buffer, this binding is not part of the vertex array and has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
    // Giving the buffer new storage lets the driver keep the old one for draws still under way.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void VertexStream::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    glBindVertexArray(m_array.Id());
    // The offset is in bytes: a range that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
}

} // namespace engine::gl
