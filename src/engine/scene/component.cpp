/*
 * Keeps a component's notices in step with its state. Wake, Settle and Start change their flag
 * first and then call the hook through Notify, which logs an exception instead of passing it on.
 * Routines are held by the component itself, while delayed calls and removal go through the
 * current Runtime.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/runtime.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Settle();
}

void Component::Remove()
{
    if (!std::exchange(m_doomed, true)) {
        Runtime::Current().DestroyLater(*this);
    }
}

bool Component::IsDoomed() const
{
    return m_doomed || m_dying || GetNode().IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!GetNode().IsActive()) {
        throw Error("cannot start a routine on the inactive node {}", GetNode().Path());
    }
    const auto fiber = std::move(routine).IntoFiber();
    // Sweeps out finished routines, so the list does not grow with each start. The new one is
    // listed before its first step, so a StopRoutines called from within that step reaches it too.
    std::erase_if(m_routines, std::not_fn(&RoutineHandle::IsRunning));
    m_routines.emplace_back(fiber);
    fiber->Resume();
    return RoutineHandle(fiber);
}

void Component::StopRoutines()
{
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) {
        routine.Stop();
    }
}

CallId Component::CallAfter(float seconds, std::function<void()> callback)
{
    return Runtime::Current().Calls().Add(*this, seconds, 0, std::move(callback));
}

CallId Component::CallEvery(float firstAfter, float interval, std::function<void()> callback)
{
    // Written as a negation so that NaN is refused as well. An interval of 0 would mean a single
    // call to DelayedCalls.
    if (!(interval > 0)) {
        throw Error("a repeating call needs an interval above 0, not {}", interval);
    }
    return Runtime::Current().Calls().Add(*this, firstAfter, interval, std::move(callback));
}

void Component::CancelCall(CallId id)
{
    Runtime::Current().Calls().Cancel(id);
}

void Component::CancelCalls()
{
    Runtime::Current().Calls().CancelAllOf(*this);
}

void Component::NotifyTrigger(Contact contact, Collider& other)
{
    try {
        switch (contact) {
        case Contact::Enter:
            return OnTriggerEnter(other);
        case Contact::Stay:
            return OnTriggerStay(other);
        case Contact::Exit:
            return OnTriggerExit(other);
        }
    } catch (...) {
        LogFailureOf("OnTrigger");
    }
}

void Component::Wake()
{
    if (!m_woke && !m_dying && GetNode().IsActive()) {
        m_woke = true;
        Notify("OnWake", &Component::OnWake);
    }
}

void Component::Start()
{
    // While the component is not live the flag stays untouched, so the start is still owed later.
    if (m_live && !std::exchange(m_started, true)) {
        Notify("OnStart", &Component::OnStart);
    }
}

void Component::Settle()
{
    const bool live = m_woke && m_enabled && !m_dying && GetNode().IsActive();
    // The new state is stored before the notice goes out, so a hook that calls SetEnabled again is
    // compared with the current state.
    if (live == std::exchange(m_live, live)) {
        return;
    }
    if (live) {
        Runtime::Current().OnEnabled(*this);
        Notify("OnEnable", &Component::OnEnable);
    } else {
        Notify("OnDisable", &Component::OnDisable);
    }
}

void Component::Retire()
{
    if (std::exchange(m_dying, true)) {
        return;
    }
    // With m_dying set this can only switch off, so OnDisable comes before OnDestroy.
    Settle();
    if (m_woke) {
        Notify("OnDestroy", &Component::OnDestroy);
    }
    StopRoutines();
}

void Component::Notify(const char* notice, void (Component::*method)())
{
    try {
        (this->*method)();
    } catch (...) {
        LogFailureOf(notice);
    }
}

void Component::LogFailureOf(const char* notice) const
{
    LogFailure(fmt::format("{}::{} on {}", m_type->Name(), notice, m_node ? m_node->Path() : "a destroyed node"),
               std::current_exception());
}

} // namespace engine
