#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Pellorin::GameCore::Tool {

/// One-shot countdowns in game time. They outlive whoever schedules them, so a callback captures handles, or is
/// wrapped in `engine::IfAlive`. A timer whose time is 0 or less never fires.
class TimerManager : public engine::Component {
public:
    /// Answers an id, counted from 1. `onTimeUpdated` is kept but never called.
    static std::int64_t Schedule(float time, std::function<void()> onTimeEnded,
                                 std::function<void(float)> onTimeUpdated = {});

    /// These do nothing for an id that is not held.
    static void Cancel(std::int64_t id);
    static void AddTime(std::int64_t id, float time);
    static void SetTime(std::int64_t id, float newTime);

    /// Seconds left, or -1 for an id that is not held.
    static float GetTime(std::int64_t id);

    /// Timers not yet fired or cancelled, those that never fire included.
    static int HeldCount();

private:
    static inline engine::Ref<TimerManager> m_instance;

    void OnWake() override;
    void OnUpdate() override;
};

} // namespace Pellorin::GameCore::Tool
