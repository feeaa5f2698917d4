/*
 * Checks both databases of the local services through the calls the game uses: values and their
 * types, key order, updates, transactions, access rules, queries and the change of season. Each
 * test signs up a player and works on that player's record under Save or on a leaderboard row.
 * Services().Seed and Peek go round the access rules, to prepare a state or to look at one the
 * player may not reach. Many tests read the data again after a refusal, to show that nothing was
 * written.
 */
#include "tests/services_support/services_test.h"

#include <limits>

namespace services {
namespace {

using engine::Json;
using testing::ElementsAre;

std::vector<std::string> KeysOf(const Snapshot& snapshot)
{
    std::vector<std::string> keys;
    for (const Snapshot& child : snapshot.Children()) {
        keys.push_back(child.Key());
    }
    return keys;
}

// No value in the result means that the handler gives up, so nothing is written where nothing was
// stored. A number kept as text is converted, so "41" becomes 42, and a text that is no number
// throws.
std::optional<Json> AddOne(const Json& current)
{
    return current.IsNull() ? std::nullopt : std::optional<Json>(current.As<int>() + 1);
}

class DatabaseTest : public tests::ServicesTest {
protected:
    DatabaseRef Record() const { return Database().Child("Save").Child(m_uid); }
    static DatabaseRef Board() { return SeasonDatabase().Child("record/500/leaderBoard"); }
    static std::int64_t Season(const char* path)
    {
        return Await(SeasonDatabase().Child(path).Get()).As<std::int64_t>();
    }

    const std::string m_uid = SignUp().id;
};

TEST_F(DatabaseTest, KeepsEveryTypeAcrossARestart)
{
    // Picks values that are easily changed on the way: 2.0 must not turn into a whole number, the
    // largest 64-bit integer does not fit a double exactly, and one text has a zero character in
    // the middle.
    const Json record = Json::Parse(R"({"Key": "100", "Gold": 100, "Whole": 2.0, "Tenth": 0.1, "Empty": "", "On": true,
        "Off": false, "Big": 9223372036854775807, "Nul": "a\u0000b", "pub": {"Av": -3}, "pub-lic": {"이름": "Ж"}})");
    Record().Set(record); // Not awaited: quitting must still apply it.
    Restart();
    Await(Accounts().SignIn("player@example.org", kPassword));

    const Snapshot read = Await(Record().Get());
    EXPECT_EQ(read.Value(), record);
    EXPECT_EQ(Json::Parse(read.RawJson()), record);
    // Extra slashes at the start and in the middle of a path are ignored.
    EXPECT_EQ(read.Child("/pub//Av").As<int>(), -3);
    EXPECT_TRUE(read.HasChild("Empty"));
    EXPECT_FALSE(read.HasChild("Gold/Below"));
    // The key pub-lic begins with pub, and in a plain text order of paths it falls between pub and
    // pub/Av, since - sorts before /. Reading pub must still leave it out.
    EXPECT_EQ(Await(Record().Child("pub").Get()).Value(), record["pub"]);
}

TEST_F(DatabaseTest, SetReplacesNullRemovesAndEmptiedParentsVanish)
{
    // Each row is a path, the value set there and the whole record expected afterwards. The rows
    // build on one another, so their order matters. Removing something below the number 3 leaves
    // the number, while setting a value there replaces it, and a list is read back as an object
    // with the keys 0 and 1.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"a", R"({"b": {"c": 1}, "d": 2})", R"({"a": {"b": {"c": 1}, "d": 2}})"},
        {"a", R"({"e": 3, "f": null, "g": {}})", R"({"a": {"e": 3}})"},
        {"a/e/below", "null", R"({"a": {"e": 3}})"},
        {"a/e/below", "4", R"({"a": {"e": {"below": 4}}})"},
        {"a", "[7, 8]", R"({"a": {"0": 7, "1": 8}})"},
        {"a", "5", R"({"a": 5})"},
        {"a", "null", "null"},
    };
    for (const auto& [path, value, expected] : steps) {
        Await(Record().Child(path).Set(Json::Parse(value)));
        EXPECT_EQ(Await(Record().Get()).Value(), Json::Parse(expected)) << path << " := " << value;
    }
}

TEST_F(DatabaseTest, OrdersIntegerKeysByNumberAndThenTheRestAsText)
{
    Await(Record().Set(Json::Parse(R"({"b": 1, "10": 1, "2": 1, "-1": 1, "007": 1, "3000000000": 1, "B": 1})")));
    // Only -1, 2 and 10 count as integers. 007 has leading zeros and 3000000000 is beyond 32 bits,
    // so both are sorted as text, where capitals come before small letters.
    EXPECT_THAT(KeysOf(Await(Record().Get())), ElementsAre("-1", "2", "10", "007", "3000000000", "B", "b"));
}

TEST_F(DatabaseTest, UpdatesAllPathsOrNone)
{
    SeedSaved("", Json::Object{{"Gold", 5}, {"Gem", 1}});
    const DatabaseRef save = Database().Child("Save");
    Await(save.Update({}));
    // One update with two paths: null removes Gem and the other path creates pub. A slash in front
    // of a path makes no difference.
    Await(save.Update({{"/" + m_uid + "/Gem", nullptr}, {m_uid + "/pub/Av", 2}}));
    const Json expected = Json::Parse(R"({"Gold": 5, "pub": {"Av": 2}})");
    EXPECT_EQ(Saved(), expected);

    // The first path alone would be allowed. Gold must still be 5 afterwards, so every path has to
    // be checked before any is written.
    EXPECT_EQ(ErrorOf(save.Update({{m_uid + "/Gold", 9}, {"other/Gold", 9}})), ErrorCode::PermissionDenied);
    EXPECT_EQ(ErrorOf(save.Update({{m_uid + "/Gold", 9}, {m_uid + "/a.b", 9}})), ErrorCode::InvalidArgument);
    EXPECT_EQ(Saved(), expected);
}

TEST_F(DatabaseTest, HostileKeysAndTextsAreStoredAsTheyAreOrRefused)
{
    for (const std::string key : {"..", "a#", "$a", "[", "]", "a\nb", "\xff\xfe"}) {
        EXPECT_EQ(ErrorOf(Record().Child(key).Set(1)), ErrorCode::InvalidArgument) << key;
        EXPECT_EQ(ErrorOf(Record().Child(key).Get()), ErrorCode::InvalidArgument) << key;
    }
    const std::string huge(10'000, 'x');
    // Refused are a key with a slash, an empty key, a key of 10,000 characters, a text that is not
    // UTF-8 and a number that is not one. The same 10,000 characters are accepted further down as
    // a value.
    for (const Json& value : Json::Array{Json::Object{{"a/b", 1}}, Json::Object{{"", 1}}, Json::Object{{huge, 1}},
                                         "\xff", std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ErrorOf(Record().Child("Name").Set(value)), ErrorCode::InvalidArgument);
    }
    EXPECT_EQ(Saved(), Json());

    const std::string attack = "'\"); DROP TABLE nodes; --%_";
    const Json stored = Json::Object{{attack, attack + "/../"}, {"Name", huge}};
    Await(Record().Set(stored));
    EXPECT_EQ(Saved(), stored);
    // In an SQL LIKE pattern % matches anything. As a key it must match only itself, and no such
    // key was stored.
    EXPECT_FALSE(Await(Record().Child("%").Get()).Exists());
}

TEST_F(DatabaseTest, TransactionsCountOnlyTheLastAttempt)
{
    // From here on a handler runs more than once for each transaction: first with null, then with
    // the stored value, as the list of seen values shows.
    Services().RerunTransactionHandlers();
    EXPECT_FALSE(Await(Record().Child("Gold").Transact(AddOne)).applied);
    EXPECT_EQ(Saved(), Json());

    SeedSaved("Gold", "41");
    // Shared, because the handler is handed over to the transaction and the test still reads the
    // list afterwards.
    const auto seen = std::make_shared<Json::Array>();
    const TransactionResult result = Await(Record().Child("Gold").Transact([seen](const Json& current) {
        seen->push_back(current);
        return AddOne(current);
    }));
    // The first run got null, for which AddOne gives up, yet the transaction goes on. Only the run
    // with "41" decides, and gives 42.
    EXPECT_THAT(*seen, ElementsAre(Json(), Json("41")));
    EXPECT_TRUE(result.applied);
    EXPECT_EQ(result.snapshot.Value(), 42);

    SeedSaved("Gold", "abc");
    EXPECT_THROW(Await(Record().Child("Gold").Transact(AddOne)), engine::JsonError);
    // The handler that threw must not leave the place blocked for later writes.
    EXPECT_EQ(ErrorOf(Record().Child("Gold").Set(1)), std::nullopt);
}

TEST_F(DatabaseTest, APlayerReachesOnlyTheirOwnRecordAndReadsTheSettings)
{
    // The last two paths are near misses: one begins with the player's id but goes on, the other
    // has the id one level too deep.
    for (const std::string& path : std::vector<std::string>{"", "Save", "Save/TEMPUID/Gold", "Save/Counter",
                                                            "Save/" + m_uid + "x", "Save/other/" + m_uid}) {
        const DatabaseRef place = Database().Child(path);
        EXPECT_EQ(ErrorOf(place.Get()), ErrorCode::PermissionDenied) << path;
        EXPECT_EQ(ErrorOf(place.GetLastByChild("Gold", 1)), ErrorCode::PermissionDenied) << path;
        EXPECT_EQ(ErrorOf(place.Transact(AddOne)), ErrorCode::PermissionDenied) << path;
        EXPECT_EQ(ErrorOf(place.Remove()), ErrorCode::PermissionDenied) << path;
    }
    // These places can be read by a signed-in player but not written, even the entry that carries
    // the player's own id.
    for (const std::string& path : std::vector<std::string>{"Version", "GameData/BlockUser/" + m_uid, "Elsewhere"}) {
        EXPECT_EQ(ErrorOf(Database().Child(path).Get()), std::nullopt) << path;
        EXPECT_EQ(ErrorOf(Database().Child(path).Set(0)), ErrorCode::PermissionDenied) << path;
    }
    Accounts().SignOut();
    EXPECT_EQ(ErrorOf(Record().Get()), ErrorCode::PermissionDenied);
}

TEST_F(DatabaseTest, ThePlayerCounterOnlyGoesUpByOne)
{
    const DatabaseRef counter = Database().Child("Save/Counter/Player");
    // The result is 1 although AddOne gives up on null, so the counter already holds 0 before the
    // first player is counted.
    EXPECT_EQ(Await(counter.Transact(AddOne)).snapshot.Value(), 1);
    // The counter stands at 1, so only the integer 2 would be allowed. 0 goes down, 3 skips one,
    // "2" is a text, 2.0 is not an integer and null would remove the counter.
    for (const Json& value : Json::Array{0, 3, "2", 2.0, nullptr}) {
        EXPECT_EQ(ErrorOf(counter.Set(value)), ErrorCode::PermissionDenied) << value.Write();
    }
    Services().Seed("Save/Counter/Player", nullptr);
    // Returning the null it was given is a result, unlike the missing value of AddOne, so the
    // transaction counts as applied.
    EXPECT_TRUE(Await(counter.Transact([](const Json& current) { return current; })).applied);
    Accounts().SignOut();
    EXPECT_EQ(ErrorOf(counter.Transact(AddOne)), ErrorCode::PermissionDenied);
}

TEST_F(DatabaseTest, APlayerWritesOnlyTheirOwnWellFormedLeaderboardRow)
{
    const DatabaseRef row = Board().Child(m_uid);
    Services().Clock().Set(kStartTime + 777);
    // The timestamp is filled in from the server's clock, set just before, so Date becomes
    // kStartTime + 777.
    Await(row.Update({{"/Av", 1}, {"/Floor", 7}, {"/Date", ServerTimestamp()}}));
    const Json expected = Json::Object{{"Av", 1}, {"Floor", 7}, {"Date", kStartTime + 777}};

    // Another player's row, the whole board and the season's end are out of reach. In the player's
    // own row a value must have the right shape: no bare number for the row, no text, nothing
    // beyond 32 bits, no fraction and nothing below a number.
    const std::pair<DatabaseRef, Json> refused[] = {
        {Board().Child("other/Floor"), 1},
        {Board(), nullptr},
        {SeasonDatabase().Child("currentSeason"), 1},
        {row, 5},
        {row, Json::Object{{"Floor", "7"}}},
        {row.Child("Floor"), 3'000'000'000},
        {row.Child("Av"), 1.5},
        {row.Child("Av/below"), 1},
    };
    for (const auto& [place, value] : refused) {
        EXPECT_EQ(ErrorOf(place.Set(value)), ErrorCode::PermissionDenied) << place.Path().Text();
    }
    EXPECT_EQ(Await(row.Get()).Value(), expected);
}

TEST_F(DatabaseTest, AQueryAnswersTheLastChildrenAscendingWithOrWithoutTheIndex)
{
    EXPECT_FALSE(Await(Board().GetLastByChild("Floor", 25)).Exists());
    // Four rows tie at Floor 9 and are told apart by key: 9 and 10 as numbers, then a and a- as
    // text. The row called none has no Floor at all.
    Services().Seed(Board().Path().Text(), Json::Parse(R"({"none": {"Av": 1}, "top": {"Floor": 10}, "low": {"Floor": 2},
        "a": {"Floor": 9}, "a-": {"Floor": 9}, "10": {"Floor": 9}, "9": {"Floor": 9}, "gone": {"Floor": 99}})"),
                    Service::SeasonDatabase);
    // With 99 this row would come out on top, so a query that still found it after its removal
    // would show at once.
    Services().Seed("record/500/leaderBoard/gone", nullptr, Service::SeasonDatabase);
    // Season 5000 begins with the same digits as 500. Its 99 must not turn up in the shorter one's
    // board.
    Services().Seed("record/5000/leaderBoard/elsewhere/Floor", 99, Service::SeasonDatabase);

    const Snapshot best = Await(Board().GetLastByChild("Floor", 4));
    // The full order is none, low, 9, 10, a, a-, top, and the last four of it are kept, still
    // ascending.
    EXPECT_THAT(KeysOf(best), ElementsAre("10", "a", "a-", "top"));
    EXPECT_EQ(best.Child("top/Floor").As<int>(), 10);
    EXPECT_THAT(KeysOf(Await(Board().GetLastByChild("Floor", 25))),
                ElementsAre("none", "low", "9", "10", "a", "a-", "top"));
    // Only none has an Av. The rest tie without one, and top has the last key among them, so it
    // fills the second place.
    EXPECT_THAT(KeysOf(Await(Board().GetLastByChild("Av", 2))), ElementsAre("top", "none"));
}

TEST_F(DatabaseTest, ASeasonRollsOnceItsEndHasPassed)
{
    constexpr std::int64_t kLength = 14 * engine::kMillisecondsPerDay;
    // Gives the end of the previous season and of the current one, both counted from the start
    // time, and the number of seasons that have ended.
    const auto keysAt = [](std::int64_t time) {
        Services().Clock().Set(kStartTime + time);
        const std::int64_t current = Season("currentSeason");
        // Set again in case time has passed during the awaited read. One millisecond before the
        // end, that could already tip the season over.
        Services().Clock().Set(kStartTime + time);
        const Json before = Services().Peek("beforeSeason", Service::SeasonDatabase);
        return std::tuple(before.As<std::int64_t>() - kStartTime, current - kStartTime, Season("info/seasonCount"));
    };
    EXPECT_EQ(keysAt(kLength - 1), std::tuple(0, kLength, 0));
    // A season is over at the very moment of its end, not a millisecond later.
    EXPECT_EQ(keysAt(kLength), std::tuple(kLength, 2 * kLength, 1));
    Restart();
    // Several lengths have gone by unseen but count as one change: the previous end is the 2
    // lengths noted last, the new end is the next multiple after now, 6 lengths, and the count
    // goes from 1 to 2.
    EXPECT_EQ(keysAt(5 * kLength + 1), std::tuple(2 * kLength, 6 * kLength, 2));
}

TEST_F(DatabaseTest, SeedsEachValueOnceAndNeverOverAnother)
{
    EXPECT_TRUE(Services().Peek("Version").IsText());
    Services().Seed("Version", "7.7");
    // Removes the value. The restart must neither put it back nor replace the Version changed
    // above.
    Services().Seed("updateURL", nullptr);
    Restart();
    EXPECT_EQ(Services().Peek("Version"), "7.7");
    EXPECT_EQ(Services().Peek("updateURL"), Json());
}

} // namespace
} // namespace services
