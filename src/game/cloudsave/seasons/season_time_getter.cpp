/*
 * Reads the keys of the current and the previous season, keeps them in memory, and works out the
 * time left from the current one. SimpleGet and SimpleGetLastSeason share GetKey, which goes to
 * the database only for an unknown key or a forced fetch. The season that a player joined is
 * stored apart from these, in the player's own record.
 */
#include "game/cloudsave/seasons/season_time_getter.h"

#include "engine/base/date.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "game/cloudsave/db_data.h"
#include "game/cloudsave/record_access.h"

#include <chrono>

using namespace engine;

namespace DBModifier::SeasonTimeGetter {
namespace {

constexpr const char* kJoinedSeason = "LAST_SEASON_TIME";

struct SeasonKeys {
    std::int64_t m_currentSeasonKey = 0;
    std::int64_t m_lastSeasonKey = 0;
};

Slot<SeasonKeys> known;

Task<std::int64_t> GetKey(std::string path, std::int64_t SeasonKeys::* kept, bool forceFetch)
{
    if (forceFetch || !IsSeasonKey((*known).*kept)) {
        // Text that is no integer gives 0 and leaves the kept key alone, so a later call can still
        // use or fetch it.
        const std::optional<std::int64_t> key = ParseInt64(co_await GetStringValue(LeaderBoardDBRoot(), path));
        if (!key) {
            co_return 0;
        }
        (*known).*kept = *key;
    }
    co_return (*known).*kept;
}

Task<std::chrono::milliseconds> TimeLeft()
{
    // An unknown season counts as ending at 0, long past, and so reads as "Season Over".
    const std::int64_t end = co_await SimpleGet();
    co_return std::chrono::milliseconds(end - WallClock::Now());
}

} // namespace

services::DatabaseRef LeaderBoardDBRoot()
{
    return services::SeasonDatabase();
}

Task<std::int64_t> SimpleGet(bool forceFetch)
{
    return GetKey("currentSeason", &SeasonKeys::m_currentSeasonKey, forceFetch);
}

Task<std::int64_t> SimpleGetLastSeason(bool forceFetch)
{
    return GetKey("beforeSeason", &SeasonKeys::m_lastSeasonKey, forceFetch);
}

Task<> SetTimeWithCurrentSeason()
{
    const std::string path = RecordPath(kJoinedSeason);
    co_await Write(path, co_await SimpleGet());
    co_await Record().ReloadLastSeasonTime();
}

Task<std::int64_t> GetLastSeasonTime()
{
    co_return StrictInteger(co_await ReadBranch(RecordPath(kJoinedSeason)));
}

Task<std::string> GetEndTimeString()
{
    const std::chrono::milliseconds left = co_await TimeLeft();
    if (left.count() <= 0) {
        co_return "Season Over";
    }
    // With 273,900,000 ms left, 3 whole days leave 14,700,000 ms, which is 4 hours and 5 minutes.
    // Seconds are dropped, so the last minute shows "0d 0h 0m".
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    co_return fmt::format("{}d {}h {}m", days.count(), rest.hours().count(), rest.minutes().count());
}

Task<std::int64_t> GetRemainingTime()
{
    co_return -std::chrono::round<std::chrono::seconds>(co_await TimeLeft()).count();
}

} // namespace DBModifier::SeasonTimeGetter
