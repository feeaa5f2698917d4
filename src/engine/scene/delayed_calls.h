#pragma once

#include "engine/scene/component.h"

#include <map>

namespace engine {

/// Callbacks that wait for a moment of game time and lapse with their owners.
class DelayedCalls {
public:
    /// An `interval` of 0 calls once.
    CallId Add(const Object& owner, float delay, float interval, std::function<void()> callback);
    void Cancel(CallId id);
    void CancelAllOf(const Object& owner);

    /// Runs those due now, earliest first. Calls added meanwhile wait for the next round.
    void RunDue();

    int Count() const { return static_cast<int>(m_calls.size()); }

private:
    struct Call {
        Identity owner;
        float interval;
        std::function<void()> callback;
    };
    using Due = std::pair<double, CallId>;

    void Run(const Due& due);

    std::map<Due, Call> m_calls;
    std::uint64_t m_lastId = 0;
};

} // namespace engine
