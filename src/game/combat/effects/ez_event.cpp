/*
 * Runs chains of effect steps. A step that reaches the base DoEvent schedules its nextEvents, and
 * each of those may schedule its own, so a chain advances by delays. EZEventManager is the way in
 * by list index or node name.
 */
#include "game/combat/effects/ez_event.h"

#include "engine/base/text.h"

namespace ProjectVQ {

ENGINE_REGISTER(EZEvent);
ENGINE_REGISTER(EZEventManager);

void DoEvents(const EZEventList& steps)
{
    for (const engine::Ref<EZEvent>& step : steps) {
        if (step) {
            step->DoEvent();
        }
    }
}

void EZEvent::Describe(engine::Type<EZEvent>& type)
{
    type.Field("nextEvents", &EZEvent::nextEvents);
    type.Field("nextEventTime", &EZEvent::nextEventTime);
    type.Action("DoEvent", &EZEvent::DoEvent);
    type.Action("StopEvent", &EZEvent::StopEvent);
}

void EZEvent::DoEvent()
{
    if (!nextEvents.empty()) {
        // The list is read when the delay ends, not now, so changes made to nextEvents in between
        // take effect.
        CallAfter(nextEventTime, [this] { DoNextEvents(); });
    }
}

std::vector<engine::Ref<engine::Node>> EZEvent::TargetsOrSelf(std::vector<engine::Ref<engine::Node>> targets) const
{
    // Emptiness is tested before the erased nodes are dropped. Two targets that are both gone
    // therefore give an empty result, not the step's own node.
    if (targets.empty()) {
        return {GetNode()};
    }
    std::erase(targets, nullptr);
    return targets;
}

void EZEventManager::Describe(engine::Type<EZEventManager>& type)
{
    type.Field("events", &EZEventManager::events);
    type.Action("DoEvent", &EZEventManager::DoEventAsWritten);
}

void EZEventManager::DoEvent(int id) const
{
    DoEvents({engine::At(events, id)});
}

void EZEventManager::DoEvent(std::string_view name) const
{
    for (const engine::Ref<EZEvent>& step : events) {
        if (step && step->GetNode().Name() == name) {
            step->DoEvent();
        }
    }
}

void EZEventManager::DoEventAsWritten(std::string_view idOrName) const
{
    // Text that parses as a number is taken as an index, so "2" means events[2] even if a node is
    // named "2".
    if (const std::optional<int> id = engine::ParseInt(idOrName)) {
        DoEvent(*id);
    } else {
        DoEvent(idOrName);
    }
}

} // namespace ProjectVQ

void EZEventContainer::Describe(engine::Type<EZEventContainer>& type)
{
    type.Field("normalizedTime", &EZEventContainer::normalizedTime);
    type.Field("eZEvent", &EZEventContainer::eZEvent);
}
