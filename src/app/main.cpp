/*
 * Reads the command line into the game's options and plays until the game ends. The variables hold
 * their defaults before parsing, so an option that is not given leaves its default; only the data
 * folder is looked up afterwards. Exceptions that leave `Run` are reported by `GuardedMain`.
 */
#include "app/desktop.h"
#include "app/guarded_main.h"
#include "engine/assets/content.h"
#include "engine/device/build_settings.h"
#include "engine/device/host.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

// Mounts the content itself, as the flag is handled during parsing, before an `Application` exists
// to do it.
std::string VersionLine()
{
    const engine::Runtime runtime;
    engine::Content::Mount(engine::Content::ShippedFolder());
    return "Torvanel " + engine::BuildSettings::AppVersion();
}

int Run(int argc, char** argv)
{
    app::Application::Options options{.seed = std::random_device()()};
    std::vector<std::filesystem::path> extraContent;
    std::string scene(app::Application::kFirstScene);

    CLI::App command("Torvanel, an action dungeon crawler.", "torvanel");
    command.set_version_flag("--version", VersionLine, "Print the version and exit");
    command
        .add_option("--data-dir", options.dataFolder,
                    "This install's preferences, credentials and cache (default: torvanel in the XDG data folder)")
        ->type_name("DIR");
    command
        .add_option("--services", options.servicesFile,
                    "The accounts and records, which installs may share (default: a file in the data folder)")
        ->type_name("FILE");
    command.add_option("--seed", options.seed, "Seed of the random numbers (default: a new one)")->type_name("N");
    const char* const authoring = "For work on content";
    command.add_option("--content", extraContent, "Mount a folder over the game's content")
        ->type_name("DIR")
        ->group(authoring);
    command.add_option("--scene", scene, "Open this scene first")->type_name("NAME")->group(authoring);
    command.add_flag("--debug-shapes", options.showDebugShapes, "Outline the reach of blows")->group(authoring);
    // This macro returns from `Run` after `--help`, `--version` or a bad argument, so no window
    // opens for them.
    CLI11_PARSE(command, argc, argv);

    if (options.dataFolder.empty()) {
        options.dataFolder = engine::Host::UserDataFolder("torvanel");
    }
    app::Desktop desktop(options);
    // Comes after the desktop, whose `Application` mounts the shipped content, and before `Play`,
    // so that the first scene can already come from these folders.
    std::ranges::for_each(extraContent, engine::Content::Mount);
    desktop.Play(scene);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    return app::GuardedMain("torvanel: ", Run, argc, argv);
}
