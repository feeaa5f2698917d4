// Steps that work the pointer and the keyboard. They post the events that a window would, and nothing else.

#include "engine/input/input.h"

#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/playtest/playtest.h"
#include "tests/playtest/selector.h"
#include "tests/playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;
using Nodes = std::vector<Ref<Node>>;

// Shared by every pointer event here, so a down, its moves and its up belong to one press.
constexpr int kFinger = 0;
constexpr float kSecondsForTaps = 30;
// SlideTo sends one move per step; the eighth lands exactly on the end point.
constexpr int kDragFrames = 8;
/// A widget that moves more pixels than this in a frame is still sliding in.
constexpr float kRestingMovement = 2;

/// Where a press would land, or why there is no such place.
struct Aim {
    // When this is empty, obstacle holds the reason that a failed wait reports.
    std::optional<Vec2> point;
    std::string obstacle;
};

// Press needs only a reachable point; Click also refuses a button that would ignore the click.
enum class Intent { Press, Click };

Aim AimAt(const Node& node, Intent intent)
{
    const std::optional<Vec2> point = FindPressPoint(node);
    if (!point) {
        return {.obstacle = ExplainUnreachable(node)};
    }
    // The button is looked up from whatever a press at this point would hit, which may not be the
    // node that was asked for.
    const Ref<Node> target = PressTarget(HitTest(*point));
    const Ref<Button> button = target ? target->Find<Button>() : nullptr;
    // Only an enabled button that refuses clicks is an obstacle; a button that is itself not
    // enabled doesn't stop the tap.
    if (intent == Intent::Click && button && button->IsEnabled() && !button->AcceptsClicks()) {
        return {.obstacle = target->Path() + " is disabled"};
    }
    return {.point = point};
}

// Exactly one reachable node gives its point, and two or more are an error naming them all. With
// none reachable, the last node's obstacle is returned; whyNone survives only when the list is
// empty.
Aim AimAtOneOf(const Nodes& nodes, Intent intent, std::string whyNone)
{
    Aim aim{.obstacle = std::move(whyNone)};
    std::vector<std::string> reachable;
    for (const Ref<Node>& node : nodes) {
        const Aim candidate = AimAt(*node, intent);
        if (candidate.point) {
            reachable.push_back(node->Path());
        }
        // Unreachable candidates overwrite each other until a reachable one is found, which then
        // stays. Blocked, reachable, blocked yields the second.
        if (!aim.point) {
            aim = candidate;
        }
    }
    return reachable.size() > 1 ? Aim{.obstacle = "several objects fit: " + Join(reachable, ", ")} : aim;
}

/// Waits, as a player would, until the target can be reached and has come to rest.
Vec2 AwaitAim(Playtest& test, const std::function<Aim()>& takeAim)
{
    std::optional<Vec2> last;
    test.WaitUntil([&]() -> Verdict {
        const Aim aim = takeAim();
        // The new aim is stored even when it is empty, so a target that vanishes must again be
        // seen in two looks running.
        const std::optional<Vec2> before = std::exchange(last, aim.point);
        if (!aim.point) {
            return {false, aim.obstacle};
        }
        // The first look can't pass, having nothing to compare with. Looks at x 100, 110 and 111
        // fail, fail and pass, as the last step is 1 pixel.
        return {before && glm::distance(*before, *aim.point) <= kRestingMovement, "it keeps moving"};
    });
    // Relies on WaitUntil returning only after a passing verdict, which requires a point.
    return *last;
}

Vec2 AwaitObject(Playtest& test, const Selector& object, Intent intent = Intent::Press)
{
    // The selector is searched anew at each look, so the object may appear or be replaced during
    // the wait.
    return AwaitAim(test, [&] {
        const Nodes nodes = object.FindAll();
        return AimAtOneOf(nodes, intent, nodes.empty() ? object.ExplainAbsence() : "");
    });
}

// Running frames after the post keeps successive events, such as a tap's down and up, from
// arriving together.
void Send(Playtest& test, InputEvent event)
{
    test.Start();
    Input::Post(std::move(event));
    test.RunFrames();
}

void TapPoint(Playtest& test, Vec2 point)
{
    Send(test, InputEvent::PointerDown(point, kFinger));
    Send(test, InputEvent::PointerUp(point, kFinger));
}

Vec2 HeldPoint()
{
    if (!Input::IsPointerHeld()) {
        throw Error("no finger is down");
    }
    return Input::PointerPosition();
}

void SlideTo(Playtest& test, Vec2 end)
{
    // Read once, before the first move shifts the pointer. From x 0 to 80 the moves go to 10, 20
    // and so on up to 80.
    const Vec2 start = HeldPoint();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Send(test, InputEvent::PointerMove(glm::mix(start, end, static_cast<float>(frame) / kDragFrames), kFinger));
    }
}

void Tap(Playtest& test, const Selector& object)
{
    TapPoint(test, AwaitObject(test, object, Intent::Click));
}

/// Taps again whenever the object is at rest, as a player does through a reveal that shows one card a tap.
void TapUntil(Playtest& test, const Selector& object, const Condition& condition)
{
    test.Repeat([&] { Tap(test, object); }, [&] { return condition.check(test); }, kSecondsForTaps);
}

void TapText(Playtest& test, const std::string& wanted)
{
    // The text must match in full, and two reachable texts that read the same count as ambiguous.
    const auto takeAim = [&wanted] {
        Nodes nodes;
        for (const Ref<Text>& text : VisibleTexts()) {
            if (text->PlainText() == wanted) {
                nodes.emplace_back(text->GetNode());
            }
        }
        return AimAtOneOf(nodes, Intent::Click, "no visible text reads so");
    };
    TapPoint(test, AwaitAim(test, takeAim));
}

// Coordinates are fractions of the screen, so 0.5 0.5 is its centre. Nothing is waited for or
// checked under the point.
void TapAt(Playtest& test, float x, float y)
{
    TapPoint(test, Vec2(x, y) * Screen::Size());
}

// The finger stays down for later moves until Release.
void Hold(Playtest& test, const Selector& object)
{
    Send(test, InputEvent::PointerDown(AwaitObject(test, object), kFinger));
}

// The offset is in fractions of the screen: 0.25 across a width of 800 moves 200 pixels.
void MoveBy(Playtest& test, float x, float y)
{
    SlideTo(test, HeldPoint() + Vec2(x, y) * Screen::Size());
}

/// The goal need not catch the pointer, and what is being dragged may well cover it.
void MoveTo(Playtest& test, const Selector& object)
{
    const auto takeAim = [&object]() -> Aim {
        const Nodes nodes = object.FindAll();
        // Stricter than AimAtOneOf: every match counts, reachable or not.
        if (nodes.size() != 1) {
            return {.obstacle = nodes.empty() ? object.ExplainAbsence() : "several objects fit " + object.Text()};
        }
        const std::optional<Area> area = ScreenAreaOf(*nodes.front());
        return area ? Aim{.point = area->Center()} : Aim{.obstacle = ExplainUnreachable(*nodes.front())};
    };
    SlideTo(test, AwaitAim(test, takeAim));
}

void Release(Playtest& test)
{
    Send(test, InputEvent::PointerUp(HeldPoint(), kFinger));
}

void DragTo(Playtest& test, const Selector& from, const Selector& to)
{
    // The goal is looked up only after the press, so it may be something that appears once the
    // drag begins.
    Hold(test, from);
    MoveTo(test, to);
    Release(test);
}

void DragBy(Playtest& test, const Selector& object, float x, float y)
{
    Hold(test, object);
    MoveBy(test, x, y);
    Release(test);
}

void TurnWheel(Playtest& test, const Selector& object, float notches)
{
    Send(test, InputEvent::Wheel(AwaitObject(test, object), {0, notches}));
}

void HoldKey(Playtest& test, Key key, float seconds)
{
    Send(test, InputEvent::KeyDown(key));
    // One frame is taken off for the one Send has run; PressKey passes exactly one frame, leaving
    // zero here.
    test.RunSeconds(seconds - Time::kFrame);
    // The back key may have ended the game.
    if (!test.Game().HasQuit()) {
        Send(test, InputEvent::KeyUp(key));
    }
}

void PressKey(Playtest& test, Key key)
{
    HoldKey(test, key, Time::kFrame);
}

void PressBack(Playtest& test)
{
    PressKey(test, Key::Escape);
}

void TypeText(Playtest& test, const std::string& text)
{
    // Typing waits for a field to take the keyboard, which may happen some frames after a tap.
    test.WaitUntil([] { return Verdict{Input::IsTyping(), "no text field has the keyboard"}; });
    Send(test, InputEvent::Typed(text));
}

void ReplaceText(Playtest& test, const std::string& text, const Selector& field)
{
    constexpr int kLongestText = 256;
    Tap(test, field);
    // Moves the caret to the end, since Backspace deletes only what is before it.
    PressKey(test, Key::End);
    for (int i = 0; i < kLongestText; ++i) {
        // Posted directly rather than through Send, so no frames run between the 256 key downs.
        Input::Post(InputEvent::KeyDown(Key::Backspace));
    }
    Input::Post(InputEvent::KeyUp(Key::Backspace));
    TypeText(test, text);
}

} // namespace

// The capitalised words of each phrase line up in order with the function's parameters after the
// Playtest, so a phrase and its signature must change together.
Vocabulary InputVocabulary()
{
    return {
        .steps =
            {
                {"tap OBJECT until CONDITION", TapUntil},
                {"tap OBJECT", Tap},
                {"tap text TEXT", TapText},
                {"tap at X Y", TapAt},
                {"hold OBJECT", Hold},
                {"move to OBJECT", MoveTo},
                {"move by X Y", MoveBy},
                {"release", Release},
                {"drag OBJECT to OBJECT", DragTo},
                {"drag OBJECT by X Y", DragBy},
                {"wheel OBJECT by NOTCHES", TurnWheel},
                {"press KEY", PressKey},
                {"press KEY for N seconds", HoldKey},
                {"back", PressBack},
                {"type TEXT", TypeText},
                {"type TEXT into OBJECT", ReplaceText},
            },
    };
}

} // namespace playtest
