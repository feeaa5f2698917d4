/*
 * Checks how dates are shown, parsed and taken from the wall clock, with the zone given in minutes
 * from UTC.
 */
#include "engine/base/date.h"
#include "tests/support/world_test.h"

#include <limits>

namespace engine {
namespace {

using DateTest = tests::WorldTest;

constexpr const char* kFull = "MM/dd/yyyy HH:mm:ss";
// Milliseconds, one short of the next second, so rounding up would show 10 seconds instead of 09.
constexpr std::int64_t kMarchEvening = 1'615'140'309'999;

TEST_F(DateTest, ShowsAMomentInUtcOrInTheZone)
{
    WallClock::SetZone(9 * 60);
    EXPECT_EQ(Date::Utc(kMarchEvening).Format(kFull), "03/07/2021 18:05:09");
    EXPECT_EQ(Date::Local(kMarchEvening).Format("M/d/yyyy HH"), "3/8/2021 03");
    // One millisecond before 1970 must round down to the second before, not towards zero.
    EXPECT_EQ(Date::Utc(-1).Format(kFull), "12/31/1969 23:59:59");
    EXPECT_EQ(Date::Local(std::numeric_limits<std::int64_t>::max()).Format(kFull), "12/31/9999 23:59:59");
}

TEST_F(DateTest, ParsesOnlyRealDays)
{
    EXPECT_EQ(Date::ParseShort("02/29/2024"), (Date{2024, 2, 29}));
    // Day 257 would pass as day 1 if it were cut to eight bits before the check.
    for (const char* text : {"", "2/29/2023", "13/1/2024", "1/257/2024", "1/1/0", "1/1", "1/1/2024/5", "a/b/c"}) {
        EXPECT_FALSE(Date::ParseShort(text)) << text;
    }
}

TEST_F(DateTest, ASetClockRunsWithTheFramesUntilTheWorldEnds)
{
    // Frames run before the clock is set must not count towards it.
    RunFrames(7);
    WallClock::Set(kMarchEvening);
    WallClock::SetZone(-18 * 60);
    RunFrames(30);
    // At -18 hours the clock starts at 00:05:09.999 on March 7, and 30 frames carry it into second
    // 10.
    EXPECT_EQ(Date::LocalNow().SecondsSince(*Date::ParseShort("3/6/2021")), kSecondsPerDay + 5 * 60 + 10);
    Restart();
    EXPECT_GT(Date::LocalNow().year, 2021);
}

} // namespace
} // namespace engine
