#pragma once

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/device/window.h"
#include "tests/playtest/script.h"

#include <map>
#include <optional>

namespace playtest {

/// The real game under a script's control: without a display, and as fast as it will go.
///
/// The game is prepared (content mounted, services installed) before a step runs, but its first scene opens only when
/// a step needs it. What a script does before that is what the game finds when it starts.
class Playtest {
public:
    struct Options {
        app::Application::Options game;
        std::string firstScene{app::Application::kFirstScene};
        std::vector<std::filesystem::path> extraContent;
        std::filesystem::path shots;
        bool verbose = false;
    };

    explicit Playtest(Options options);
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

    /// Runs the script and ends the game. Answers the report of the first failure, if any.
    std::optional<std::string> Play(const std::vector<Line>& script);

    // For steps

    /// Runs each step in turn; the last one run stays the current line, for the report of a failure.
    void PlayLines(const std::vector<Line>& lines);

    app::Application& Game() { return *m_game; }
    const Line& CurrentLine() const { return *m_line; }

    /// Opens the first scene unless it is open.
    void Start();
    /// Ends the game as a quit does, and prepares it again on the same data.
    void Restart();
    /// The same as another install: a data folder of its own, and the services' file of the first, which is "first".
    void RestartAs(const std::string& install);
    /// Changes the prepared game now, and again after every restart.
    void Configure(std::function<void()> change);
    /// The same, for a change that comes too late once the game has started.
    void ConfigureStart(std::function<void()> change);
    void SetFirstScene(std::string name);

    /// Each throws as soon as the game has logged an unexpected error or has quit.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Calls `advance`, which must run frames, until the check holds. Throws with its finding once the line's
    /// patience, or else `seconds`, has run out.
    void Repeat(const std::function<void()>& advance, const std::function<Verdict()>& until, float seconds);
    void WaitUntil(const std::function<Verdict()>& check);

    /// From here on such errors are no failure; it is one if the script ends without any.
    void ExpectError(std::string text);
    /// The lines of every level since the last restart.
    const std::vector<std::string>& LogLines() const { return m_logLines; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    /// How many times the sound of that path started, muted or not.
    int TimesHeard(std::string_view path) const;
    const std::filesystem::path& DataFolder() const { return m_options.game.dataFolder; }
    std::uint64_t Seed() const { return m_options.game.seed; }

    /// The first one starts GL.
    void SaveScreenshot(const std::string& name);

private:
    struct ExpectedError {
        std::string text;
        const Line* line = nullptr;
        bool seen = false;
    };

    void Prepare();
    void Finish();
    void Trace(std::string_view line) const;
    void OnLog(engine::Log::Level level, std::string_view line);
    void ThrowIfErrorLogged() const;
    void ThrowIfStarted() const;
    std::string Report(std::string_view cause) const;

    Options m_options;
    const Line* m_line = nullptr;
    std::vector<std::function<void()>> m_configuration;
    std::filesystem::path m_firstDataFolder; ///< Before a restart as another install.
    std::vector<ExpectedError> m_expectedErrors;
    std::vector<std::string> m_unexpectedErrors;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_openedUrls;
    /// By path: a long script starts sounds by the hundred thousand, and only their counts are asked.
    std::map<std::string, int, std::less<>> m_heardSounds;
    engine::Log::Sink m_previousSink;
    std::optional<engine::Window> m_surface;
    std::optional<app::Application> m_game;
    bool m_started = false;
};

} // namespace playtest
