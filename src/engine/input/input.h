#pragma once

#include "engine/base/math.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Tab, Space, Escape, F1,
};
// clang-format on

/// The mouse's pointer id. Fingers have any other.
inline constexpr int kMouse = -1;

/// One thing that the player did. Positions are screen points: pixels from the bottom left.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, Text, PointerDown, PointerMove, PointerUp, Wheel, ReleaseAll };

    /// For a key that is down already it is a repeat, which only text editing heeds.
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    /// Dropped unless it is valid UTF-8.
    static InputEvent Typed(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
    static InputEvent PointerDown(Vec2 at, int id = kMouse) { return {.kind = Kind::PointerDown, .id = id, .at = at}; }
    static InputEvent PointerMove(Vec2 at, int id = kMouse) { return {.kind = Kind::PointerMove, .id = id, .at = at}; }
    static InputEvent PointerUp(Vec2 at, int id = kMouse) { return {.kind = Kind::PointerUp, .id = id, .at = at}; }
    /// Notches to the right and away from the player.
    static InputEvent Wheel(Vec2 at, Vec2 notches) { return {.kind = Kind::Wheel, .at = at, .notches = notches}; }
    /// Lets go of every key and pointer without clicking anything, as when the window loses focus.
    static InputEvent ReleaseAll() { return {.kind = Kind::ReleaseAll}; }

    Kind kind = Kind::ReleaseAll;
    Key key = Key::Escape;
    int id = kMouse;
    Vec2 at{};
    Vec2 notches{};
    std::string text{};
};

/// What the player does, frame by frame. Reading consumes nothing, so every reader sees a press for one whole frame. A
/// press and its release that fall in one frame are both seen.
namespace Input {

bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);

/// The device's back key, which is Escape.
bool WasBackPressed();

/// "Horizontal" and "Vertical" are -1, 0 or 1, from the arrows and WASD. "Mouse X" and "Mouse Y" are a tenth of the
/// pixels that the pointer moved in this frame. Throws for another name.
float Axis(std::string_view name);

/// Any finger, or the mouse's main button; widgets under it make no difference.
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();
/// The fingers that are down, a held mouse button counting as one.
int TouchCount();
/// Where the pointer that went down last is, or was when it lifted.
Vec2 PointerPosition();

/// What was typed in this frame.
const std::string& TypedText();

/// True while a text field takes the keyboard. Escape is then the only key that the game sees.
bool IsTyping();
void SetTyping(bool typing);

/// For the device: queues an event for the next frame.
void Post(InputEvent event);

/// For widgets: this frame's events in order.
std::span<const InputEvent> Events();

} // namespace Input
} // namespace engine
