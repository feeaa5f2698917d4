/*
 * Runs a timed cycle that moves the spikes and switches their hitbox. OnUpdate waits until the
 * current state has lasted its Duration, then SwitchTo records the next state and its starting
 * time, and a tween moves the spikes. The prep state occurs once; after it the cycle is ready, on,
 * off.
 */
#include "game/dungeon/scenery/spike_trap.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kRiseSeconds = 0.5F;
constexpr float kStrikeSeconds = 0.2F;
constexpr float kSinkSeconds = 0.5F;

} // namespace

ENGINE_REGISTER(SpikeTrap);

void SpikeTrap::Describe(Type<SpikeTrap>& type)
{
    type.Field("spikes", &SpikeTrap::spikes);
    type.Field("offPos", &SpikeTrap::offPos);
    type.Field("readyPos", &SpikeTrap::readyPos);
    type.Field("onPos", &SpikeTrap::onPos);
    type.Field("prepTime", &SpikeTrap::prepTime);
    type.Field("readyTime", &SpikeTrap::readyTime);
    type.Field("offTime", &SpikeTrap::offTime);
    type.Field("onTime", &SpikeTrap::onTime);
    type.Field("hitbox", &SpikeTrap::hitbox);
}

void SpikeTrap::OnStart()
{
    currentState = State::prep;
    spikes->SetLocalPosition(offPos);
    // Without this stamp, a trap that starts late in the game would count its prep time as already
    // over.
    lastStateSwitchTime = Time::Now();
}

void SpikeTrap::OnUpdate()
{
    // With prep 1, ready 0.5, on 2 and off 3 seconds, the spikes rise at 1, strike at 1.5, sink at
    // 3.5 and rise again at 6.5. A duration of 0 ends at the next update.
    if (Time::Now() - lastStateSwitchTime < Duration()) {
        return;
    }
    switch (currentState) {
    case State::prep:
    case State::off:
        SwitchTo(State::ready);
        Tween::MoveLocal(*spikes, readyPos, kRiseSeconds).Eased(Ease::OutBack);
        hitbox->SetActive(false);
        break;
    case State::ready:
        SwitchTo(State::on);
        Tween::MoveLocal(*spikes, onPos, kStrikeSeconds).Eased(Ease::OutBack);
        // The hitbox goes on as the strike begins, not when the spikes reach the top.
        hitbox->SetActive(true);
        break;
    case State::on:
        SwitchTo(State::off);
        Tween::MoveLocal(*spikes, offPos, kSinkSeconds);
        hitbox->SetActive(false);
        break;
    }
}

float SpikeTrap::Duration() const
{
    switch (currentState) {
    case State::prep:
        return prepTime;
    case State::off:
        return offTime;
    case State::ready:
        return readyTime;
    case State::on:
        return onTime;
    }
    return 0;
}

void SpikeTrap::SwitchTo(State next)
{
    currentState = next;
    lastStateSwitchTime = Time::Now();
}

} // namespace ProjectVQ
