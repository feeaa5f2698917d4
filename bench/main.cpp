/*
 * Turns a playtest into a benchmark: the measurement is added to the script as its last line, so
 * it meets the game in the state that the earlier steps left. `main` sets the pictures' folder
 * before the benchmarks run, and `Play` reads it on each call.
 */
#include "bench/bench.h"
#include "engine/base/date.h"
#include "tests/support/temp_folder.h"

namespace bench {
namespace {

/// 3 March 2025, noon UTC, as in the playtests.
constexpr std::int64_t kFreshInstallTime = 1'741'003'200'000;

} // namespace

std::filesystem::path& ShotsFolder()
{
    static std::filesystem::path folder;
    return folder;
}

void Play(benchmark::State& state, std::string_view script, const std::function<void(playtest::Playtest&)>& measure,
          const std::filesystem::path& dataFolder)
{
    // Both folders are declared ahead of the playtest, so they outlive its run.
    const tests::TempFolder data;
    const tests::TempFolder shots;
    playtest::Playtest::Options options{
        .game = {.dataFolder = dataFolder.empty() ? data.Path() : dataFolder, .seed = 1, .testTime = kFreshInstallTime},
        .shots = ShotsFolder().empty() ? shots.Path() : ShotsFolder(),
    };
    std::vector<playtest::Line> lines = playtest::ReadScript(std::filesystem::path(TORVANEL_BENCH_SCRIPTS) / script);
    lines.push_back({.place = "bench", .text = "measure", .action = measure});
    if (const auto failure = playtest::Playtest(options).Play(lines)) {
        state.SkipWithError(failure->c_str());
    }
}

} // namespace bench

int main(int argc, char** argv)
{
    // Takes out the flags that the library knows, so `argc == 3` below means that one option and
    // its value are left.
    benchmark::Initialize(&argc, argv);
    // What Google Benchmark leaves: `--shots DIR` keeps the pictures.
    if (argc == 3 && std::string_view(argv[1]) == "--shots") {
        bench::ShotsFolder() = argv[2];
    } else if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
