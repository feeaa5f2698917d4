/*
 * Converts between moments in milliseconds, calendar dates and text, and supplies the current
 * time. `Local` shifts a moment by its zone offset and lets `Utc` split it into fields. The clock
 * and the zone come from the system until `WallClock` stores a replacement in the shared
 * `overrides`, which `Now` and `ZoneMillisecondsAt` consult on every call.
 */
#include "engine/base/date.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/base/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::int64_t kEarliestMoment = -62'135'596'800'000; // The start of the year 1.
constexpr std::int64_t kLatestMoment = 253'402'300'799'999;   // The end of the last year.

// An empty field leaves the system's clock or zone in force.
struct Overrides {
    std::optional<std::int64_t> timeAtFirstFrame;
    std::optional<int> minutesAhead;
};

Slot<Overrides> overrides;

std::int64_t RunningMilliseconds()
{
    return std::llround(Time::RealNow() * 1000);
}

// The offset in force at that moment, so the system's zone follows summer time, while an override
// is the same all year. Falls back to UTC when the system cannot convert the moment.
std::int64_t ZoneMillisecondsAt(std::int64_t moment)
{
    if (overrides->minutesAhead) {
        return *overrides->minutesAhead * std::int64_t{60'000};
    }
    const std::time_t seconds = moment / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * 1000 : 0;
}

// May be a day that does not exist, such as February 30; `ok()` tells.
chrono::year_month_day DayOf(const Date& date)
{
    return chrono::year(date.year) / date.month / date.day;
}

// Reads the fields as if they were UTC, so only the difference of two results has a meaning.
chrono::sys_seconds MomentOf(const Date& date)
{
    return chrono::sys_days(DayOf(date)) + chrono::hours(date.hour) + chrono::minutes(date.minute) +
           chrono::seconds(date.second);
}

std::optional<int> FieldOf(const Date& date, char letter)
{
    switch (letter) {
    case 'y':
        return date.year;
    case 'M':
        return date.month;
    case 'd':
        return date.day;
    case 'H':
        return date.hour;
    case 'm':
        return date.minute;
    case 's':
        return date.second;
    default:
        return std::nullopt;
    }
}

} // namespace

Date Date::Utc(std::int64_t milliseconds)
{
    const chrono::sys_time moment{chrono::milliseconds(std::clamp(milliseconds, kEarliestMoment, kLatestMoment))};
    // Rounds down rather than towards zero, so that one millisecond before 1970 falls on December
    // 31, 1969 at 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day calendar(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

Date Date::Local(std::int64_t milliseconds)
{
    // Clamped before the zone is looked up and added; `Utc` clamps again, as the offset can cross
    // a limit.
    const std::int64_t moment = std::clamp(milliseconds, kEarliestMoment, kLatestMoment);
    return Utc(moment + ZoneMillisecondsAt(moment));
}

Date Date::LocalNow()
{
    return Local(WallClock::Now());
}

std::optional<Date> Date::ParseShort(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, '/');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // Gives 0 for anything unreadable or out of range.
    const auto upTo = [](const std::string& part, int highest) {
        const int number = ParseInt(part).value_or(0);
        return number >= 1 && number <= highest ? number : 0;
    };
    const Date date{.year = upTo(parts[2], kLastYear), .month = upTo(parts[0], 12), .day = upTo(parts[1], 31)};
    // The year needs its own test because the calendar accepts a year 0, while `ok()` refuses
    // month 0, day 0 and days like 2/30.
    return date.year != 0 && DayOf(date).ok() ? std::optional(date) : std::nullopt;
}

std::string Date::Format(std::string_view picture) const
{
    std::string text;
    while (!picture.empty()) {
        // Takes one run of equal characters. Its length is the least number of digits: July is "7"
        // for "M" and "07" for "MM", and "yy" still gives all four digits of 2024. A run that
        // names no field is copied.
        const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
        const std::optional<int> field = FieldOf(*this, run.front());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        picture.remove_prefix(run.size());
    }
    return text;
}

std::int64_t Date::SecondsSince(const Date& earlier) const
{
    return (MomentOf(*this) - MomentOf(earlier)).count();
}

std::int64_t WallClock::Now()
{
    if (overrides->timeAtFirstFrame) {
        return *overrides->timeAtFirstFrame + RunningMilliseconds();
    }
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()).time_since_epoch().count();
}

void WallClock::Set(std::int64_t milliseconds)
{
    // Stores the moment at which running time was 0. Setting 5000 at a running time of 2000 stores
    // 3000, so at 2500 `Now` gives 5500.
    overrides->timeAtFirstFrame = milliseconds - RunningMilliseconds();
}

void WallClock::SetZone(int minutesAhead)
{
    overrides->minutesAhead = minutesAhead;
}

} // namespace engine
