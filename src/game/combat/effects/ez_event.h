#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

class EZEvent;

/// What a skill, a hit or a prop does at one of its moments.
using EZEventList = std::vector<engine::Ref<EZEvent>>;

/// Fires the steps in order, passing over those that are gone.
void DoEvents(const EZEventList& steps);

/// One reusable effect step. Steps are put together in content, and work on inactive nodes too. On its own it is a
/// pause: it fires `nextEvents` after `nextEventTime`, as do the kinds that call its `DoEvent`.
class EZEvent : public engine::Component {
public:
    static void Describe(engine::Type<EZEvent>& type);

    virtual void DoEvent();
    /// Only a step that lasts has something to stop.
    virtual void StopEvent() {}

    void DoNextEvents() const { DoEvents(nextEvents); }

    EZEventList nextEvents;
    float nextEventTime = 0.01F; ///< Seconds of game time.

protected:
    /// Those of `targets` that still exist, or the step's own node when content named none.
    std::vector<engine::Ref<engine::Node>> TargetsOrSelf(std::vector<engine::Ref<engine::Node>> targets) const;
};

/// The steps that an animation can fire, by their place in the list or their node's name. It sits beside the animator.
class EZEventManager : public engine::Component {
public:
    static void Describe(engine::Type<EZEventManager>& type);

    void DoEvent(int id) const;
    /// Every step of that name.
    void DoEvent(std::string_view name) const;

    EZEventList events;

private:
    void DoEventAsWritten(std::string_view idOrName) const;
};

} // namespace ProjectVQ

/// A step that fires once an animation has played to a point.
struct EZEventContainer {
    static void Describe(engine::Type<EZEventContainer>& type);

    void DoAllEvents() const { eZEvent->DoEvent(); }

    float normalizedTime = 0;
    bool triggered = false; ///< In the current playing.
    engine::Ref<ProjectVQ::EZEvent> eZEvent;
};
