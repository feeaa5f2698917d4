/*
 * Holds one time, that of the next frame due, and moves it on by whole frames as they are taken.
 */
#include "app/frame_pacer.h"

#include "engine/base/time.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr auto kFrame =
    std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(engine::Time::kFrame));

} // namespace

FramePacer::Clock::time_point FramePacer::NextDue(int picturesPerSecond) const
{
    if (picturesPerSecond <= 0) {
        return m_nextDue;
    }
    const long framesPerPicture = std::lround(1 / (engine::Time::kFrame * static_cast<float>(picturesPerSecond)));
    // Waits for the last frame of the picture: with 2 frames to a picture, one frame past the next
    // due, when both can run together.
    return m_nextDue + kFrame * (std::clamp<long>(framesPerPicture, 1, kMostFramesPerPicture) - 1);
}

int FramePacer::TakeDueFrames(Clock::time_point now)
{
    int frames = 0;
    for (; m_nextDue <= now && frames < kMostFramesPerPicture; ++frames) {
        m_nextDue += kFrame;
    }
    if (m_nextDue <= now) {
        m_nextDue = now + kFrame;
    }
    return frames;
}

} // namespace app
