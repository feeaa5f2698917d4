/*
 * Makes and deletes GL objects by kind, and stamps each handle with the number of the context it
 * was made in. `ForgetObjects` raises that number, after which older handles read as empty and
 * their destructors leave GL alone.
 */
#include "engine/render/gl/handle.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Starts at 1 because a default `Handle` carries 0 and so reads as empty from the start.
int currentContext = 1;

struct Calls {
    void (*make)(GLsizei, GLuint*);
    void (*free)(GLsizei, const GLuint*);
};

Calls CallsFor(Kind kind)
{
    switch (kind) {
    case Kind::Buffer:
        return {glGenBuffers, glDeleteBuffers};
    case Kind::VertexArray:
        return {glGenVertexArrays, glDeleteVertexArrays};
    case Kind::Texture:
        return {glGenTextures, glDeleteTextures};
    case Kind::Renderbuffer:
        return {glGenRenderbuffers, glDeleteRenderbuffers};
    case Kind::Framebuffer:
        return {glGenFramebuffers, glDeleteFramebuffers};
    case Kind::Program:
        break;
    }
    // The calls for programs take no count and no array, so lambdas give them the same signature
    // as the others.
    return {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
            [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }};
}

} // namespace

void ForgetObjects()
{
    ++currentContext;
}

Handle::Handle(Kind kind) : m_kind(kind), m_context(currentContext)
{
    CallsFor(kind).make(1, &m_id);
}

Handle::~Handle()
{
    if (*this) {
        CallsFor(m_kind).free(1, &m_id);
    }
}

Handle::operator bool() const
{
    return m_context == currentContext;
}

} // namespace engine::gl
