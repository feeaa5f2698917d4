#include "engine/render/renderer.h"

#include "engine/base/text.h"
#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/render/draw/bloom_pass.h"
#include "engine/render/draw/world_pass.h"

#include <GLES3/gl3.h>

#include <bit>
#include <thread>

namespace engine {
namespace {

using gl::RenderTarget;

constexpr int kSmoothSamples = 4;
/// Without a GPU, edges are smoothed only in pictures of up to this many pixels for each core.
constexpr int kSmoothPixelsPerCore = 120'000;

int SamplesFor(PixelPoint size)
{
    const auto* driver = std::bit_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = driver && (Contains(driver, "llvmpipe") || Contains(driver, "softpipe"));
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return isSoftware && size.x * size.y > cores * kSmoothPixelsPerCore ? 1 : kSmoothSamples;
}

/// The targets that a picture of one size goes through.
class Stage {
public:
    explicit Stage(PixelPoint size, int samples)
        : m_picture(size, samples > 1 ? RenderTarget::Depth::None : RenderTarget::Depth::Buffered)
    {
        if (samples > 1) {
            m_smooth.emplace(size, RenderTarget::Depth::Buffered, samples);
        }
    }

    const RenderTarget& Picture() const { return m_picture; }

    void BeginWorld(const Color& background) const
    {
        (m_smooth ? *m_smooth : m_picture).Bind();
        const Vec3 covered = Rgb(background) * background.a;
        glClearColor(covered.r, covered.g, covered.b, background.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void EndWorld() const
    {
        if (m_smooth) {
            m_smooth->CopyTo(m_picture.Framebuffer());
        }
    }

    void ApplyBloom(const Bloom& bloom)
    {
        if (!m_bloom) {
            m_bloom.emplace(m_picture.Size());
        }
        m_bloom->Apply(bloom, m_picture);
    }

private:
    RenderTarget m_picture;
    std::optional<RenderTarget> m_smooth;
    std::optional<BloomPass> m_bloom;
};

/// What a painter is promised, and what is put back after it.
void ResetGlState()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
}

/// Turns the picture over on the way, as a texture's first row is its top one.
void CopyIntoTexture(const RenderTarget& picture, const Texture& texture)
{
    const gl::Handle framebuffer(gl::Kind::Framebuffer);
    const PixelPoint size = picture.Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

struct Renderer::State {
    const RenderTarget& Compose()
    {
        ResetGlState();
        Ref<Camera> screenCamera; // Each covers the whole screen, so only the last would show.
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->Target()) {
                DrawIntoTexture(*camera);
            } else if (!camera->IsOverlay()) {
                screenCamera = camera;
            }
        }

        const PixelPoint size(Screen::Size());
        if (!screen || screen->Picture().Size() != size) {
            screen.emplace(size, SamplesFor(size));
        }
        screen->BeginWorld(screenCamera ? screenCamera->Background().WithAlpha(1) : kBlack);
        if (screenCamera) {
            DrawStack(*screenCamera);
        }
        screen->EndWorld();
        if (const Ref<Bloom> bloom = Bloom::Current()) {
            screen->ApplyBloom(*bloom);
        }
        PaintScreen();
        return screen->Picture();
    }

    void DrawIntoTexture(const Camera& camera)
    {
        const PixelPoint size = camera.Target()->Size();
        const Stage& stage = textureStages.try_emplace({size.x, size.y}, size, SamplesFor(size)).first->second;
        stage.BeginWorld(camera.Background());
        DrawStack(camera);
        stage.EndWorld();
        CopyIntoTexture(stage.Picture(), *camera.Target());
    }

    void DrawStack(const Camera& base)
    {
        DrawCamera(base);
        for (const Ref<Camera>& overlay : base.Overlays()) {
            if (overlay && overlay->IsActiveAndEnabled()) {
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                DrawCamera(*overlay);
            }
        }
    }

    void DrawCamera(const Camera& camera)
    {
        world.Draw(camera);
        ResetGlState();
        if (painter) {
            painter->PaintWorld(camera);
            ResetGlState();
        }
    }

    void PaintScreen() const
    {
        if (painter) {
            screen->Picture().Bind();
            ResetGlState();
            glDisable(GL_DEPTH_TEST);
            painter->PaintScreen(screen->Picture().Size());
            ResetGlState();
        }
    }

    WorldPass world;
    std::optional<Stage> screen;
    std::map<std::pair<int, int>, Stage> textureStages; ///< By size.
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Pixels Renderer::Capture()
{
    return m_state->Compose().Read();
}

} // namespace engine
