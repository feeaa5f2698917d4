/*
 * Turns posted device events into a per-frame picture of keys, pointers and typed text that the
 * rest of the engine can query. `Post` only queues; in the Input phase `BeginFrame` clears the
 * last frame's changes and applies the queue in order, so a query made earlier in a frame still
 * sees the frame before. What lasts between frames (held keys, pointers that are down, position,
 * typing) is kept apart from `Changes`, which is rebuilt each time.
 */
#include "engine/input/input.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/scene/runtime.h"

#include <bitset>
#include <vector>

namespace engine::Input {
namespace {

constexpr float kMouseAxisPerPixel = 0.1F;

using Keys = std::bitset<static_cast<std::size_t>(Key::F1) + 1>;

// The bit is the enumerator's own value and `Keys` is sized from F1, so F1 must stay the last key:
// `test` and `set` throw past the end.
std::size_t BitOf(Key key)
{
    return static_cast<std::size_t>(key);
}

/// What holds for one frame only.
struct Changes {
    Keys pressed;
    Keys released;
    bool pointerPressed = false;
    bool pointerReleased = false;
    Vec2 pointerMove{};
    std::string text;
    std::vector<InputEvent> events;
};

struct State {
    State()
    {
        // The callback keeps `this`, so the state must stay at one address for as long as it can
        // run.
        Runtime::Current().Schedule(Phase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame()
    {
        frame = {};
        for (InputEvent& event : std::exchange(queue, {})) {
            // `Apply` reads the event before it is moved from, and only what it accepts reaches
            // the widgets.
            if (Apply(event)) {
                frame.events.push_back(std::move(event));
            }
        }
    }

    /// False for an event that makes no sense now, such as the release of a pointer that is not down.
    bool Apply(const InputEvent& event)
    {
        switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            SetKey(BitOf(event.key), true);
            // A repeat is passed on as an event too, though `SetKey` records no new press for it.
            return true;
        case InputEvent::Kind::KeyUp:
            SetKey(BitOf(event.key), false);
            return true;
        case InputEvent::Kind::Text:
            return Type(event.text);
        case InputEvent::Kind::PointerDown:
            return Press(event);
        case InputEvent::Kind::PointerMove:
            Follow(event);
            // The mouse may hover with no button down, while a finger's move counts only between
            // its press and its release.
            return event.id == kMouse || IsDown(event.id);
        case InputEvent::Kind::PointerUp:
            return Release(event);
        case InputEvent::Kind::Wheel:
            return true;
        case InputEvent::Kind::ReleaseAll:
            // Keys still held are reported as released; `|=` keeps the releases that came earlier
            // in the frame.
            frame.released |= std::exchange(held, {});
            frame.pointerReleased |= !pointers.empty();
            pointers.clear();
            return true;
        }
        return false;
    }

    void SetKey(std::size_t key, bool down)
    {
        // Only a change of state is recorded. A key that goes down and up in one frame ends with
        // both its pressed and released bits set and its held bit clear.
        if (held.test(key) != down) {
            held.set(key, down);
            (down ? frame.pressed : frame.released).set(key);
        }
    }

    bool Type(const std::string& text)
    {
        if (!IsValidUtf8(text)) {
            return false;
        }
        frame.text += text;
        return true;
    }

    bool IsDown(int id) const { return std::ranges::find(pointers, id) != pointers.end(); }

    // Refusing a second press of the same id keeps `pointers` free of duplicates, so its size is
    // the touch count. The position jumps here without adding to the movement.
    bool Press(const InputEvent& event)
    {
        if (IsDown(event.id)) {
            return false;
        }
        pointers.push_back(event.id);
        followed = event.id;
        position = event.at;
        frame.pointerPressed = true;
        return true;
    }

    bool Release(const InputEvent& event)
    {
        if (!IsDown(event.id)) {
            return false;
        }
        // This must come before the erase: `Follow` heeds only the youngest pointer that is down,
        // and would otherwise drop this one's last movement if another finger remains.
        Follow(event);
        std::erase(pointers, event.id);
        frame.pointerReleased = true;
        return true;
    }

    /// The jump from one finger to another is not a movement.
    void Follow(const InputEvent& event)
    {
        if (!pointers.empty() && pointers.back() != event.id) {
            return;
        }
        // With fingers 1 and 2 down, 2 is followed. Once 2 lifts, the first move of 1 only sets
        // the position, and the next one adds to the movement.
        if (std::exchange(followed, event.id) == event.id) {
            frame.pointerMove += event.at - position;
        }
        position = event.at;
    }

    std::vector<InputEvent> queue;
    Changes frame;
    Keys held;
    std::vector<int> pointers; ///< Those that are down, oldest first.
    // The pointer that `position` belongs to; empty until the first one is seen.
    std::optional<int> followed;
    Vec2 position{};
    bool typing = false;
};

Slot<State> state;

// Typing hides keys only when they are read. They are still recorded, so a key held throughout
// shows again once typing ends.
bool Shows(const Keys& keys, Key key)
{
    return keys.test(BitOf(key)) && (!state->typing || key == Key::Escape);
}

float Push(Key arrow, Key letter)
{
    // Adding this frame's presses lets a tap that is already over still push the axis for one
    // frame.
    const Keys down = state->held | state->frame.pressed;
    return Shows(down, arrow) || Shows(down, letter) ? 1.0F : 0.0F;
}

} // namespace

bool WasPressed(Key key)
{
    return Shows(state->frame.pressed, key);
}

bool IsHeld(Key key)
{
    return Shows(state->held, key);
}

bool WasReleased(Key key)
{
    return Shows(state->frame.released, key);
}

bool WasBackPressed()
{
    return WasPressed(Key::Escape);
}

float Axis(std::string_view name)
{
    if (name == "Horizontal") {
        // Opposite keys cancel out: 1 - 1 = 0.
        return Push(Key::Right, Key::D) - Push(Key::Left, Key::A);
    }
    if (name == "Vertical") {
        return Push(Key::Up, Key::W) - Push(Key::Down, Key::S);
    }
    if (name == "Mouse X") {
        return state->frame.pointerMove.x * kMouseAxisPerPixel;
    }
    if (name == "Mouse Y") {
        return state->frame.pointerMove.y * kMouseAxisPerPixel;
    }
    throw Error("there is no input axis \"{}\"", name);
}

bool WasPointerPressed()
{
    return state->frame.pointerPressed;
}

// False after a press and release within one frame, though `WasPointerPressed` and
// `WasPointerReleased` are both true then.
bool IsPointerHeld()
{
    return TouchCount() > 0;
}

bool WasPointerReleased()
{
    return state->frame.pointerReleased;
}

int TouchCount()
{
    return Count(state->pointers);
}

Vec2 PointerPosition()
{
    return state->position;
}

const std::string& TypedText()
{
    return state->frame.text;
}

bool IsTyping()
{
    return state->typing;
}

void SetTyping(bool typing)
{
    state->typing = typing;
}

void Post(InputEvent event)
{
    state->queue.push_back(std::move(event));
}

// The span views the frame's own list, so it must not be kept past the next `BeginFrame`.
std::span<const InputEvent> Events()
{
    return state->frame.events;
}

} // namespace engine::Input
