#pragma once

#include "engine/scene/runtime.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

namespace app {

/// One start of the game: its world, content and services joined, ready for the first scene to be opened. The window
/// program and the playtests both run it. Ending it sends the quit notice, finishes pending writes and saves the
/// preferences.
class Application {
public:
    static constexpr std::string_view kFirstScene = "Main";

    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path servicesFile; ///< Empty for one in the data folder.
        std::uint64_t seed = 0;
        /// Makes the run repeatable: the clock starts here (milliseconds since 1970) and goes with the frames, which
        /// wait for the services.
        std::optional<std::int64_t> testTime;
        bool showDebugShapes = false; ///< The outlines that the game adds for developers.
    };

    /// Throws, in words for the player, when the content or the saved data cannot be used.
    explicit Application(const Options& options);
    ~Application();

    /// Chooses the language, for which the device's facts must be in place, and opens the scene.
    void Start(const std::string& firstScene);
    void RunFrame() { m_runtime.RunFrame(); }
    bool HasQuit() const { return m_runtime.IsQuitRequested(); }

    /// Made on first use, for which a `Window` must be open and stay open.
    engine::Renderer& GetRenderer();

private:
    engine::Runtime m_runtime;
    std::unique_ptr<engine::Renderer> m_renderer;
};

} // namespace app
