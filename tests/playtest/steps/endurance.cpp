// Steps for long play: what the engine holds from one run to the next, and a player who touches anything at random.

#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/census.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/hit_test.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/tools/timer_manager.h"
#include "game/core/ui/general_loading_screen.h"
#include "services/local/local_services.h"
#include "tests/playtest/playtest.h"

#include <unistd.h>

#include <fstream>
#include <random>

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TORVANEL_HEAP_FROM_SANITIZER 1
/// The sanitizer keeps freed memory in quarantine up to a cap, so the resident size climbs whatever the game does.
constexpr bool kResidentIsJudged = false;
#else
constexpr bool kResidentIsJudged = true;
#include <malloc.h>
#endif

namespace playtest {
namespace {

using namespace engine;

// What the engine holds

struct Figure {
    const char* name;
    double value;
    bool judged = true; ///< Or only shown.
};

/// Counts may wobble by a few from one run to the next, as enemies and shots fall at different moments.
constexpr double kCountSlack = 40;
constexpr double kCountShare = 0.05;
/// The heap settles in steps of whole pages and pools.
constexpr double kMemorySlackMb = 8;
constexpr double kMemoryShare = 0.05;
constexpr int kFewestSamples = 4;

double HeapInUseMb()
{
#ifdef TORVANEL_HEAP_FROM_SANITIZER
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const auto bytes = static_cast<double>(mallinfo2().uordblks);
#endif
    return bytes / (1024.0 * 1024.0);
}

/// From the second field of statm, in pages.
double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int PooledCopies()
{
    int count = 0;
    if (PoolingManager::instance) {
        for (const auto& [original, idle] : PoolingManager::instance->pools) {
            count += static_cast<int>(idle.size());
        }
    }
    return count;
}

std::vector<Figure> Measure()
{
    const Census census = TakeCensus();
    const auto count = [](int value) { return static_cast<double>(value); };
    return {
        {"objects", count(census.objects)},
        {"nodes", count(census.nodes)},
        {"tasks", count(census.tasks)},
        {"routines", count(census.routines)},
        {"delayed calls", count(census.delayedCalls)},
        {"handlers", count(census.handlers)},
        {"tweens", count(Tween::LiveCount())},
        {"timers", count(Pellorin::GameCore::Tool::TimerManager::HeldCount())},
        {"pooled copies", count(PooledCopies())},
        {"heap MB", HeapInUseMb()},
        {"resident MB", ResidentMb(), kResidentIsJudged},
    };
}

bool IsMemory(const Figure& figure)
{
    return std::string_view(figure.name).ends_with("MB");
}

/// One list of figures for each time the script counted.
std::vector<std::vector<Figure>>& Samples()
{
    static std::vector<std::vector<Figure>> samples;
    return samples;
}

void CountHoldings(Playtest& test)
{
    test.Start();
    std::vector<Figure> figures = Measure();
    std::string line = fmt::format("holdings {:>3}:", Samples().size() + 1);
    for (const Figure& figure : figures) {
        line += fmt::format("  {} {:.{}f}", figure.name, figure.value, IsMemory(figure) ? 1 : 0);
    }
    fmt::print("{}\n", line);
    Samples().push_back(std::move(figures));
}

double Highest(std::span<const std::vector<Figure>> samples, std::size_t figure)
{
    double highest = 0;
    for (const auto& sample : samples) {
        highest = std::max(highest, sample[figure].value);
    }
    return highest;
}

/// The first count comes before anything was loaded twice, and is left aside. Every figure of the later half of the
/// counts stays within a bound of the highest of the earlier half: what grows with each run breaks it sooner or later.
Verdict HoldingsLevelOff(Playtest& /*test*/)
{
    const auto& samples = Samples();
    if (samples.size() < kFewestSamples) {
        return {false, fmt::format("only {} counts were taken", samples.size())};
    }
    const auto settled = std::span(samples).subspan(1);
    const std::size_t half = settled.size() / 2;
    std::vector<std::string> grown;
    for (std::size_t figure = 0; figure < samples.front().size(); ++figure) {
        if (!samples.front()[figure].judged) {
            continue;
        }
        const bool memory = IsMemory(samples.front()[figure]);
        const double early = Highest(settled.first(half), figure);
        const double late = Highest(settled.subspan(half), figure);
        const double bound = early + (memory ? std::max(kMemorySlackMb, early * kMemoryShare)
                                             : std::max(kCountSlack, early * kCountShare));
        if (late > bound) {
            grown.push_back(fmt::format("{} from {:.1f} to {:.1f}", samples.front()[figure].name, early, late));
        }
    }
    return {grown.empty(), "still growing: " + Join(grown, ", ")};
}

// A player at random

constexpr int kFinger = 0;
constexpr int kDragFrames = 8;
/// Longer than any load or request of the game should keep the player waiting.
constexpr float kLongestBusy = 30;
constexpr float kCheckEvery = 2;

/// Seconds of unscaled game time, as the driver's frames count them.
float FramesToSeconds(int frames)
{
    return static_cast<float>(frames) * Time::kFrame;
}

class RandomPlayer {
public:
    RandomPlayer(Playtest& test, std::uint64_t seed) : m_test(test), m_random(seed) {}

    void PlayFor(float seconds)
    {
        const int frames = RoundToInt(seconds / Time::kFrame);
        while (m_frames < frames) {
            Act();
            Idle(Between(0.2F, 1.5F));
        }
        fmt::print("played {:.0f} s at random: {} taps, {} drags, {} back keys, {} focus losses, {} restarts after a "
                   "quit\n",
                   FramesToSeconds(m_frames), m_taps, m_drags, m_backs, m_focusLosses, m_restarts);
    }

private:
    void Act()
    {
        const float roll = Between(0, 1);
        if (roll < 0.3F) {
            TapAnywhere();
        } else if (roll < 0.6F) {
            TapSomeButton();
        } else if (roll < 0.85F) {
            Drag();
        } else if (roll < 0.95F) {
            PressBack();
        } else {
            LoseFocus();
        }
    }

    void TapAnywhere() { Tap(Vec2(Between(0, 1), Between(0, 1)) * Screen::Size()); }

    /// Half the taps go to a button that a player could press, or nothing much would ever open.
    void TapSomeButton()
    {
        std::vector<Vec2> points;
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            if (button->AcceptsClicks()) {
                if (const auto point = FindPressPoint(button->GetNode())) {
                    points.push_back(*point);
                }
            }
        }
        if (points.empty()) {
            TapAnywhere();
            return;
        }
        Tap(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(m_random)]);
    }

    void Tap(Vec2 point)
    {
        ++m_taps;
        Send(InputEvent::PointerDown(point, kFinger));
        Send(InputEvent::PointerUp(point, kFinger));
    }

    /// A slide that may steer the hero, turn a page or move nothing, held a while at its end.
    void Drag()
    {
        ++m_drags;
        const Vec2 start = Vec2(Between(0, 1), Between(0, 1)) * Screen::Size();
        const Vec2 end = start + Vec2(Between(-0.4F, 0.4F), Between(-0.4F, 0.4F)) * Screen::Size();
        Send(InputEvent::PointerDown(start, kFinger));
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            Send(InputEvent::PointerMove(glm::mix(start, end, static_cast<float>(frame) / kDragFrames), kFinger));
        }
        Idle(Between(0, 2));
        Send(InputEvent::PointerUp(end, kFinger));
    }

    void PressBack()
    {
        ++m_backs;
        Send(InputEvent::KeyDown(Key::Escape));
        Send(InputEvent::KeyUp(Key::Escape));
    }

    void LoseFocus()
    {
        ++m_focusLosses;
        Send(InputEvent::ReleaseAll());
        if (m_test.Game().HasQuit()) {
            return;
        }
        Runtime::Current().SetFocused(false);
        Idle(Between(0.5F, 3));
        if (!m_test.Game().HasQuit()) {
            Runtime::Current().SetFocused(true);
        }
    }

    void Send(InputEvent event)
    {
        if (!m_test.Game().HasQuit()) {
            Input::Post(std::move(event));
        }
        Frame();
    }

    void Idle(float seconds)
    {
        for (int frame = RoundToInt(seconds / Time::kFrame); frame > 0; --frame) {
            Frame();
        }
    }

    /// A quit, which the back key asks for in town, is followed by the next start on the same data, as a player
    /// would open the game again.
    void Frame()
    {
        if (m_test.Game().HasQuit()) {
            ++m_restarts;
            m_test.Restart();
            m_busySince.reset();
        }
        m_test.RunFrames();
        if (++m_frames % RoundToInt(kCheckEvery / Time::kFrame) == 0) {
            CheckBusy();
        }
    }

    void CheckBusy()
    {
        const Ref<ProjectVQ::UI::GeneralLoadingScreen> screen = ProjectVQ::UI::GeneralLoadingScreen::Instance;
        const bool busy =
            screen && std::ranges::any_of(std::array{screen->root, screen->simplePanelRoot, screen->simpleSaveRoot},
                                          [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
        if (!busy) {
            m_busySince.reset();
        } else if (!m_busySince) {
            m_busySince = m_frames;
        } else if (FramesToSeconds(m_frames - *m_busySince) > kLongestBusy) {
            throw Error("a busy panel has stayed up for more than {} s", kLongestBusy);
        }
    }

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }

    Playtest& m_test;
    std::mt19937_64 m_random;
    int m_frames = 0;
    std::optional<int> m_busySince;
    int m_taps = 0;
    int m_drags = 0;
    int m_backs = 0;
    int m_focusLosses = 0;
    int m_restarts = 0;
};

/// The driver's own random numbers, drawn from the script's seed apart from the game's.
void PlayAtRandom(Playtest& test, float seconds)
{
    test.Start();
    RandomPlayer(test, test.Seed()).PlayFor(seconds);
}

// Requests

/// For a script that fails each request of a flow in turn: which requests there are, in order.
void ListRequests(Playtest& test)
{
    test.Configure([] {
        services::LocalServices::Current().Requests().OnRequest.Add([](const services::Request& request) {
            fmt::print("request {} {} {}\n", EnumName(request.kind), EnumName(request.service),
                       Join(request.paths, " "));
        });
    });
}

} // namespace

Vocabulary EnduranceVocabulary()
{
    return {
        .steps =
            {
                {"count what the engine holds", CountHoldings},
                {"play at random for N seconds", PlayAtRandom},
                {"list requests", ListRequests},
            },
        .conditions =
            {
                {"what the engine holds levels off", HoldingsLevelOff},
            },
    };
}

} // namespace playtest
