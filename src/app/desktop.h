#pragma once

#include "app/application.h"
#include "engine/device/event_pump.h"
#include "engine/device/motor.h"
#include "engine/device/window.h"

#include <string>

namespace app {

/// The game as a player has it: in a window, on the real device, with sound, at the pace of the wall clock.
class Desktop {
public:
    /// Throws, in words for the player, without a display, GL or a usable data folder.
    explicit Desktop(const Application::Options& options);

    /// Opens the scene and plays until the game quits or the window is closed.
    void Play(const std::string& firstScene);

private:
    void ConnectDevice();

    engine::Window m_window;
    engine::Motor m_motor;
    Application m_game;
    engine::EventPump m_events;
};

} // namespace app
