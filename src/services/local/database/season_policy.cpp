#include "services/local/database/season_policy.h"

namespace services {
namespace {

using engine::Json;

constexpr const char* kCurrentSeason = "currentSeason";
constexpr const char* kBeforeSeason = "beforeSeason";
constexpr const char* kSeasonCount = "info/seasonCount";
constexpr std::size_t kRowDepth = 4; // record/{season}/leaderBoard/{uid}

bool IsInt32(const Json& value)
{
    return value.IsInteger() && std::in_range<int>(value.As<std::int64_t>());
}

/// Every client parses these two, so one bad row would keep all players from loading the board.
bool IsValidField(std::string_view name, const Json& value)
{
    return (name != "Floor" && name != "Av") || value.IsNull() || IsInt32(value);
}

bool IsValidRow(const Json& row)
{
    const auto isValid = [](const Json::Member& field) { return IsValidField(field.key, field.value); };
    return row.IsNull() || (row.IsObject() && std::ranges::all_of(row.Members(), isValid));
}

/// The key of the current season, which is its end, if that has passed.
std::optional<std::int64_t> EndedSeason(const Tree& tree, std::int64_t time)
{
    const Json key = tree.Get(DatabasePath(kCurrentSeason));
    const std::int64_t end = key.IsInteger() ? key.As<std::int64_t>() : 0;
    return end > 0 && end <= time ? std::optional(end) : std::nullopt;
}

} // namespace

Json SeasonPolicy::FirstSeason(std::int64_t time) const
{
    return Json::Object{{kCurrentSeason, time + m_length}, {kBeforeSeason, time}};
}

bool SeasonPolicy::MayWrite(const Caller& caller, const DatabasePath& path, const Json& value,
                            const Tree& /*tree*/) const
{
    const std::vector<std::string>& keys = path.Keys();
    if (keys.size() < kRowDepth || keys[0] != "record" || keys[2] != "leaderBoard" || keys[3] != caller.uid) {
        return false;
    }
    if (keys.size() == kRowDepth) {
        return IsValidRow(value);
    }
    const bool makesFieldAParent = keys.size() > kRowDepth + 1;
    return IsValidField(keys[kRowDepth], makesFieldAParent ? Json(Json::Object()) : value);
}

void SeasonPolicy::CatchUp(Tree& tree, std::int64_t time) const
{
    if (!EndedSeason(tree, time)) {
        return;
    }
    tree.File().Write([&] {
        const std::optional<std::int64_t> ended = EndedSeason(tree, time); // Another process may have been first.
        if (!ended) {
            return;
        }
        // Seasons in which nobody started the game are skipped, so the previous board is the last one played.
        const std::int64_t lengthsAhead = (time - *ended) / m_length + 1;
        const Json count = tree.Get(DatabasePath(kSeasonCount));
        tree.Set(DatabasePath(kBeforeSeason), *ended);
        tree.Set(DatabasePath(kCurrentSeason), *ended + lengthsAhead * m_length);
        tree.Set(DatabasePath(kSeasonCount), (IsInt32(count) ? count.As<std::int64_t>() : 0) + 1);
    });
}

} // namespace services
