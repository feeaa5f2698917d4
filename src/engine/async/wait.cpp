/*
 * Parks suspended fibers in one list per kind and resumes those whose condition holds. `Park`
 * notes the current frame, and `ResumeDue` stops at the first entry that is not from an earlier
 * one, so a fiber that parks again is not looked at twice in a frame.
 */
#include "engine/async/wait.h"

#include "engine/base/slot.h"
#include "engine/base/time.h"

#include <vector>

namespace engine {
namespace {

using detail::Fiber;

struct Parked {
    std::weak_ptr<Fiber> fiber;
    Wait* wait; ///< Lives in the fiber's frame.
    std::int64_t since;
};

Slot<std::vector<Parked>> parkedTasks;
Slot<std::vector<Parked>> parkedRoutines;

std::vector<Parked>& ParkedOf(Fiber::Kind kind)
{
    return kind == Fiber::Kind::Task ? *parkedTasks : *parkedRoutines;
}

} // namespace

void Wait::await_resume() const
{
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
}

void Wait::ResumeDue(Fiber::Kind kind)
{
    std::vector<Parked>& parked = ParkedOf(kind);
    // By index: those who resume park again at the end of the list.
    for (std::size_t i = 0; i < parked.size() && parked[i].since < Time::Frame(); ++i) {
        const auto fiber = parked[i].fiber.lock();
        if (fiber && !fiber->IsStopped() && parked[i].wait->Poll()) {
            // Cleared before the resume, which may add to the list and so move its storage. The
            // empty entry counts as expired and is erased below.
            parked[i].fiber.reset();
            fiber->Resume();
        }
    }
    std::erase_if(parked, [](const Parked& entry) { return entry.fiber.expired(); });
}

void Wait::Park(Fiber& fiber, std::coroutine_handle<> frame)
{
    ParkedOf(fiber.GetKind()).push_back({fiber.SuspendAt(frame), this, Time::Frame()});
}

bool Wait::Poll()
{
    try {
        return m_isOver();
    } catch (...) {
        m_failure = std::current_exception();
        return true;
    }
}

Wait NextFrame()
{
    // True at the first look, which comes no earlier than the next frame.
    return {[] { return true; }, false};
}

Wait GameSeconds(float seconds)
{
    // The end is fixed when the wait is made, not when it is awaited.
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }, false};
}

Wait RealSeconds(float seconds)
{
    return {[end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }, false};
}

Wait Until(std::function<bool()> condition)
{
    return {std::move(condition), true};
}

} // namespace engine
