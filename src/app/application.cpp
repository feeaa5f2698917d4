#include "app/application.h"

#include "engine/assets/content.h"
#include "engine/base/date.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/paint/canvas_painter.h"
#include "services/local/local_services.h"

namespace app {

Application::Application(const Options& options) : m_runtime({.seed = options.seed})
{
    engine::Content::Mount(engine::Content::ShippedFolder());
    engine::Device::CurrentFacts().dataFolder = std::filesystem::absolute(options.dataFolder);
    if (options.testTime) {
        engine::WallClock::Set(*options.testTime);
        engine::WallClock::SetZone(0);
    }
    services::LocalServices::Install({.dataFolder = options.dataFolder,
                                      .servicesFile = options.servicesFile,
                                      .lockstep = options.testTime.has_value()});
}

Application::~Application() = default;

engine::Renderer& Application::GetRenderer()
{
    if (!m_renderer) {
        m_renderer = std::make_unique<engine::Renderer>();
        m_renderer->SetPainter(std::make_unique<engine::CanvasPainter>());
    }
    return *m_renderer;
}

} // namespace app
