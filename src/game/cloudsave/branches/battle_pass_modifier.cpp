/*
 * Keeps the claimed rewards of each battle pass season as text, one comma list per track with one
 * entry per rank. UpdateSeason lays out a season's lists, UpdateData changes one entry, and
 * LoadAll turns the branch into BattlePassData. They share the path helpers, so readers and
 * writers agree on the layout.
 */
#include "game/cloudsave/branches/battle_pass_modifier.h"

#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"
#include "game/cloudsave/seasons/season_time_getter.h"

#include <algorithm>
#include <set>

using namespace engine;
using ProjectVQ::Data::BattlePassData;
using services::Snapshot;

namespace DBModifier::BattlePassModifier {
namespace {

constexpr const char* kUnclaimed = "0";

std::string TracksPath(std::string_view root, std::int64_t season)
{
    return fmt::format("{}/{}/RewardStates", root, season);
}

std::string ClaimsPath(std::string_view root, std::int64_t season, int track)
{
    return fmt::format("{}/{}/All", TracksPath(root, season), track);
}

std::set<std::int64_t> SeasonsIn(const Snapshot& branch)
{
    std::set<std::int64_t> seasons;
    for (const Snapshot& season : branch.Children()) {
        seasons.insert(NumberIn<std::int64_t>(season.Key()));
    }
    return seasons;
}

std::string WithClaim(std::string_view claims, int rank, int state)
{
    CommaList::Entries entries = CommaList::Split(claims);
    // Ranks beyond the stored list are filled in as unclaimed: "0,0" with rank 3 and state 1 grows
    // to four entries and becomes "0,0,0,1".
    if (rank >= Count(entries)) {
        entries.resize(static_cast<std::size_t>(rank) + 1);
        std::ranges::replace(entries, "", kUnclaimed);
    }
    At(entries, rank) = std::to_string(state);
    return CommaList::Join(entries);
}

} // namespace

std::string RootPath()
{
    return RecordPath("BattlePass");
}

std::string GetRewardStatesPath(std::int64_t seasonID)
{
    return TracksPath(RootPath(), seasonID);
}

std::string GetRewardStatesRanks(std::int64_t seasonID, int rewardID)
{
    return ClaimsPath(RootPath(), seasonID, rewardID);
}

Task<> UpdateSeason(int rewardAmount, int rankAmount, Prefetch prefetch)
{
    const std::string root = RootPath();
    const Snapshot branch = co_await ReadBranch(root, prefetch);
    const std::int64_t season = co_await SeasonTimeGetter::SimpleGet();
    // A season that is already there is left alone; writing it again would reset its claims to
    // zeros.
    if (SeasonsIn(branch).contains(season)) {
        co_return;
    }
    // A negative amount would turn into a huge size in the cast, so it is raised to 0. Three ranks
    // give "0,0,0".
    const CommaList::Entries claims(static_cast<std::size_t>(std::max(rankAmount, 0)), kUnclaimed);
    for (int track = 0; track < rewardAmount; ++track) {
        co_await Write(ClaimsPath(root, season, track), CommaList::Join(claims));
    }
}

Task<std::vector<BattlePassData>> LoadAll(Prefetch prefetch)
{
    const std::string root = RootPath();
    const Snapshot branch = co_await ReadBranch(root, prefetch);
    std::vector<BattlePassData> passes;
    for (const Snapshot& season : branch.Children()) {
        BattlePassData pass{.season = NumberIn<std::int64_t>(season.Key())};
        for (const Snapshot& track : season.Child("RewardStates").Children()) {
            const int id = NumberIn<int>(track.Key());
            // The branch snapshot serves to find the seasons and tracks; each list is read through
            // its own path.
            pass.rewardStates.push_back({id, co_await ReadIntegerList(ClaimsPath(root, pass.season, id))});
        }
        passes.push_back(std::move(pass));
    }
    co_return passes;
}

Task<> UpdateData(int rewardID, int rewardRank, int state, Callback /*OnSaved*/)
{
    const std::string root = RootPath();
    const std::set<std::int64_t> seasons = SeasonsIn(co_await ReadBranch(root));
    const std::int64_t current = co_await SeasonTimeGetter::SimpleGet();
    const std::int64_t previous = co_await SeasonTimeGetter::SimpleGetLastSeason();
    // Claims go to the current season if the record has it, else to the last one: with season 7
    // stored, current 8 and last 7, the claim lands in 7. If neither is stored, nothing is
    // written, so no partial season appears that UpdateSeason would then skip.
    if (const std::int64_t season = seasons.contains(current) ? current : previous; seasons.contains(season)) {
        co_await EditText(ClaimsPath(root, season, rewardID),
                          [=](const std::string& claims) { return WithClaim(claims, rewardRank, state); });
    }
}

} // namespace DBModifier::BattlePassModifier
