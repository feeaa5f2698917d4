/*
 * Drains SDL's event queue and turns what it finds into calls on Input, Screen and Runtime. Mouse
 * and finger positions both become screen points, counted from the bottom left, before they are
 * posted. The last focus and pause states are remembered, so that only a change reaches the
 * Runtime.
 */
#include "engine/device/event_pump.h"

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace engine {
namespace {

// Several codes may share one key: both Enter keys count as Enter, and a device's Back key as
// Escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_F1, Key::F1},
};

// Named keys go by their symbol and are tried first. Anything that is neither named nor a letter
// yields nothing, and OnKeyEvent then posts nothing for it.
std::optional<Key> KeyOf(const SDL_Keysym& pressed)
{
    for (const auto& [code, key] : kNamedKeys) {
        if (code == pressed.sym) {
            return key;
        }
    }
    // Letters go by their place, so that WASD steers on every keyboard layout.
    if (pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z) {
        // Needs the letters in Key to be consecutive and in SDL's order: the scancode of D lies 3
        // past that of A and so gives Key::A + 3.
        return static_cast<Key>(static_cast<int>(Key::A) + pressed.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

void Paste()
{
    // SDL hands over a copy that the caller must release with SDL_free, hence the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (text) {
        Input::Post(InputEvent::Typed(text.get()));
    }
}

void OnKeyEvent(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    // V goes by its symbol here and not by its place, so the shortcut follows the keyboard layout.
    // While nobody is typing, Ctrl+V falls through and counts as a plain V.
    if (down && Input::IsTyping() && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        Paste();
    } else if (const std::optional<Key> key = KeyOf(event.keysym)) {
        Input::Post(down ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
    }
}

/// From fractions of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 fraction)
{
    // On a screen of 444 x 960 the fraction (0.5, 0.25) becomes (222, 720): a quarter down from
    // the top is three quarters up from the bottom.
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void OnFingerEvent(const SDL_TouchFingerEvent& event)
{
    // Only the three finger events are sent here, so one that is neither down nor up is a motion.
    const auto make = event.type == SDL_FINGERDOWN ? &InputEvent::PointerDown
                      : event.type == SDL_FINGERUP ? &InputEvent::PointerUp
                                                   : &InputEvent::PointerMove;
    // Never negative, and so never the mouse's id.
    const auto id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    Input::Post(make(ScreenPoint({event.x, event.y}), id));
}

/// Text input is on only for a text field: an input method would otherwise swallow the steering keys.
void FollowTyping()
{
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace

EventPump::EventPump(const Window& window) : m_window(window)
{
    // SDL would otherwise also report a touch as a mouse event and the reverse, and one tap would
    // be posted twice. The third hint lets the click that brings the window to the front count as
    // a click too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Screen::SetSize(window.Size());
}

void EventPump::Pump()
{
    // Comes before the polling, so that SDL's text input already matches the current typing state
    // when the events are read.
    FollowTyping();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        OnEvent(event);
    }
}

void EventPump::OnEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Runtime::Current().RequestQuit();
    case SDL_WINDOWEVENT:
        return OnWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return OnKeyEvent(event.key);
    case SDL_TEXTINPUT:
        return Input::Post(InputEvent::Typed(event.text.text));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return OnFingerEvent(event.tfinger);
    default:
        // Every other type lands here too; OnMouseEvent ignores what it does not know.
        return OnMouseEvent(event);
    }
}

void EventPump::OnWindowEvent(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Asks the window instead of reading the event, whose size is in points, while Screen
        // counts drawable pixels.
        return Screen::SetSize(m_window.Size());
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return SetPaused(false);
    default:
        return;
    }
}

void EventPump::OnMouseEvent(const SDL_Event& event)
{
    // SDL gives the mouse in window points, which on a dense display are fewer than the pixels, so
    // the division is by SizeInPoints. In a window 960 points high, y = 0 becomes 1 - 0.5 / 960 of
    // the screen's height, just below its upper edge.
    const auto moveTo = [this](int x, int y) {
        // Aiming at the pixel's middle keeps the window's top row inside the screen.
        m_mouse = ScreenPoint((Vec2(x, y) + 0.5F) / m_window.SizeInPoints());
    };
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;

    if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        Input::Post(InputEvent::PointerMove(m_mouse));
    } else if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        moveTo(event.button.x, event.button.y);
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        Input::Post(down ? InputEvent::PointerDown(m_mouse) : InputEvent::PointerUp(m_mouse));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The wheel is posted at the point that the last motion or left click stored.
        Input::Post(InputEvent::Wheel(m_mouse, {event.wheel.preciseX, event.wheel.preciseY}));
    }
}

void EventPump::SetFocused(bool focused)
{
    // The exchange stores the new state and compares the old one, so a repeated event ends here.
    if (std::exchange(m_focused, focused) == focused) {
        return;
    }
    // Posted before the Runtime hears of the loss, so the release is already on its way to Input
    // by then.
    if (!focused) {
        Input::Post(InputEvent::ReleaseAll());
    }
    Runtime::Current().SetFocused(focused);
}

void EventPump::SetPaused(bool paused)
{
    if (std::exchange(m_paused, paused) != paused) {
        Runtime::Current().SetPaused(paused);
    }
}

} // namespace engine
