#pragma once

#include "engine/base/slot.h"
#include "game/combat/effects/ez_event.h"

/// Fires steps on a timer, or when the player walks into or out of its volume.
class EZEventTrigger : public engine::Component {
public:
    enum class TriggerType { time, triggerEnter, triggerExit };

    /// Carries the `triggerName` of each trigger that has one, before its steps fire.
    static inline engine::Slot<engine::Event<const std::string&>> OnEZEventTriggered;

    static void Describe(engine::Type<EZEventTrigger>& type);

    void DoAllEvents() const;

    TriggerType triggerType = TriggerType::time;
    bool repeat = false;    ///< Without it, a volume fires once and a timer never.
    float lastPlayTime = 0; ///< Game time.
    float interval = 0;     ///< Seconds.
    ProjectVQ::EZEventList animEvents;
    bool triggered = false;
    std::string triggerName;

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override { OnCrossed(TriggerType::triggerEnter, other); }
    void OnTriggerExit(engine::Collider& other) override { OnCrossed(TriggerType::triggerExit, other); }

    void OnCrossed(TriggerType crossing, const engine::Collider& other);
};

/// Fires steps whenever it is enabled.
class PlayAnimEventOnEnable : public engine::Component {
public:
    static void Describe(engine::Type<PlayAnimEventOnEnable>& type);

    ProjectVQ::EZEventList animEvents;

private:
    void OnEnable() override { DoEvents(animEvents); }
};

/// Fires steps whenever the player enters its volume.
class PlayAnimEventWithTrigger : public engine::Component {
public:
    static void Describe(engine::Type<PlayAnimEventWithTrigger>& type);

    ProjectVQ::EZEventList animEvents;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

namespace ProjectVQ {

/// Fires steps each time its node has moved on by a distance.
class EZDoEventBaseOnDistanceTraveled : public EZEvent {
public:
    static void Describe(engine::Type<EZDoEventBaseOnDistanceTraveled>& type);

    float distance = 0; ///< Metres.
    engine::Vec3 lastPosition;
    EZEventList eZEvents;

private:
    void OnUpdate() override;
};

} // namespace ProjectVQ
