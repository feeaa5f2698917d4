/*
 * Decides when lists of effect steps fire: on a timer, on being enabled, when the player crosses a
 * volume, or after a distance moved. The engine's callbacks lead to DoEvents, which runs the list.
 * EZEventTrigger handles both timer and volume, with triggerType choosing which callback counts.
 */
#include "game/combat/effects/ez_event_trigger.h"

#include "engine/physics/collider.h"

using namespace engine;

namespace {

bool IsPlayer(const Collider& collider)
{
    return collider.GetNode().HasTag("Player");
}

} // namespace

ENGINE_REGISTER(EZEventTrigger);
ENGINE_REGISTER(PlayAnimEventOnEnable);
ENGINE_REGISTER(PlayAnimEventWithTrigger);

void EZEventTrigger::Describe(Type<EZEventTrigger>& type)
{
    type.Field("triggerType", &EZEventTrigger::triggerType);
    type.Field("repeat", &EZEventTrigger::repeat);
    type.Field("lastPlayTime", &EZEventTrigger::lastPlayTime);
    type.Field("interval", &EZEventTrigger::interval);
    type.Field("animEvents", &EZEventTrigger::animEvents);
    type.Field("triggerName", &EZEventTrigger::triggerName);
    type.Action("DoAllEvents", &EZEventTrigger::DoAllEvents);
}

void EZEventTrigger::DoAllEvents() const
{
    // Listeners hear the name before the steps run, and an unnamed trigger raises nothing.
    if (!triggerName.empty()) {
        OnEZEventTriggered->Raise(triggerName);
    }
    DoEvents(animEvents);
}

void EZEventTrigger::OnUpdate()
{
    const auto now = static_cast<float>(Time::Now());
    if (triggerType == TriggerType::time && repeat && now > lastPlayTime + interval) {
        // The next wait counts from this update, not from the ideal moment: with an interval of 5,
        // a firing at 5.02 puts the next one after 10.02.
        lastPlayTime = now;
        DoAllEvents();
    }
}

void EZEventTrigger::OnCrossed(TriggerType crossing, const Collider& other)
{
    // The order of the tests matters. The exchange comes last, so an enemy's crossing or one in
    // the other direction does not use up the single firing.
    if (crossing == triggerType && IsPlayer(other) && (repeat || !std::exchange(triggered, true))) {
        DoAllEvents();
    }
}

void PlayAnimEventOnEnable::Describe(Type<PlayAnimEventOnEnable>& type)
{
    type.Field("animEvents", &PlayAnimEventOnEnable::animEvents);
}

void PlayAnimEventWithTrigger::Describe(Type<PlayAnimEventWithTrigger>& type)
{
    type.Field("animEvents", &PlayAnimEventWithTrigger::animEvents);
}

void PlayAnimEventWithTrigger::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other)) {
        DoEvents(animEvents);
    }
}

namespace ProjectVQ {

ENGINE_REGISTER(EZDoEventBaseOnDistanceTraveled);

void EZDoEventBaseOnDistanceTraveled::Describe(Type<EZDoEventBaseOnDistanceTraveled>& type)
{
    type.Extends<EZEvent>();
    type.Field("distance", &EZDoEventBaseOnDistanceTraveled::distance);
    type.Field("lastPosition", &EZDoEventBaseOnDistanceTraveled::lastPosition);
    type.Field("eZEvents", &EZDoEventBaseOnDistanceTraveled::eZEvents);
}

void EZDoEventBaseOnDistanceTraveled::OnUpdate()
{
    // This is the straight line from the last firing, not the path walked. One update fires at
    // most once: with a distance of 2, a jump of 7 fires once and measuring restarts from the
    // landing point.
    if (const Vec3 position = GetNode().Position(); Distance(lastPosition, position) > distance) {
        lastPosition = position;
        DoEvents(eZEvents);
    }
}

} // namespace ProjectVQ
