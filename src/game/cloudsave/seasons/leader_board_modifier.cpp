/*
 * Reads a season's board into a list sorted from worst to best, and writes the current account's
 * row on it. Each operation first gets a season key from SeasonTimeGetter, and BoardOf turns that
 * into the node to use. For a load, ParseBoard makes an Entry of each row that has a floor, sorts
 * them and keeps just the rows. Uploads and changes touch only the child named by the account's
 * key.
 */
#include "game/cloudsave/seasons/leader_board_modifier.h"

#include "engine/base/date.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "game/cloudsave/record_access.h"
#include "services/preferences.h"

#include <algorithm>

using namespace engine;
using ProjectVQ::Data::DBData;
using services::DatabaseRef;
using services::Snapshot;

namespace DBModifier::LeaderBoardModifier {
namespace {

constexpr int kBoardLength = 25;

Slot<int> m_seasonCount; ///< Counts as read only when above 0.

DatabaseRef BoardOf(std::int64_t season)
{
    return LeaderBoardDBRoot().Child("record").Child(season).Child("leaderBoard");
}

std::optional<std::string> TextIfPresent(const Snapshot& field)
{
    return field.Exists() ? std::optional(field.Text()) : std::nullopt;
}

/// A row with what it is ranked by.
struct Entry {
    // Kept as a number beside the row's text, since as text "10" would sort before "9".
    int floor;
    std::optional<std::string> uploaded;
    std::shared_ptr<DBData::LeaderBoardData> row;
};

/// Upload times all have thirteen digits, so they compare as text. A row without one counts as the earliest.
bool RanksBelow(const Entry& a, const Entry& b)
{
    // On one floor the later upload ranks below: 1700000005000 comes before 1700000000000 in the
    // list. An empty optional is less than any text, which puts a row without a time last, as the
    // best of its floor.
    return a.floor != b.floor ? a.floor < b.floor : a.uploaded > b.uploaded;
}

Entry ParseEntry(const Snapshot& stored)
{
    const Snapshot floor = stored.Child("Floor");
    const Snapshot uploaded = stored.Child("Date");
    // A row without a readable time shows the moment of loading, but its rank still comes from the
    // stored field.
    const Date date = Date::Local(ParseInt64(uploaded.Text()).value_or(WallClock::Now()));
    DBData::LeaderBoardData row{.UID = stored.Key(),
                                .CharacterName = TextIfPresent(stored.Child("CharacterName")),
                                .CharacterLevel = TextIfPresent(stored.Child("CharacterLevel")),
                                .Date = date.Format("MM/dd/yyyy HH:mm:ss"),
                                .Floor = floor.Text(),
                                .Avatar = stored.Child("Av").Or(0)};
    return {floor.As<int>(), TextIfPresent(uploaded), std::make_shared<DBData::LeaderBoardData>(std::move(row))};
}

DBData::LeaderBoard ParseBoard(const Snapshot& stored)
{
    std::vector<Entry> entries;
    for (const Snapshot& row : stored.Children()) {
        if (row.HasChild("Floor")) {
            entries.push_back(ParseEntry(row));
        }
    }
    // The query selects by floor alone, so the order by time within a floor is made here.
    std::ranges::stable_sort(entries, RanksBelow);
    DBData::LeaderBoard board;
    std::ranges::transform(entries, std::back_inserter(board), &Entry::row);
    return board;
}

Task<> ReplaceIfPresent(DatabaseRef field, Json value)
{
    // Set would create a missing field, and with it a row that has no floor.
    if ((co_await field.Get()).Exists()) {
        co_await field.Set(value);
    }
}

} // namespace

Task<DBData::LeaderBoard> LoadAll(bool getPrevious)
{
    std::int64_t season = co_await SeasonTimeGetter::SimpleGet();
    if (getPrevious) {
        season = co_await SeasonTimeGetter::SimpleGetLastSeason();
    }
    co_return ParseBoard(co_await BoardOf(season).GetLastByChild("Floor", kBoardLength));
}

Task<> UploadScore(DBData::LeaderBoardData data)
{
    const std::string uid = AccountUID();
    const std::int64_t season = co_await SeasonTimeGetter::SimpleGet();
    // Without a known season or an account the upload ends quietly, with nothing written.
    if (!SeasonTimeGetter::IsSeasonKey(season) || IsBlank(uid)) {
        co_return;
    }
    // Floor and level arrive as text and are stored as integers, so that the query by "Floor"
    // compares numbers. Text that is no integer fails the task before the update.
    const Json::Object row{
        {"/Av", services::Preferences().GetInt(kAvatarPreference)},
        {"/CharacterName", Json::From(data.CharacterName)},
        {"/Date", services::ServerTimestamp()},
        {"/Floor", NumberIn<std::int64_t>(data.Floor)},
        {"/CharacterLevel", NumberIn<std::int64_t>(data.CharacterLevel.value_or(""))},
    };
    co_await BoardOf(season).Child(uid).Update(row);
}

Task<> ChangeLeaderboardAvatar(int avNum, Callback /*OnSaved*/)
{
    // RecordPath gives the account's key and then the field, which fits the board too, as its rows
    // have the same keys.
    const std::string path = RecordPath("Av");
    const DatabaseRef board = BoardOf(co_await SeasonTimeGetter::SimpleGet());
    // UploadScore reads this preference, so a row made later gets the new avatar.
    services::Preferences().SetInt(kAvatarPreference, avNum);
    co_await ReplaceIfPresent(board.Child(path), avNum);
}

Task<> ChangeLeaderboardName(std::string newName)
{
    const std::string path = RecordPath("CharacterName");
    const DatabaseRef board = BoardOf(co_await SeasonTimeGetter::SimpleGet());
    co_await ReplaceIfPresent(board.Child(path), newName);
}

Task<int> GetAllRecordSeason()
{
    // A count of 0, or one that is no integer, is read again at the next call; a positive one is
    // kept.
    if (*m_seasonCount <= 0) {
        const Snapshot count = co_await LeaderBoardDBRoot().Child("info/seasonCount").Get();
        if (!count.Exists()) {
            throw Error("the season database has no count of seasons");
        }
        *m_seasonCount = IntOrZero(count);
    }
    co_return *m_seasonCount;
}

Task<std::string> GetString(std::string path)
{
    return GetStringValue(LeaderBoardDBRoot(), std::move(path));
}

} // namespace DBModifier::LeaderBoardModifier
