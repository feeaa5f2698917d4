// Steps that set up, start and stop the program, let time pass, and stand in for its device.

#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/debug_shapes.h"
#include "tests/playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

// The enumerator names are the words a script writes, in any letter case: "build release" gives
// Build::Release. Renaming one breaks the scripts that use it.
enum class Build { Debug, Release };
enum class Network { On, Off };

void ChooseBuild(Playtest& test, Build build)
{
    test.ConfigureStart([build] { BuildSettings::OverrideDebug(build == Build::Debug); });
}

// The key is looked up here, with the result dropped, and the override itself is left to the
// callback. A wrong key therefore fails at this step.
void OverrideSetting(Playtest& test, const std::string& key, const std::string& text)
{
    // Throws for a misspelt key.
    BuildSettings::Text(key);
    test.ConfigureStart([key, text] { BuildSettings::Override(key, text); });
}

void ShowDebugShapes(Playtest& test)
{
    test.ConfigureStart([] { DebugShapes::SetOn(true); });
}

void Mount(Playtest& test, const std::string& folder)
{
    // The path is worked out in the capture, while the current line is still this step's. Asked
    // inside the callback, CurrentLine could already be a later one.
    test.ConfigureStart([path = test.CurrentLine().folder / folder] { Content::Mount(path); });
}

void ChooseScene(Playtest& test, const std::string& name)
{
    test.SetFirstScene(name);
}

void SetSystemLanguage(Playtest& test, const std::string& code)
{
    test.ConfigureStart([code] { Device::CurrentFacts().language = code; });
}

void SwitchNetwork(Playtest& test, Network network)
{
    // The device's check is replaced by a function that holds its own copy of the answer, so it
    // does not depend on this step's arguments.
    test.Configure([on = network == Network::On] { Device::CurrentFacts().isNetworkReachable = [on] { return on; }; });
}

void Resize(Playtest& test, int width, int height)
{
    test.Configure([size = Vec2(width, height)] { Screen::SetSize(size); });
}

void Start(Playtest& test)
{
    test.Start();
}

void Restart(Playtest& test)
{
    test.Restart();
}

void RestartAs(Playtest& test, const std::string& install)
{
    test.RestartAs(install);
}

void WaitSeconds(Playtest& test, float seconds)
{
    test.RunSeconds(seconds);
}

void WaitFrames(Playtest& test, int count)
{
    test.RunFrames(count);
}

void WaitUntil(Playtest& test, const Condition& condition)
{
    // The condition is checked afresh at each call. The captures are references, so the callback
    // must not be kept beyond this call.
    test.WaitUntil([&] { return condition.check(test); });
}

// Judges the condition once, as things stand now. Use WaitUntil for what takes time to come true.
void Expect(Playtest& test, const Condition& condition)
{
    test.Start();
    // Conditions fill in the finding whether or not they hold, and word it for the failing case,
    // so it is read only after holds has turned out false.
    if (const Verdict verdict = condition.check(test); !verdict.holds) {
        throw Error(verdict.finding);
    }
}

void ExpectError(Playtest& test, const std::string& text)
{
    test.ExpectError(text);
}

void LoseFocus(Playtest& test)
{
    test.Start();
    // Posted before the focus goes, so that what an earlier step holds down is let go first and
    // does not stay down while the program is in the background.
    Input::Post(InputEvent::ReleaseAll());
    Runtime::Current().SetFocused(false);
    test.RunFrames();
}

// Presses nothing again: what LoseFocus released stays released until a later step presses it.
void RegainFocus(Playtest& test)
{
    test.Start();
    Runtime::Current().SetFocused(true);
    test.RunFrames();
}

// The state is a template argument because the phrases "minimise" and "restore" carry no word to
// pass on; each instantiation is a function of its own for the table.
template <bool Paused>
void SetPaused(Playtest& test)
{
    test.Start();
    Runtime::Current().SetPaused(Paused);
    test.RunFrames();
}

// Without any lines the answer is false, so "log has" fails while the log is empty.
bool AnyContains(const std::vector<std::string>& lines, std::string_view text)
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return Contains(line, text); });
}

Verdict HasQuit(Playtest& test)
{
    return {test.Game().HasQuit(), "the game runs on"};
}

Verdict LogHas(Playtest& test, const std::string& text)
{
    return {AnyContains(test.LogLines(), text), "no line of the log has that"};
}

Verdict UrlWasOpened(Playtest& test, const std::string& text)
{
    // The finding lists what was opened instead, or "opened so far: []" if nothing was.
    return {AnyContains(test.OpenedUrls(), text), fmt::format("opened so far: [{}]", Join(test.OpenedUrls(), ", "))};
}

// Asks for the exact number. If the count goes from 0 to 2 between two checks, a wait for 1 misses
// it, where WasHeardAtLeast would hold.
Verdict WasHeardTimes(Playtest& test, const std::string& sound, int times)
{
    const int count = test.TimesHeard(sound);
    return {count == times, fmt::format("it was heard {} times", count)};
}

Verdict WasHeardAtLeast(Playtest& test, const std::string& sound, int times)
{
    const int count = test.TimesHeard(sound);
    return {count >= times, fmt::format("it was heard {} times", count)};
}

Verdict BusPlaysAt(Playtest& /*test*/, const std::string& bus, int percent)
{
    const float volume = Audio::BusVolume(bus);
    // Rounds to the nearest percent, since a float seldom holds a percentage exactly: 0.296 and
    // 0.304 both count as 30. The finding shows the volume unrounded.
    return {std::lround(volume * 100) == percent, fmt::format("it plays at {}", volume)};
}

Verdict GameTimeRunsAt(Playtest& /*test*/, int percent)
{
    const float scale = Time::Scale();
    // Rounded like the volume of a bus, so a scale of 0.004 passes for 0 percent though time still
    // creeps on. A scale of 1.5 is 150 percent.
    return {std::lround(scale * 100) == percent, fmt::format("game time runs at {}", scale)};
}

} // namespace

Vocabulary ProgramVocabulary()
{
    // The capitals in a phrase stand for the parameters after the Playtest, in the same order, so
    // a phrase and its function must change together. "wait N second" is there only to let a
    // script say "wait 1 second".
    return {
        .steps =
            {
                {"build KIND", ChooseBuild},
                {"setting KEY TEXT", OverrideSetting},
                {"show debug shapes", ShowDebugShapes},
                {"mount FOLDER", Mount},
                {"scene NAME", ChooseScene},
                {"system language CODE", SetSystemLanguage},
                {"network STATE", SwitchNetwork},
                {"resize WIDTH HEIGHT", Resize},
                {"start", Start},
                {"restart", Restart},
                {"restart as install NAME", RestartAs},
                {"wait N seconds", WaitSeconds},
                {"wait N second", WaitSeconds},
                {"wait N frames", WaitFrames},
                {"wait until CONDITION", WaitUntil},
                {"expect error TEXT", ExpectError},
                {"expect CONDITION", Expect},
                {"lose focus", LoseFocus},
                {"regain focus", RegainFocus},
                {"minimise", SetPaused<true>},
                {"restore", SetPaused<false>},
            },
        .conditions =
            {
                {"the game has quit", HasQuit},
                {"log has TEXT", LogHas},
                {"url TEXT was opened", UrlWasOpened},
                {"sound TEXT was heard N times", WasHeardTimes},
                {"sound TEXT was heard at least N times", WasHeardAtLeast},
                {"bus TEXT plays at N percent", BusPlaysAt},
                {"game time runs at N percent", GameTimeRunsAt},
            },
    };
}

} // namespace playtest
