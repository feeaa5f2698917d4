/*
 * Opens SDL's haptic devices at the first Play, keeps the first that can rumble and sends it a
 * pulse for the preset. A search that finds none is kept as well, so later calls do not search
 * again.
 */
#include "engine/device/motor.h"

#include <SDL.h>

namespace engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(Haptics::Preset preset)
{
    return preset == Haptics::Preset::LightImpact ? Pulse{0.3F, 30} : Pulse{0.6F, 60};
}

} // namespace

struct Motor::Hardware {
    Hardware() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
    {
        // A device that opens but cannot rumble is closed again and the next one is tried.
        for (int index = 0; started && !rumbler && index < SDL_NumHaptics(); ++index) {
            rumbler.reset(SDL_HapticOpen(index));
            if (rumbler && SDL_HapticRumbleInit(rumbler.get()) != 0) {
                rumbler.reset();
            }
        }
    }

    ~Hardware()
    {
        // The device must close before its subsystem quits; left to the member's own destructor,
        // it would close after this body.
        rumbler.reset();
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    bool started;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> rumbler{nullptr, &SDL_HapticClose};
};

// Both are defined here, where Hardware is complete, since the unique_ptr must be able to delete
// it.
Motor::Motor() = default;
Motor::~Motor() = default;

void Motor::Play(Haptics::Preset preset)
{
    if (!m_hardware) {
        m_hardware = std::make_unique<Hardware>();
    }
    if (m_hardware->rumbler) {
        const Pulse pulse = PulseOf(preset);
        SDL_HapticRumblePlay(m_hardware->rumbler.get(), pulse.strength, pulse.milliseconds);
    }
}

} // namespace engine
