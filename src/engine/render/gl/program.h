#pragma once

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

#include <string_view>

namespace engine::gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// The sources come without the version and precision lines; `version` is the shading language's, such as 310
    /// for what OpenGL ES 3.1 adds. Throws the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, int version = 300);

    void Use() const;

    /// Each sets a uniform of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec4& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    int Locate(const char* name) const;

    Handle m_program{Kind::Program};
};

} // namespace engine::gl
