// The real program's start as a player waits for it: on the wall clock, with frames paced as the desktop paces them
// and a picture drawn after each turn, on a surface without a display.

#include "app/application.h"
#include "app/frame_pacer.h"
#include "bench/bench.h"
#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "tests/playtest/selector.h"
#include "tests/playtest/sight.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <thread>

namespace bench {
namespace {

using app::FramePacer;
using Clock = FramePacer::Clock;

constexpr engine::Vec2 kPictureSize{444, 960};
/// A start that takes longer than this has failed.
constexpr std::chrono::seconds kPatience{60};
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

/// The most memory that the process has held since `ForgetPeak`, from the kernel's count.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find_first_not_of(" \t", 6))) * 1024 / kBytesPerMegabyte;
        }
    }
    return 0;
}

/// Gives back what is free and starts the peak afresh from what is held now, so that the starts' own peak shows.
void ForgetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool AnyShows(const std::string& object)
{
    return std::ranges::any_of(playtest::Selector(object).FindAll(),
                               [](const engine::Ref<engine::Node>& node) { return playtest::Shows(*node); });
}

/// The town stands in front of the player, and nothing loads over it.
bool TownShows()
{
    return AnyShows("Town") && !AnyShows("LoadingScreen/Overlay");
}

/// Keeps the game's chatter off the benchmark's table, and remembers the first error that it logs.
class QuietLog {
public:
    QuietLog()
        : m_previous(engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
              if (level == engine::Log::Level::Error && m_error.empty()) {
                  m_error = line;
              }
          }))
    {
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    ~QuietLog() { engine::Log::SetSink(m_previous); }

    void ThrowIfError() const
    {
        if (!m_error.empty()) {
            throw engine::Error("the game logged an error: {}", m_error);
        }
    }

private:
    engine::Log::Sink m_previous;
    std::string m_error;
};

struct Wait {
    double seconds = 0; ///< From before the window opened.
    int frames = 0;     ///< Of game time.
};

/// Opens the window and starts the game on an install, as the program does, and runs it until `ready` holds after a
/// picture.
Wait TimeStart(const std::filesystem::path& dataFolder, const std::function<bool()>& ready)
{
    const QuietLog log;
    const Clock::time_point start = Clock::now();
    engine::Window window(engine::Offscreen{kPictureSize});
    app::Application game({.dataFolder = dataFolder, .seed = 1});
    engine::Renderer& renderer = game.GetRenderer();
    game.Start(std::string(app::Application::kFirstScene));

    FramePacer pacer(Clock::now());
    int frames = 0;
    do {
        if (Clock::now() - start > kPatience || game.HasQuit()) {
            throw engine::Error("the game did not get there");
        }
        std::this_thread::sleep_until(pacer.NextDue(engine::Screen::TargetFrameRate()));
        for (int due = pacer.TakeDueFrames(Clock::now()); due > 0 && !game.HasQuit(); --due) {
            game.RunFrame();
            ++frames;
        }
        renderer.Draw();
        window.Present();
        log.ThrowIfError();
    } while (!ready());
    return {std::chrono::duration<double>(Clock::now() - start).count(), frames};
}

/// Every iteration times a whole start of its own, which the benchmark's clock would count with its teardown.
void Report(benchmark::State& state, const std::function<Wait()>& oneStart)
{
    ForgetPeak();
    try {
        int frames = 0;
        for (auto _ : state) {
            const Wait wait = oneStart();
            state.SetIterationTime(wait.seconds);
            frames += wait.frames;
        }
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

/// From nothing to the first picture of a new install.
void FirstPicture(benchmark::State& state)
{
    Report(state, [] {
        const tests::TempFolder data;
        return TimeStart(data.Path(), [] { return true; });
    });
}

/// From nothing to the town of a player who has played before on this install.
void ReturningTown(benchmark::State& state)
{
    const tests::TempFolder data;
    Play(state, "town.steps", [](playtest::Playtest& /*game*/) {}, data.Path());
    Report(state, [&data] { return TimeStart(data.Path(), TownShows); });
}

BENCHMARK(FirstPicture)->Name("Start/FirstPicture")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReturningTown)->Name("Start/Town")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
