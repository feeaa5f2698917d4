#pragma once

#include "game/cloudsave/db_data.h"

#include <optional>
#include <string>

/// Reading a leaderboard, whose best row is its last.
namespace Ranking {

using Board = ProjectVQ::Data::DBData::LeaderBoard;
using Row = ProjectVQ::Data::DBData::LeaderBoardData;

struct Entry {
    int rank = 0;
    std::shared_ptr<const Row> row;
};

/// The best first. A row without a floor takes up its rank, but is not listed.
std::vector<Entry> Listed(const Board& board);

/// From 1; nothing for a player who has no row.
std::optional<int> RankOf(const Board& board, std::string_view uid);

/// The zone and stage of a level, counted from 0: "1-1" for the first, "2-3" for 7.
std::string FloorText(int floor);

/// The sentence that tells the player their rank on the cached board; empty when they are not on it.
std::string PlayersRankLine();

/// Waits for an upload to a board, or a reload of one. The game can go on without either, so a failure is only logged.
engine::Task<> Tolerate(engine::Task<> request);

} // namespace Ranking
