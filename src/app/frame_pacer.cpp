#include "app/frame_pacer.h"

#include "engine/base/time.h"

namespace app {
namespace {

constexpr auto kFrame =
    std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(engine::Time::kFrame));

} // namespace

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
