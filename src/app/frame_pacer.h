#pragma once

#include <chrono>

namespace app {

/// Keeps the fixed frames in step with the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostFramesPerPicture = 4;

    explicit FramePacer(Clock::time_point start) : m_nextDue(start) {}

    Clock::time_point NextDue() const { return m_nextDue; }

    /// How many frames to run before the next picture. Time beyond the limit is dropped: after a stall the game goes
    /// on from where it stood, and does not race to catch up.
    int TakeDueFrames(Clock::time_point now);

private:
    Clock::time_point m_nextDue;
};

} // namespace app
