#pragma once

#include <utility>

namespace engine::gl {

/// Declares that the context changes: every object made so far reads as empty from now on and is never deleted, so
/// whatever holds one may outlive its context. The `Renderer` calls it when it begins and ends.
void ForgetObjects();

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one GL object.
class Handle {
public:
    Handle() = default;
    /// Needs a current context.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { Swap(other); }
    Handle& operator=(Handle&& other) noexcept
    {
        Swap(other);
        return *this;
    }
    ~Handle();

    explicit operator bool() const;
    unsigned Id() const { return m_id; }

private:
    void Swap(Handle& other) noexcept
    {
        std::swap(m_kind, other.m_kind);
        std::swap(m_id, other.m_id);
        std::swap(m_context, other.m_context);
    }

    Kind m_kind = Kind::Buffer;
    unsigned m_id = 0;
    int m_context = 0;
};

} // namespace engine::gl
