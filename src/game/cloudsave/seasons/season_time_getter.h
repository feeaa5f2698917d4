#pragma once

#include "game/cloudsave/db_modifier.h"

/// A season's key is its end, in milliseconds since 1970. Keys are kept once read, so a season that begins while the
/// game runs shows after a restart.
namespace DBModifier::SeasonTimeGetter {

services::DatabaseRef LeaderBoardDBRoot();

/// Smaller numbers stand for "not known".
constexpr bool IsSeasonKey(std::int64_t key)
{
    return key > 100;
}

/// The keys of the current and the previous season; 0 when there is none to read.
engine::Task<std::int64_t> SimpleGet(bool forceFetch = false);
engine::Task<std::int64_t> SimpleGetLastSeason(bool forceFetch = false);

/// Joins the current season, in the record and in its cached copy.
engine::Task<> SetTimeWithCurrentSeason();
/// The season that the player last joined. Fails when there is none.
engine::Task<std::int64_t> GetLastSeasonTime();

/// "3d 4h 5m", or "Season Over".
engine::Task<std::string> GetEndTimeString();
/// Seconds since the season's end, so negative while it runs.
engine::Task<std::int64_t> GetRemainingTime();

} // namespace DBModifier::SeasonTimeGetter
