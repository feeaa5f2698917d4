// The queries whose cost grows with the number of players: the leaderboard and one player's record.

#include "tests/services_support/services_test.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Json;
using services::DatabaseRef;

constexpr int kBoardLength = 25;

/// The real local services on files of their own, with one player signed in.
class Backend : public tests::ServicesTest {
public:
    // Signs up first, as both seeders need the player's id for their entry 0.
    Backend() : m_uid(SignUp().id) {}

    // GoogleTest leaves this pure virtual; the empty body lets a benchmark make the fixture as a
    // plain object.
    void TestBody() override {}

    const std::string& Uid() const { return m_uid; }

    /// `count` rows on the board of season 1, the player's among them.
    void SeedBoard(int count) const
    {
        Json::Object rows;
        for (int row = 0; row < count; ++row) {
            // Row 0 takes the player's id, so the total stays `count`. The others are padded to
            // six digits: row 42 is `player000042`.
            const std::string key = row == 0 ? m_uid : fmt::format("player{:06}", row);
            // 7919 and 5000 share no factor, so the floors pass through all of 0 to 4999 in
            // scattered order before one repeats: rows 1, 2 and 3 get 2919, 838 and 3757. With
            // 100'000 rows each floor occurs 20 times, so the top 25 include ties.
            rows.emplace_back(key,
                              Json::Object{{"Av", row % 12}, {"Floor", (row * 7919) % 5000}, {"Date", kStartTime}});
        }
        Services().Seed(Board().Path().Text(), std::move(rows), services::Service::SeasonDatabase);
    }

    /// `count` records, the player's among them, each about the size of a played account's.
    void SeedRecords(int count) const
    {
        Json::Object records;
        for (int record = 0; record < count; ++record) {
            const std::string key = record == 0 ? m_uid : fmt::format("player{:06}", record);
            records.emplace_back(key, Record(record));
        }
        Services().Seed("Save", std::move(records));
    }

    static DatabaseRef Board() { return services::SeasonDatabase().Child("record/1/leaderBoard"); }
    DatabaseRef OwnRecord() const { return services::Database().Child("Save").Child(m_uid); }

    template <class T>
    static T Wait(const engine::Task<T>& task)
    {
        return Await(task);
    }

private:
    static Json Record(int number)
    {
        Json::Object runes;
        for (int rune = 0; rune < 20; ++rune) {
            // The level depends on the record and not on the rune: all twenty runes of record 9
            // have level 2.
            runes.emplace_back(fmt::format("{}", rune), Json::Object{{"ID", rune}, {"Level", number % 7}});
        }
        return Json::Object{{"Gold", number * 13},
                            {"Gem", number % 300},
                            {"TutorialStats", 1},
                            {"Name", fmt::format("Player {}", number)},
                            {"Runes", std::move(runes)}};
    }

    std::string m_uid;
};

void Leaderboard(benchmark::State& state)
{
    // Signing up and seeding come before the loop, which keeps them out of the measured time.
    Backend backend;
    backend.SeedBoard(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Waiting inside the iteration times the query up to its result, and not just its start.
        const services::Snapshot top = Backend::Wait(Backend::Board().GetLastByChild("Floor", kBoardLength));
        benchmark::DoNotOptimize(top);
    }
}

void Record(benchmark::State& state)
{
    Backend backend;
    backend.SeedRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const services::Snapshot record = Backend::Wait(backend.OwnRecord().Get());
        benchmark::DoNotOptimize(record);
    }
}

BENCHMARK(Leaderboard)->Name("Services/Leaderboard")->Arg(100'000)->Unit(benchmark::kMillisecond);
// The two sizes are a thousandfold apart, to show how far the cost of one player's record depends
// on the number of others.
BENCHMARK(Record)->Name("Services/Record")->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
