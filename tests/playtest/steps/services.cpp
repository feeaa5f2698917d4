// Steps that reach behind the services: stored values, the server's clock, requests and ads.

#include "engine/base/date.h"
#include "services/accounts.h"
#include "services/local/local_services.h"
#include "services/preferences.h"
#include "tests/playtest/playtest.h"

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>

namespace playtest {
namespace {

using engine::Json;
using namespace services;

/// Where a value is kept. A record is the signed-in player's part of the database.
enum class Store { Record, Database, Season, Preference };
enum class Unit { Seconds, Minutes, Hours, Days };
enum class Fate { Fail, Hold, Cancel };
enum class Availability { Available, Unavailable };

/// "any", a kind of request such as "transaction", part of a path such as "/Gold", or "set:/Gold" for both.
struct Requests {
    RequestFilter filter;
};

void Read(Requests& out, const Word& word)
{
    const std::size_t colon = word.text.find(':');
    if (colon == std::string::npos && word.text.find('/') != std::string::npos) {
        out.filter.path = word.text;
    } else if (!word.Is("any")) {
        playtest::Read(out.filter.kind.emplace(), Word{word.text.substr(0, colon)});
        out.filter.path = colon == std::string::npos ? "" : word.text.substr(colon + 1);
    }
}

LocalServices& Local()
{
    return LocalServices::Current();
}

Verdict IsSignedIn(Playtest& /*test*/)
{
    return {Accounts().CurrentUser().has_value(), "nobody is signed in"};
}

std::string PathIn(Store store, const std::string& path)
{
    return store == Store::Record ? fmt::format("Save/{}/{}", Accounts().CurrentUser().value().id, path) : path;
}

Service DatabaseOf(Store store)
{
    return store == Store::Season ? Service::SeasonDatabase : Service::Database;
}

Json ReadPreference(const std::string& key)
{
    // A preference of the other type reads as the fallback, whichever that is.
    const PreferenceStore& preferences = Preferences();
    if (preferences.GetInt(key, 0) == preferences.GetInt(key, 1)) {
        return preferences.GetInt(key);
    }
    return preferences.Has(key) ? Json(preferences.GetText(key)) : Json();
}

Json ReadValue(Store store, const std::string& path)
{
    return store == Store::Preference ? ReadPreference(path) : Local().Peek(PathIn(store, path), DatabaseOf(store));
}

void SetValue(Playtest& test, Store store, const std::string& path, const Json& value)
{
    if (store == Store::Preference) {
        value.IsText() ? Preferences().SetText(path, value.Text()) : Preferences().SetInt(path, value.As<int>());
        return;
    }
    if (store == Store::Record) {
        test.WaitUntil([&test] { return IsSignedIn(test); });
    }
    Local().Seed(PathIn(store, path), value, DatabaseOf(store));
}

Verdict Judge(Playtest& test, Store store, const std::string& path, const std::function<bool(const Json&)>& accepts)
{
    if (const Verdict signedIn = IsSignedIn(test); store == Store::Record && !signedIn.holds) {
        return signedIn;
    }
    const Json value = ReadValue(store, path);
    return {accepts(value), "it is " + value.Write()};
}

/// Prints a stored value on a line of its own, for whatever runs the script to compare. The line is out before the
/// next step starts, so a process that is killed has printed every value that it had read.
void NoteValue(Playtest& test, Store store, const std::string& path)
{
    if (store == Store::Record) {
        test.WaitUntil([&test] { return IsSignedIn(test); });
    }
    const std::string& line = test.CurrentLine().text;
    fmt::print("{} = {}\n", std::string_view(line).substr(line.find(' ') + 1), ReadValue(store, path).Write());
    std::fflush(stdout);
}

/// From here on every write that would make a file longer fails, as on a full disk. Only the soft limit moves, so
/// that room can be given back.
void FillDisk(Playtest& /*test*/)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw engine::Error("cannot limit the size of files");
    }
}

void FreeDisk(Playtest& /*test*/)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

Verdict ValueIs(Playtest& test, Store store, const std::string& path, const Json& wanted)
{
    return Judge(test, store, path, [&](const Json& value) { return value == wanted; });
}

Verdict ValueIsNot(Playtest& test, Store store, const std::string& path, const Json& unwanted)
{
    return Judge(test, store, path, [&](const Json& value) { return value != unwanted; });
}

template <class Compare>
Verdict ValueCompares(Playtest& test, Store store, const std::string& path, const Json& limit)
{
    return Judge(test, store, path, [&](const Json& value) {
        return !value.IsNull() && Compare()(value.As<double>(), limit.As<double>());
    });
}

std::int64_t MillisecondsOf(int amount, Unit unit)
{
    constexpr std::int64_t kSeconds[] = {1, 60, 3600, engine::kSecondsPerDay};
    return amount * kSeconds[static_cast<int>(unit)] * 1000;
}

void MoveServerClock(Playtest& /*test*/, int amount, Unit unit)
{
    Local().Clock().Advance(MillisecondsOf(amount, unit));
}

/// The server's clock runs with the device's.
void MoveBothClocks(Playtest& /*test*/, int amount, Unit unit)
{
    engine::WallClock::Set(engine::WallClock::Now() + MillisecondsOf(amount, unit));
}

void AddRule(Fate fate, RequestFilter filter)
{
    constexpr std::array kRules{&RequestQueue::Fail, &RequestQueue::Hold, &RequestQueue::Cancel};
    (Local().Requests().*kRules[static_cast<int>(fate)])(std::move(filter));
}

template <Fate What>
void CatchNext(Playtest& /*test*/, Requests requests)
{
    AddRule(What, std::move(requests.filter));
}

template <Fate What>
void CatchAll(Playtest& /*test*/, Requests requests)
{
    requests.filter.count = RequestFilter::kAll;
    AddRule(What, std::move(requests.filter));
}

void FailNth(Playtest& /*test*/, Requests requests, int ordinal)
{
    requests.filter.skip = ordinal - 1;
    AddRule(Fate::Fail, std::move(requests.filter));
}

void RestoreRequests(Playtest& /*test*/)
{
    Local().Requests().Restore();
}

void FailHeld(Playtest& /*test*/)
{
    Local().Requests().FailHeld();
}

Verdict IsHeld(Playtest& /*test*/)
{
    return {Local().Requests().HeldCount() > 0, "no request is held"};
}

Verdict IsIdle(Playtest& /*test*/)
{
    return {Local().Requests().IsIdle(), "requests are under way"};
}

void ScriptAds(Playtest& /*test*/, AdOutcome outcome)
{
    Local().Ads().Script(outcome);
}

void SupplyAds(Playtest& /*test*/, Availability availability)
{
    Local().Ads().SetAvailable(availability == Availability::Available);
}

/// Counts the events of the game-analytics service in the install's own file of them.
Verdict WasSentTimes(Playtest& test, const std::string& event, int times)
{
    std::ifstream file(test.DataFolder() / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::Parse(line);
        count += entry["service"] == Json("design") && entry["event"] == Json(event) ? 1 : 0;
    }
    return {count == times, fmt::format("it was sent {} times", count)};
}

} // namespace

Vocabulary ServiceVocabulary()
{
    return {
        .steps =
            {
                {"set STORE PATH to VALUE", SetValue},
                {"advance server clock by N UNIT", MoveServerClock},
                {"advance both clocks by N UNIT", MoveBothClocks},
                {"fail next request FILTER", CatchNext<Fate::Fail>},
                {"cancel next request FILTER", CatchNext<Fate::Cancel>},
                {"hold next request FILTER", CatchNext<Fate::Hold>},
                {"fail every request FILTER", CatchAll<Fate::Fail>},
                {"fail request FILTER number N", FailNth},
                {"fail held requests", FailHeld},
                {"release requests", RestoreRequests},
                {"ads end as OUTCOME", ScriptAds},
                {"ads are STATE", SupplyAds},
                {"note STORE PATH", NoteValue},
                {"the disk is full", FillDisk},
                {"the disk has room", FreeDisk},
            },
        .conditions =
            {
                {"STORE PATH is VALUE", ValueIs},
                {"STORE PATH is not VALUE", ValueIsNot},
                {"STORE PATH is at least N", ValueCompares<std::greater_equal<>>},
                {"STORE PATH is at most N", ValueCompares<std::less_equal<>>},
                {"signed in", IsSignedIn},
                {"a request waits", IsHeld},
                {"requests are done", IsIdle},
                {"event TEXT was sent N times", WasSentTimes},
            },
    };
}

} // namespace playtest
