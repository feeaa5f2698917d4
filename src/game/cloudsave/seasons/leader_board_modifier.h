#pragma once

#include "game/cloudsave/db_data.h"
#include "game/cloudsave/seasons/season_time_getter.h"

/// One leaderboard for each season, on which every player writes their own row.
namespace DBModifier::LeaderBoardModifier {

using SeasonTimeGetter::LeaderBoardDBRoot;

inline constexpr const char* kAvatarPreference = "Avatar";

/// The best 25, the best last: the highest floor, and on one floor whoever reached it first.
engine::Task<ProjectVQ::Data::DBData::LeaderBoard> LoadAll(bool getPrevious);

/// Takes name, floor and level from `data`, the avatar from the preference and the date from the server.
engine::Task<> UploadScore(ProjectVQ::Data::DBData::LeaderBoardData data);

/// These two make no row for a player who has none. The avatar's preference is stored in any case, and `OnSaved` is not
/// called.
engine::Task<> ChangeLeaderboardAvatar(int avNum, Callback OnSaved = {});
engine::Task<> ChangeLeaderboardName(std::string newName);

/// How many seasons have ended. Fails when the server keeps no count.
engine::Task<int> GetAllRecordSeason();
engine::Task<std::string> GetString(std::string path);

} // namespace DBModifier::LeaderBoardModifier
