/*
 * Plays the game in a window at a fixed step. Each turn sleeps until a frame is due, takes in the
 * events, runs the frames that are due and then draws at most one picture, however many frames
 * ran.
 */
#include "app/desktop.h"

#include "app/frame_pacer.h"
#include "engine/audio/audio.h"
#include "engine/device/host.h"
#include "engine/device/screen.h"
#include "engine/device/url.h"
#include "engine/render/renderer.h"

#include <thread>

namespace app {

// Members are built in the header's order, whatever this list says: the window comes before the
// game, whose renderer needs it open, and is destroyed after it.
Desktop::Desktop(const Application::Options& options) : m_window("Torvanel"), m_game(options), m_events(m_window)
{
    ConnectDevice();
}

void Desktop::ConnectDevice()
{
    engine::Host::ReadFacts(engine::Device::CurrentFacts());
    engine::Audio::OpenDevice();
    engine::UrlOpened().Add(&engine::Host::Launch);
    engine::Haptics::Played().Add([this](engine::Haptics::Preset preset) { m_motor.Play(preset); });
}

void Desktop::Play(const std::string& firstScene)
{
    engine::Renderer& renderer = m_game.GetRenderer();
    m_game.Start(firstScene);

    FramePacer pacer(FramePacer::Clock::now());
    while (!m_game.HasQuit()) {
        std::this_thread::sleep_until(pacer.NextDue(engine::Screen::TargetFrameRate()));
        m_events.Pump();
        // Asks about quitting before each frame, so a quit drops the frames still due.
        for (int due = pacer.TakeDueFrames(FramePacer::Clock::now()); due > 0 && !m_game.HasQuit(); --due) {
            m_game.RunFrame();
        }
        // Frames go on while minimised, so that a save of several steps is not left half done.
        if (!m_events.IsPaused()) {
            engine::Contain("Drawing", [&renderer] { renderer.Draw(); });
            m_window.Present();
        }
    }
}

} // namespace app
