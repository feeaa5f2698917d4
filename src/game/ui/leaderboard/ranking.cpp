/*
 * Turns a board stored with its best row last into ranks, and ranks and floors into text for the
 * player. Listed and RankOf both count from the end and let a row without a floor use up its rank,
 * so their numbers agree.
 */
#include "game/ui/leaderboard/ranking.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "game/cloudsave/db_modifier.h"
#include "game/core/game_properties.h"

using namespace engine;

namespace Ranking {

std::vector<Entry> Listed(const Board& board)
{
    std::vector<Entry> entries;
    for (int rank = 1; rank <= Count(board); ++rank) {
        // Of 3 rows, rank 1 reads index 2 and rank 3 reads index 0.
        if (const auto& row = board[Count(board) - rank]; !Trim(row->Floor).empty()) {
            entries.push_back({.rank = rank, .row = row});
        }
    }
    return entries;
}

std::optional<int> RankOf(const Board& board, std::string_view uid)
{
    const auto found = std::ranges::find_if(board, [uid](const auto& row) { return Trim(row->UID) == uid; });
    // The distance to the end is the rank: the last row is 1 away from it.
    return found == board.end() ? std::nullopt : std::optional(static_cast<int>(board.end() - found));
}

std::string FloorText(int floor)
{
    using ProjectVQ::GameProperties::zoneStages;
    return fmt::format("{}-{}", floor / zoneStages + 1, floor % zoneStages + 1);
}

std::string PlayersRankLine()
{
    const std::optional<int> rank = RankOf(Record().GetLeaderBoardDatas(), DBModifier::AccountUID());
    return rank ? Format(Locale::Translate("GameWinView_ReachRank"), *rank) : "";
}

Task<> Tolerate(Task<> request)
{
    // The co_await rethrows what the request threw; exceptions not derived from std::exception
    // still pass on to the caller.
    try {
        co_await request;
    } catch (const std::exception& failure) {
        Log::Warning("[Leaderboard] Going on with the cached board: {}", failure.what());
    }
}

} // namespace Ranking
