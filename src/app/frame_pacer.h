#pragma once

#include <chrono>

namespace app {

/// Keeps the fixed frames in step with the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostFramesPerPicture = 4;

    explicit FramePacer(Clock::time_point start) : m_nextDue(start) {}

    /// When to run frames again: as soon as one is due, or later if only so many pictures a second are wanted.
    Clock::time_point NextDue(int picturesPerSecond = 0) const;

    /// How many frames to run before the next picture. Time beyond the limit is dropped: after a stall the game goes
    /// on from where it stood, and does not race to catch up.
    int TakeDueFrames(Clock::time_point now);

private:
    Clock::time_point m_nextDue;
};

} // namespace app
