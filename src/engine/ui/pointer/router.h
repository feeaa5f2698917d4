#pragma once

#include "engine/base/ref.h"

namespace engine {

struct InputEvent;

/// A component that can hold the keyboard.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;

    /// A key going down or repeating, or typed text.
    virtual void OnKeyboard(const InputEvent& event) = 0;
    /// Another took the keyboard, or a press went elsewhere. It comes before that press is delivered.
    virtual void OnKeyboardLost() = 0;
};

/// Hands the keyboard to a widget, or back to the game.
void GiveKeyboardTo(Ref<KeyboardHandler> handler);

/// Starts delivering input to widgets in this runtime.
void StartRouting();

} // namespace engine
