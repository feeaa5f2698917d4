/*
 * Holds waiting calls in a map sorted by due time and then by id, so calls due at the same moment
 * run in the order they were added. RunDue lists the due keys first, and Run looks each one up
 * again.
 */
#include "engine/scene/delayed_calls.h"

#include <cmath>
#include <limits>

namespace engine {

CallId DelayedCalls::Add(const Object& owner, float delay, float interval, std::function<void()> callback)
{
    const auto id = static_cast<CallId>(++m_lastId);
    m_calls.emplace(Due{Time::Now() + std::max(0.0F, delay), id},
                    Call{owner.GetIdentity(), interval, std::move(callback)});
    return id;
}

void DelayedCalls::Cancel(CallId id)
{
    std::erase_if(m_calls, [id](const auto& entry) { return entry.first.second == id; });
}

void DelayedCalls::CancelAllOf(const Object& owner)
{
    std::erase_if(m_calls, [&owner](const auto& entry) { return entry.second.owner.Id() == owner.InstanceId(); });
}

void DelayedCalls::RunDue()
{
    std::vector<Due> round;
    for (auto call = m_calls.begin(); call != m_calls.end() && call->first.first <= Time::Now(); ++call) {
        round.push_back(call->first);
    }
    for (const Due& due : round) {
        Run(due);
    }
}

void DelayedCalls::Run(const Due& due)
{
    // Finds nothing if an earlier call of this round cancelled it.
    const auto taken = m_calls.extract(due);
    if (!taken || !taken.mapped().owner.IsAlive()) {
        return;
    }
    const Call& call = taken.mapped();
    if (call.interval > 0) {
        // A repeat is entered before its callback runs, so the callback can cancel it. Due at 1.0
        // with interval 0.5 and run at 1.1, it is next due at 1.5; run at 3.0, it comes just after
        // 3.0, and the missed turns are dropped.
        const double nextFrame = std::nextafter(Time::Now(), std::numeric_limits<double>::max());
        m_calls.emplace(Due{std::max(due.first + call.interval, nextFrame), due.second}, call);
    }
    Contain("A delayed call", call.callback);
}

} // namespace engine
