/*
 * Turns the command line into playtest options, reads the script and plays it in one game. Without
 * a data folder of its own the run gets a temporary one, and whether any data is kept decides the
 * date the game sees. The report of a failure goes to stderr with a failing exit code; the count
 * of passed steps goes to stdout.
 */
#include "app/guarded_main.h"
#include "engine/base/date.h"
#include "tests/playtest/playtest.h"
#include "tests/support/temp_folder.h"

#include <CLI/CLI.hpp>

namespace {

/// 3 March 2025, noon UTC.
constexpr std::int64_t kFreshInstallTime = 1'741'003'200'000;

int Run(int argc, char** argv)
{
    std::filesystem::path script;
    // These values stand when the options are not given; the fixed seed gives repeated runs the
    // same random numbers.
    playtest::Playtest::Options options{.game = {.seed = 1}, .shots = "shots"};

    CLI::App command("Plays Torvanel from a script, without a display. docs/playtests.md describes the steps.",
                     "torvanel-playtest");
    command.add_option("script", script, "One step a line")->type_name("SCRIPT")->required();
    command.add_option("--seed", options.game.seed, "Seed of the random numbers (default: 1)")->type_name("N");
    command.add_option("--data-dir", options.game.dataFolder, "The install's folder (default: a temporary one)")
        ->type_name("DIR");
    command.add_option("--services", options.game.servicesFile, "The services' file (default: in the data folder)")
        ->type_name("FILE");
    command.add_option("--shots", options.shots, "Where screenshots go (default: shots)")->type_name("DIR");
    command.add_option("--content", options.extraContent, "Mount a folder over the game's content")->type_name("DIR");
    command.add_option("--scene", options.firstScene, "Open this scene first")->type_name("NAME");
    command.add_flag("-v,--verbose", options.verbose, "Print each step and the game's log");
    // On a wrong argument or a call for help this macro returns from Run with CLI11's exit code,
    // so nothing below runs.
    CLI11_PARSE(command, argc, argv);

    // Data that outlives the run may meet the real game, and so must carry real dates.
    const bool keepsData = !options.game.dataFolder.empty() || !options.game.servicesFile.empty();
    // Has to be settled before the temporary folder is filled in below, after which the data
    // folder is no longer empty. A services' file alone also counts as kept data.
    options.game.testTime = keepsData ? engine::WallClock::Now() : kFreshInstallTime;

    // Declared ahead of the game, so it outlives the Playtest that works in its folder.
    const tests::TempFolder temporary;
    if (options.game.dataFolder.empty()) {
        options.game.dataFolder = temporary.Path();
    }
    // Must stay alive and unmoved while the script plays, as Playtest keeps pointers to single
    // lines.
    const std::vector<playtest::Line> lines = playtest::ReadScript(script);
    if (const auto failure = playtest::Playtest(options).Play(lines)) {
        fmt::print(stderr, "{}", *failure);
        return EXIT_FAILURE;
    }
    fmt::print("{}: all {} steps passed\n", script.string(), lines.size());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    return app::GuardedMain("", Run, argc, argv);
}
