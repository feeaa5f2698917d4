#include "engine/render/renderer.h"

#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void PrepareForPainter()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

} // namespace

struct Renderer::State {
    const gl::RenderTarget& Compose()
    {
        const PixelPoint size(Screen::Size());
        if (!picture || picture->Size() != size) {
            picture.emplace(size, gl::RenderTarget::Depth::Buffered);
        }
        picture->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (painter) {
            for (const Ref<Camera>& camera : Camera::All()) {
                PrepareForPainter();
                painter->PaintWorld(*camera);
            }
            PrepareForPainter();
            painter->PaintScreen(size);
        }
        glDisable(GL_SCISSOR_TEST);
        return *picture;
    }

    std::optional<gl::RenderTarget> picture;
    std::unique_ptr<Painter> painter;
};

Renderer::Renderer()
{
    gl::ForgetObjects();
    m_state = std::make_unique<State>();
}

Renderer::~Renderer()
{
    m_state.reset();
    gl::ForgetObjects();
}

void Renderer::SetPainter(std::unique_ptr<Painter> painter)
{
    m_state->painter = std::move(painter);
}

void Renderer::Draw()
{
    m_state->Compose().CopyTo(0);
}

Pixels Renderer::Capture()
{
    return m_state->Compose().Read();
}

} // namespace engine
