/*
 * Runs a script against the game and turns whatever goes wrong into one report. Play prepares the
 * game, runs each line's action and finishes; the actions call back into the methods that run
 * frames, wait or restart. The log sink sorts out unexpected errors as they come, and
 * ThrowIfErrorLogged raises them after each frame and each step. Those exceptions end in Play,
 * which adds the current line, the visible screen and the end of the log.
 */
#include "tests/playtest/playtest.h"

#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/base/date.h"
#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/device/url.h"
#include "engine/render/renderer.h"
#include "services/local/local_services.h"
#include "tests/playtest/sight.h"

namespace playtest {
namespace {

using engine::Error;

constexpr float kUsualPatience = 30;
constexpr std::size_t kReportedLogLines = 10;

} // namespace

Playtest::Playtest(Options options) : m_options(std::move(options))
{
    // The sink is bound to this object, which therefore must not move or be copied while it is
    // installed.
    m_previousSink = engine::Log::SetSink(std::bind_front(&Playtest::OnLog, this));
}

Playtest::~Playtest()
{
    // The game ends while the sink still listens; only then does the former sink return, before
    // the members that OnLog writes to are gone.
    m_game.reset();
    engine::Log::SetSink(m_previousSink);
}

std::optional<std::string> Playtest::Play(const std::vector<Line>& script)
{
    try {
        Prepare();
        PlayLines(script);
        Finish();
    } catch (const std::exception& failure) {
        return Report(failure.what());
    }
    return std::nullopt;
}

void Playtest::PlayLines(const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        // Set before the action runs, so that a failure is reported against this line.
        m_line = &line;
        Trace("> " + line.text);
        line.action(*this);
        // Catches errors logged by a step that runs no frame.
        ThrowIfErrorLogged();
    }
}

// Also serves every restart. The log is cleared before the new game is made, so its first lines
// are kept, while opened addresses and sound counts carry on. Configuration is replayed in its
// first order, so a later change still overrides an earlier one.
void Playtest::Prepare()
{
    m_logLines.clear();
    m_game.emplace(m_options.game);
    std::ranges::for_each(m_options.extraContent, engine::Content::Mount);
    engine::UrlOpened().Add([this](const std::string& url) { m_openedUrls.push_back(url); });
    engine::Audio::Started().Add([this](const std::string& path, engine::Vec2 /*gain*/) { ++m_heardSounds[path]; });
    for (const auto& change : m_configuration) {
        change();
    }
}

void Playtest::Finish()
{
    // Ends the game before the checks, so that errors logged on the way out count too.
    m_game.reset();
    m_started = false;
    ThrowIfErrorLogged();
    for (const ExpectedError& expected : m_expectedErrors) {
        if (!expected.seen) {
            m_line = expected.line;
            throw Error("the game never logged this error");
        }
    }
}

void Playtest::Start()
{
    // The flag is set before RunFrames, which calls Start itself and would otherwise recurse
    // without end.
    if (!std::exchange(m_started, true)) {
        m_game->Start(m_options.firstScene);
        RunFrames();
    }
}

// Reads both clocks before the old game ends and hands them on, so that time does not jump back to
// the start of the test.
void Playtest::Restart()
{
    m_options.game.testTime = engine::WallClock::Now();
    const std::int64_t serverTime = services::LocalServices::Current().Clock().Now();
    m_game.reset();
    m_started = false;
    Prepare();
    services::LocalServices::Current().Clock().Set(serverTime);
}

// With "/tmp/a" as the first folder, "first" goes back to it and "b" gets "/tmp/a/install-b". The
// first folder is remembered once, since the option later names another install, and the services'
// file is pinned so that it does not move along with the data folder.
void Playtest::RestartAs(const std::string& install)
{
    app::Application::Options& game = m_options.game;
    if (m_firstDataFolder.empty()) {
        m_firstDataFolder = std::filesystem::absolute(game.dataFolder);
    }
    if (game.servicesFile.empty()) {
        game.servicesFile = m_firstDataFolder / "services.db";
    }
    game.dataFolder = install == "first" ? m_firstDataFolder : m_firstDataFolder / ("install-" + install);
    Restart();
}

void Playtest::Configure(std::function<void()> change)
{
    // Runs before it is stored: after the move there would be nothing left to call, and a change
    // that throws is not replayed.
    change();
    m_configuration.push_back(std::move(change));
}

void Playtest::ConfigureStart(std::function<void()> change)
{
    ThrowIfStarted();
    Configure(std::move(change));
}

void Playtest::SetFirstScene(std::string name)
{
    ThrowIfStarted();
    m_options.firstScene = std::move(name);
}

// Starts the game if need be, and Start runs a frame of its own: a first call with a count of 1
// runs two. A quit is noticed only when a further frame is asked for.
void Playtest::RunFrames(int count)
{
    Start();
    for (int frame = 0; frame < count; ++frame) {
        if (m_game->HasQuit()) {
            throw Error("the game has quit");
        }
        m_game->RunFrame();
        ThrowIfErrorLogged();
    }
}

void Playtest::RunSeconds(float seconds)
{
    RunFrames(engine::RoundToInt(seconds / engine::Time::kFrame));
}

void Playtest::Repeat(const std::function<void()>& advance, const std::function<Verdict()>& until, float seconds)
{
    Start();
    const float patience = m_line->patience.value_or(seconds);
    const double deadline = engine::Time::RealNow() + patience;
    // The check comes before the deadline and before any frame, so a condition that already holds
    // costs nothing, and one that comes true on the last advance still passes.
    for (Verdict verdict = until(); !verdict.holds; verdict = until()) {
        if (engine::Time::RealNow() >= deadline) {
            throw Error("timed out after {} s: {}", patience, verdict.finding);
        }
        advance();
    }
}

void Playtest::WaitUntil(const std::function<Verdict()>& check)
{
    Repeat([this] { RunFrames(); }, check, kUsualPatience);
}

void Playtest::ExpectError(std::string text)
{
    // Remembers the step too, so that Finish can blame it if the error never comes.
    m_expectedErrors.push_back({.text = std::move(text), .line = m_line});
}

void Playtest::SaveScreenshot(const std::string& name)
{
    Start();
    // Made for the first screenshot, at the screen's size then, and kept for later ones.
    if (!m_surface) {
        m_surface.emplace(engine::Offscreen{engine::Screen::Size()});
    }
    std::filesystem::create_directories(m_options.shots);
    m_game->GetRenderer().Capture().SavePng(m_options.shots / (name + ".png"));
}

void Playtest::Trace(std::string_view line) const
{
    if (m_options.verbose) {
        fmt::print(stderr, "{}\n", line);
    }
}

int Playtest::TimesHeard(std::string_view path) const
{
    const auto heard = m_heardSounds.find(path);
    return heard == m_heardSounds.end() ? 0 : heard->second;
}

// Only records, and leaves the throwing to ThrowIfErrorLogged, so that no exception passes through
// the game code that logged.
void Playtest::OnLog(engine::Log::Level level, std::string_view line)
{
    Trace(line);
    m_logLines.emplace_back(line);
    if (level != engine::Log::Level::Error) {
        return;
    }
    bool expected = false;
    // Goes through all expectations without stopping: "a deliberate fault" satisfies both
    // "deliberate" and "fault".
    for (ExpectedError& error : m_expectedErrors) {
        if (engine::Contains(line, error.text)) {
            expected = error.seen = true;
        }
    }
    if (!expected) {
        m_unexpectedErrors.emplace_back(line);
    }
}

void Playtest::ThrowIfErrorLogged() const
{
    if (!m_unexpectedErrors.empty()) {
        throw Error("the game logged an error: {}", m_unexpectedErrors.front());
    }
}

void Playtest::ThrowIfStarted() const
{
    if (m_started) {
        throw Error("the game has started already; put this step first, or right after a restart");
    }
}

std::string Playtest::Report(std::string_view cause) const
{
    // There is no line yet when preparing the game fails, and the report then begins with the
    // cause.
    std::string report = m_line ? fmt::format("{}: {}\n  ", m_line->place, m_line->text) : "";
    report += fmt::format("{}\n", cause);
    if (m_started) {
        report += fmt::format("\nVisible after {:.1f} s:\n{}", engine::Time::RealNow(), DescribeVisible());
    }
    if (!m_logLines.empty()) {
        // A span cannot give more than it has: of 25 lines the last 10 are shown, of 3 all 3.
        const auto last = std::span(m_logLines).last(std::min(kReportedLogLines, m_logLines.size()));
        report += fmt::format("\nThe log ends:\n  {}\n", engine::Join(last, "\n  "));
    }
    return report;
}

} // namespace playtest
