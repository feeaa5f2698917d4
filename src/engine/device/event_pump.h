#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace engine {

class Window;

/// Carries what happens to the window into the game: pointers, keys and text to `Input`, its size to `Screen`, and
/// focus, pause and quit to the `Runtime`.
class EventPump {
public:
    explicit EventPump(const Window& window);

    /// Passes on all that happened since the last call. Call it between frames.
    void Pump();

    /// True while the window is minimised, when there is nothing to draw for.
    bool IsPaused() const { return m_paused; }

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int change);
    void OnMouseEvent(const SDL_Event& event);
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    const Window& m_window;
    Vec2 m_mouse; ///< A screen point.
    bool m_focused = true;
    bool m_paused = false;
};

} // namespace engine
