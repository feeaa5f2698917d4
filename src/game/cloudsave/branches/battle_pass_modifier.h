#pragma once

#include "game/cloudsave/db_modifier.h"
#include "game/core/data/item_records.h"

/// What the player has claimed: for each season and reward track, a list with one state for each rank.
namespace DBModifier::BattlePassModifier {

std::string RootPath();
std::string GetRewardStatesPath(std::int64_t seasonID);
std::string GetRewardStatesRanks(std::int64_t seasonID, int rewardID);

/// Gives the current season so many tracks of so many unclaimed ranks, unless it has its lists.
engine::Task<> UpdateSeason(int rewardAmount, int rankAmount, Prefetch prefetch = {});
engine::Task<std::vector<ProjectVQ::Data::BattlePassData>> LoadAll(Prefetch prefetch = {});

/// Stores a claim in the current season, or else in the previous one; in neither if the record has neither. Make the
/// claims of a track one at a time. `OnSaved` is not called.
engine::Task<> UpdateData(int rewardID, int rewardRank, int state, Callback OnSaved = {});

} // namespace DBModifier::BattlePassModifier
