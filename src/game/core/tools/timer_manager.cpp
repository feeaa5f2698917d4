/*
 * Counts timers down once a frame and calls back when one runs out. Schedule stores each under a
 * new, higher id and creates the component if there is none; OnUpdate walks the map in id order,
 * so timers that run out in the same frame fire in the order they were scheduled. The other static
 * methods work on the same map by id.
 */
#include "game/core/tools/timer_manager.h"

#include "engine/base/slot.h"
#include "game/core/tools/persistent_singleton.h"

#include <map>

namespace Pellorin::GameCore::Tool {
namespace {

struct Timer {
    float time; ///< Seconds left.
    std::function<void()> onTimeEnded;
    std::function<void(float)> onTimeUpdated;
};

engine::Slot<std::map<std::int64_t, Timer>> m_timers;
engine::Slot<std::int64_t> m_currentID;

Timer* FindTimer(std::int64_t id)
{
    const auto entry = m_timers->find(id);
    return entry == m_timers->end() ? nullptr : &entry->second;
}

// Only a timer above 0 is counted down, so it can cross 0 just once. With 0.05 seconds left and
// frames of 0.02, it goes to 0.03, 0.01 and then -0.01, where it fires.
bool RunsOut(Timer& timer)
{
    return timer.time > 0 && (timer.time -= engine::Time::Delta()) <= 0;
}

} // namespace

ENGINE_REGISTER(TimerManager);

int TimerManager::HeldCount()
{
    return static_cast<int>(m_timers->size());
}

std::int64_t TimerManager::Schedule(float time, std::function<void()> onTimeEnded,
                                    std::function<void(float)> onTimeUpdated)
{
    if (!m_instance) {
        engine::Node::Create("[TimerManager]").Add<TimerManager>();
    }
    m_timers->emplace(++*m_currentID, Timer{time, std::move(onTimeEnded), std::move(onTimeUpdated)});
    return *m_currentID;
}

void TimerManager::Cancel(std::int64_t id)
{
    m_timers->erase(id);
}

void TimerManager::AddTime(std::int64_t id, float time)
{
    // For an unknown id GetTime gives -1, but the sum goes nowhere, as SetTime finds no timer
    // either.
    SetTime(id, GetTime(id) + time);
}

void TimerManager::SetTime(std::int64_t id, float newTime)
{
    if (Timer* timer = FindTimer(id)) {
        timer->time = newTime;
    }
}

float TimerManager::GetTime(std::int64_t id)
{
    const Timer* timer = FindTimer(id);
    return timer ? timer->time : -1;
}

void TimerManager::OnWake()
{
    BecomePersistentInstance(m_instance, *this);
}

void TimerManager::OnUpdate()
{
    // Callbacks add and cancel timers, so the walk goes by id and ends with the last one there was at its start.
    const std::int64_t lastId = *m_currentID;
    std::vector<std::int64_t> fired;
    for (auto entry = m_timers->begin(); entry != m_timers->end() && entry->first <= lastId;) {
        const std::int64_t id = entry->first;
        if (RunsOut(entry->second)) {
            fired.push_back(id);
            // Moved out of the map first, so a callback that cancels its own id does not destroy
            // the function while it runs. A timer without a callback is still removed.
            if (const auto callback = std::move(entry->second.onTimeEnded)) {
                engine::Contain("A timer", callback);
            }
        }
        // Looked up afresh from the id, since the callback may have erased this entry or the one
        // after it.
        entry = m_timers->upper_bound(id);
    }
    // Fired timers stay in the map until here; erasing one that its callback already cancelled
    // does nothing.
    std::ranges::for_each(fired, Cancel);
}

} // namespace Pellorin::GameCore::Tool
