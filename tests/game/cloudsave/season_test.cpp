/*
 * Covers the season keys, the time left in a season and the leader board. Season data sits in a
 * database of its own, which the tests seed through SeedSeason and look into directly, and the
 * wall clock is set by hand. Scores enter a board by UploadScore and come back sorted from
 * LoadAll, while changes of name and avatar are carried over to a row that exists.
 */
#include "engine/base/date.h"
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::FieldsAre;

class Seasons : public tests::CloudSaveTest {
protected:
    // Ends with a slash, so that a player's uid can be appended to reach the row.
    static std::string Board(std::string_view which = "currentSeason")
    {
        return fmt::format("record/{}/leaderBoard/", Season(which));
    }

    // Looks at the stored row without going through LeaderBoardModifier. It is an empty Json when
    // there is no row.
    static Json MyRow() { return Services().Peek(Board() + AccountUID(), services::Service::SeasonDatabase); }

    static std::vector<std::string> Players(bool previous)
    {
        std::vector<std::string> uids;
        for (const auto& row : Await(LeaderBoardModifier::LoadAll(previous))) {
            uids.push_back(row->UID);
        }
        return uids;
    }
};

TEST_F(Seasons, KeysAndCountAreKeptOnceTheyAreReal)
{
    SeedSeason("beforeSeason", "none");
    EXPECT_EQ(Await(SeasonTimeGetter::SimpleGetLastSeason()), 0);
    // 100 is answered but not kept, so the next read sees 101. That one is kept, and 102 shows up
    // only when a fresh read is asked for with true.
    for (const auto [stored, answer] : {std::pair(100, 100), {101, 101}, {102, 101}}) {
        SeedSeason("beforeSeason", stored);
        EXPECT_EQ(Await(SeasonTimeGetter::SimpleGetLastSeason()), answer);
    }
    EXPECT_EQ(Await(SeasonTimeGetter::SimpleGetLastSeason(true)), 102);

    SeedSeason("info/seasonCount", nullptr);
    EXPECT_TRUE(Fails(LeaderBoardModifier::GetAllRecordSeason()));
    // A count of 0 is read again next time; 3 is kept, so the stored 4 still answers 3.
    for (const auto [stored, answer] : {std::pair(0, 0), {3, 3}, {4, 3}}) {
        SeedSeason("info/seasonCount", stored);
        Await(Record().ReloadSeaonIDIndex());
        EXPECT_THAT(std::tuple(Record().seasonID(), Record().seasonIndex()), FieldsAre(Season(), answer));
    }
}

TEST_F(Seasons, TellTheTimeLeft)
{
    const std::int64_t end = Await(SeasonTimeGetter::SimpleGet());
    // Puts the clock 3 days, 4 hours, 5 minutes and 30 seconds before the end, in milliseconds.
    // The text drops the 30 seconds.
    engine::WallClock::Set(end - (((3 * 24 + 4) * 60 + 5) * 60 + 30) * 1000);
    EXPECT_EQ(SeasonTimeGetter::GetEndTimeString().Result(), "3d 4h 5m");
    engine::WallClock::Set(end + 1600);
    EXPECT_EQ(SeasonTimeGetter::GetEndTimeString().Result(), "Season Over");
    // 1600 ms past the end give 2: not cut to 1, and without a minus sign.
    EXPECT_EQ(SeasonTimeGetter::GetRemainingTime().Result(), 2);
}

TEST_F(Seasons, TheBoardEndsWithWhoeverFirstReachedTheHighestFloor)
{
    engine::WallClock::SetZone(60);
    SeedSeason(Board(), Parse(R"({
        "early": {"Floor": 10, "Date": 1615136709000, "CharacterName": "Ann", "CharacterLevel": 4, "Av": 2},
        "late1": {"Floor": 10, "Date": 1615136710000}, "late2": {"Floor": 10, "Date": 1615136710000},
        "dateless": {"Floor": 10}, "low": {"Floor": 3, "Date": 1615136700000}, "floorless": {"Av": 1}})"));
    // The floor rises towards the end of the list. On equal floors the earlier date comes later, a
    // missing date last of all, and equal dates stay in key order. The row without a floor is left
    // out.
    EXPECT_THAT(Players(false), ElementsAre("low", "late1", "late2", "early", "dateless"));
    const auto rows = Await(LeaderBoardModifier::LoadAll(false));
    // The zone is 60 minutes ahead, so 17:05:09 UTC is shown as 18:05:09.
    EXPECT_THAT(*rows.at(3), FieldsAre("early", "Ann", "4", "03/07/2021 18:05:09", "10", 2));
    EXPECT_THAT(*rows.at(4), FieldsAre("dateless", std::nullopt, std::nullopt, "01/01/2026 01:00:00", "10", 0));

    // One unreadable avatar fails the whole load; the row is not skipped.
    SeedSeason(Board() + "low/Av", "x");
    EXPECT_TRUE(Fails(LeaderBoardModifier::LoadAll(false)));
}

TEST_F(Seasons, ABoardHoldsItsSeasonsBest25)
{
    for (int floor = 1; floor <= 30; ++floor) {
        SeedSeason(fmt::format("{}p{}/Floor", Board("beforeSeason"), floor), floor);
    }
    const std::vector<std::string> players = Players(true);
    // Of floors 1 to 30 the lowest five are dropped, which leaves p6 to p30.
    EXPECT_THAT(std::tuple(players.size(), players.at(0), players.back()), FieldsAre(25U, "p6", "p30"));
    EXPECT_THAT(Players(false), testing::IsEmpty());
}

TEST_F(Seasons, NameAndAvatarFollowToTheRowButOnlyAnUploadMakesOne)
{
    Await(NameModifier::Set("Ann"));
    Await(AccountInfoModifier::Set("Av", 4));
    EXPECT_TRUE(Fails(LeaderBoardModifier::UploadScore({.CharacterLevel = "3", .Floor = "high"})));
    // Neither the name and avatar set before nor the refused upload has made a row.
    EXPECT_EQ(MyRow(), Json());

    Await(LeaderBoardModifier::UploadScore({.CharacterName = "Ann", .CharacterLevel = "3", .Floor = "7", .Avatar = 9}));
    const auto uploaded = MyRow()["Date"].As<std::int64_t>();
    EXPECT_LT(std::abs(uploaded - kStartTime), 5000);
    // The avatar is the saved 4, not the 9 handed in, and the level and floor given as text are
    // stored as numbers.
    EXPECT_EQ(MyRow(),
              Json(Json::Object{
                  {"Av", 4}, {"CharacterName", "Ann"}, {"CharacterLevel", 3}, {"Floor", 7}, {"Date", uploaded}}));

    Await(NameModifier::Set("Bea"));
    Await(AccountInfoModifier::Set("Av", 5));
    Await(Record().ReloadLeaderBoardData());
    ASSERT_TRUE(Record().GetMyLeaderBoardData());
    EXPECT_THAT(*Record().GetMyLeaderBoardData(), FieldsAre(AccountUID(), "Bea", "3", testing::_, "7", 5));
}

TEST_F(Seasons, NothingIsUploadedWithoutASeason)
{
    SeedSeason("currentSeason", nullptr);
    // Completes without an error, but sends nothing.
    Await(LeaderBoardModifier::UploadScore({.CharacterLevel = "3", .Floor = "7"}));
    EXPECT_EQ(CountRequests({.kind = services::RequestKind::Update}), 0);
}

} // namespace
} // namespace DBModifier
