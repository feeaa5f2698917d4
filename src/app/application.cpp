#include "app/application.h"

#include "engine/assets/content.h"
#include "engine/base/date.h"
#include "engine/device/device.h"
#include "engine/locale/locale.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/paint/canvas_painter.h"
#include "services/local/local_services.h"
#include "services/preferences.h"

#include <malloc.h>

namespace app {
namespace {

constexpr std::string_view kLanguageKey = "Language";
/// Blocks from this size up have pages of their own.
constexpr int kOwnPagesFrom = 128 * 1024;

/// Gives a large block's pages back to the system as soon as it is freed. The C library would otherwise raise that bar
/// to the size of each large block freed, so that pictures, meshes and textures made later stayed in its heap after
/// they were gone, and the memory that a start had needed stayed held.
void ReturnLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

/// The game speaks the language that the player last chose, or else the system's if it can.
void RememberLanguage()
{
    engine::Locale::SetLanguage(services::Preferences().GetText(kLanguageKey, engine::Device::SystemLanguage()));
    engine::Locale::Changed().Add([] {
        services::Preferences().SetText(kLanguageKey, engine::Locale::Current().code);
        services::Preferences().Save();
    });
}

} // namespace

Application::Application(const Options& options) : m_runtime({.seed = options.seed})
{
    ReturnLargeBlocks();
    engine::Content::Mount(engine::Content::ShippedFolder());
    engine::Device::CurrentFacts().dataFolder = std::filesystem::absolute(options.dataFolder);
    engine::DebugShapes::SetOn(options.showDebugShapes);
    if (options.testTime) {
        engine::WallClock::Set(*options.testTime);
        engine::WallClock::SetZone(0);
    }
    services::LocalServices::Install({.dataFolder = options.dataFolder,
                                      .servicesFile = options.servicesFile,
                                      .lockstep = options.testTime.has_value()});
}

Application::~Application() = default;

void Application::Start(const std::string& firstScene)
{
    RememberLanguage();
    engine::Scenes::Open(firstScene);
}

engine::Renderer& Application::GetRenderer()
{
    if (!m_renderer) {
        m_renderer = std::make_unique<engine::Renderer>();
        m_renderer->SetPainter(std::make_unique<engine::CanvasPainter>());
    }
    return *m_renderer;
}

} // namespace app
