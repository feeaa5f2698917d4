/*
 * Compiles two shaders into one program and sets its uniforms by name. A failure to compile or
 * link ends the constructor with an `Error` that holds the driver's log.
 */
#include "engine/render/gl/program.h"

#include "engine/base/error.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source, int version)
{
    // GLSL ES wants the version before any other code, and its fragment shaders have no default
    // precision for floats.
    const std::string text = fmt::format("#version {} es\nprecision highp float;\n{}", version, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The id can still be queried after glDeleteShader, because a shader that is attached is only
    // marked for deletion.
    if (compiled == GL_FALSE) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        // `m_program` is already complete when the constructor throws, so its destructor deletes
        // the program and, with it, the attached shader. A log longer than the array is cut short
        // by GL and still ends in a zero.
        throw Error("a shader does not compile: {}", log.data());
    }
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, int version)
{
    Attach(m_program.Id(), GL_VERTEX_SHADER, vertexSource, version);
    Attach(m_program.Id(), GL_FRAGMENT_SHADER, fragmentSource, version);
    glLinkProgram(m_program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(m_program.Id(), log.size(), nullptr, log.data());
        throw Error("a shader does not link: {}", log.data());
    }
}

void Program::Use() const
{
    // `Set` writes to whichever program is current, so this must come before it.
    glUseProgram(m_program.Id());
}

int Program::Locate(const char* name) const
{
    // Gives -1 for a name that the program does not have or that the compiler dropped as unused.
    // glUniform calls ignore -1, so a misspelt name passes silently.
    return glGetUniformLocation(m_program.Id(), name);
}

void Program::Set(const char* name, int value) const
{
    // Samplers are set with this overload too, as the number of a texture unit.
    glUniform1i(Locate(name), value);
}

void Program::Set(const char* name, float value) const
{
    glUniform1f(Locate(name), value);
}

void Program::Set(const char* name, const Vec2& value) const
{
    glUniform2fv(Locate(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec3& value) const
{
    glUniform3fv(Locate(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec4& value) const
{
    glUniform4fv(Locate(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Mat4& value) const
{
    // GLM stores matrices by column, as GL expects, so no transpose is asked for.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace engine::gl
