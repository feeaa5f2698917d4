/*
 * Passes each preset on to the listeners of Played while vibration is enabled. One played while it
 * is off is dropped and not made up for later.
 */
#include "engine/device/haptics.h"

#include "engine/base/slot.h"

namespace engine::Haptics {
namespace {

struct State {
    Event<Preset> played;
    bool enabled = true;
};

Slot<State> state;

} // namespace

void Play(Preset preset)
{
    if (state->enabled) {
        state->played.Raise(preset);
    }
}

void SetEnabled(bool enabled)
{
    state->enabled = enabled;
}

bool IsEnabled()
{
    return state->enabled;
}

Event<Preset>& Played()
{
    return state->played;
}

} // namespace engine::Haptics
