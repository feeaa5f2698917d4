#include "engine/render/renderer.h"

#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/render/draw/bloom_pass.h"
#include "engine/render/draw/resolve_pass.h"
#include "engine/render/draw/world_pass.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace engine {
namespace {

using gl::RenderTarget;

constexpr int kSmoothSamples = 4;

/// Smooth edges double the cost of a picture without a GPU. This gives them up on a machine that cannot keep the pace.
class SmoothingGovernor {
public:
    int Samples() const { return m_arrears < kPatience ? kSmoothSamples : 1; }

    void NotePicture(std::chrono::steady_clock::duration took)
    {
        if (m_arrears < kPatience) {
            m_arrears = std::max(m_arrears + (took > kBudget ? 1 : -1), 0);
        }
    }

private:
    static constexpr std::chrono::milliseconds kBudget{23};
    static constexpr int kPatience = 12;

    int m_arrears = 0; ///< By how many the slow pictures have lately outnumbered the quick ones.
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

/// A framebuffer that draws into `texture`.
gl::Handle TextureFramebuffer(const Texture& texture)
{
    gl::Handle framebuffer(gl::Kind::Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
    return framebuffer;
}

/// Turns the picture over on the way, as a texture's first row is its top one.
void CopyIntoTexture(const RenderTarget& picture, const Texture& texture)
{
    const gl::Handle framebuffer = TextureFramebuffer(texture);
    const PixelPoint size = picture.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The targets that a picture of one size goes through.
class Stage {
public:
    Stage(PixelPoint size, int samples)
        : m_picture(size, samples > 1 ? RenderTarget::Depth::None : RenderTarget::Depth::Buffered)
    {
        if (samples > 1) {
            m_smooth.emplace(size, RenderTarget::Depth::Buffered, samples);
        }
    }

    const RenderTarget& Picture() const { return m_picture; }
    int Samples() const { return m_smooth ? kSmoothSamples : 1; }

    void BeginWorld(const Color& background) const
    {
        (m_smooth ? *m_smooth : m_picture).Bind();
        const Vec3 covered = Rgb(background) * background.a;
        glClearColor(covered.r, covered.g, covered.b, background.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    /// Leaves the world in the picture, its samples resolved and the bloom, if any, added.
    void EndWorld(const Bloom* bloom)
    {
        // Where shaders can read the samples, they resolve them: the bloom's last pass, or else a pass of its own.
        const bool readsSamples = m_smooth && m_smooth->Readable();
        if (bloom) {
            const RenderTarget& world = readsSamples ? *m_smooth : m_picture;
            if (m_smooth && !readsSamples) {
                m_smooth->CopyTo(m_picture.Framebuffer());
            }
            if (!m_bloom) {
                m_bloom.emplace(m_picture.Size(), world.Samples());
            }
            m_bloom->Apply(*bloom, world, m_picture);
        } else if (readsSamples) {
            Resolver().Resolve(*m_smooth, m_picture.Framebuffer(), false);
        } else if (m_smooth) {
            m_smooth->CopyTo(m_picture.Framebuffer());
        }
    }

    /// Leaves the world in `texture`, top row first.
    void EndWorldInto(const Texture& texture)
    {
        if (m_smooth && m_smooth->Readable()) {
            const gl::Handle framebuffer = TextureFramebuffer(texture);
            Resolver().Resolve(*m_smooth, framebuffer.Id(), true);
        } else {
            EndWorld(nullptr);
            CopyIntoTexture(m_picture, texture);
        }
    }

private:
    const ResolvePass& Resolver()
    {
        if (!m_resolve) {
            m_resolve.emplace(m_smooth->Samples());
        }
        return *m_resolve;
    }

    RenderTarget m_picture;
    std::optional<RenderTarget> m_smooth;
    std::optional<BloomPass> m_bloom;
    std::optional<ResolvePass> m_resolve;
};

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

        FitScreen();
        screen->BeginWorld(screenCamera ? screenCamera->Background().WithAlpha(1) : kBlack);
        if (screenCamera) {
            DrawStack(*screenCamera);
        }
        const Ref<Bloom> bloom = Bloom::Current();
        screen->EndWorld(bloom.Get());
        PaintScreen();
        return screen->Picture();
    }

    void FitScreen()
    {
        const PixelPoint size(Screen::Size());
        const bool resized = !screen || screen->Picture().Size() != size;
        if (resized) {
            smoothing = {};
        }
        if (resized || screen->Samples() != smoothing.Samples()) {
            screen.emplace(size, smoothing.Samples());
        }
    }

    void DrawIntoTexture(const Camera& camera)
    {
        const PixelPoint size = camera.Target()->Size();
        Stage& stage = textureStages.try_emplace({size.x, size.y}, size, kSmoothSamples).first->second;
        stage.BeginWorld(camera.Background());
        DrawStack(camera);
        stage.EndWorldInto(*camera.Target());
        ResetGlState();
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
    SmoothingGovernor smoothing;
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
    const auto start = std::chrono::steady_clock::now();
    m_state->Compose().CopyTo(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_state->smoothing.NotePicture(std::chrono::steady_clock::now() - start);
}

Pixels Renderer::Capture()
{
    return m_state->Compose().Read();
}

} // namespace engine
