#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kSecondsPerDay = 86'400;
inline constexpr std::int64_t kMillisecondsPerDay = kSecondsPerDay * 1000;

/// What a calendar and a clock on the wall show, in no zone of its own.
struct Date {
    /// Of a moment in milliseconds since 1970 UTC. One beyond the years 1 to 9999 gives the nearest within them.
    static Date Utc(std::int64_t milliseconds);
    static Date Local(std::int64_t milliseconds);
    static Date LocalNow();

    /// The midnight that begins a day written as month/day/year, with or without leading zeros.
    static std::optional<Date> ParseShort(std::string_view text);

    /// By a picture of yyyy, MM, M, dd, d, HH, mm and ss, such as "M/d/yyyy" or "MM/dd/yyyy HH:mm:ss".
    std::string Format(std::string_view picture) const;

    /// As the wall shows it: a change to summer time in between is not taken out.
    std::int64_t SecondsSince(const Date& earlier) const;

    bool operator==(const Date&) const = default;

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The device's clock and zone. What is set here lasts until the runtime ends. Main thread only.
namespace WallClock {

/// Milliseconds since 1970 UTC.
std::int64_t Now();

/// Leaves the system's clock: it is `milliseconds` now, and from here on time passes with the frames' real time.
void Set(std::int64_t milliseconds);

/// Leaves the system's zone for one that is so many minutes ahead of UTC.
void SetZone(int minutesAhead);

} // namespace WallClock
} // namespace engine
