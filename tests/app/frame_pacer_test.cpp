/*
 * Feeds `FramePacer` made-up points in time, so no test waits, and counts the frames it reports as
 * due.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point kStart;

int FramesInTenSeconds(std::chrono::milliseconds perPicture)
{
    FramePacer pacer(kStart);
    int frames = 0;
    for (auto now = kStart; now <= kStart + 10s; now += perPicture) {
        frames += pacer.TakeDueFrames(now);
    }
    return frames;
}

TEST(FramePacerTest, RunsThirtyFramesASecondUntilAPictureTakesMoreThanFour)
{
    for (const auto perPicture : {1ms, 16ms, 50ms, 125ms}) {
        EXPECT_NEAR(FramesInTenSeconds(perPicture), 300, 1) << perPicture.count();
    }
    // Eleven pictures, at 0 to 10 s: one frame for the first and the cap of four for each of the
    // others, 1 + 10 * 4 = 41.
    EXPECT_EQ(FramesInTenSeconds(1000ms), 41);
}

TEST(FramePacerTest, ForgetsAStall)
{
    FramePacer pacer(kStart);
    EXPECT_EQ(pacer.TakeDueFrames(kStart + 60s), 4);
    // The rest of the minute is dropped, not paid back later.
    EXPECT_EQ(pacer.TakeDueFrames(kStart + 60s + 1ms), 0);
    EXPECT_EQ(pacer.TakeDueFrames(pacer.NextDue()), 1);
}

} // namespace
} // namespace app
