#pragma once

#include "engine/base/math.h"

#include <string>

struct SDL_Window;

namespace engine {

struct Offscreen {
    Vec2 pixels;
};

/// The one window and its OpenGL ES 3 context, which is current on the main thread for as long as the window lives.
/// Whatever holds GL objects, the `Runtime` included, must end before it. Opening it sets `Screen::Size`.
class Window {
public:
    /// A resizable portrait window that fits the display. Throws an `Error` of one line without a display or GL.
    explicit Window(const std::string& title);

    /// A surface that needs no display, for screenshots and benchmarks: `Window window(Offscreen{{444, 960}});`.
    explicit Window(Offscreen surface);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Of the default framebuffer, in pixels.
    Vec2 Size() const;
    /// Of the window as the desktop measures it and its mouse positions, which differs on dense displays.
    Vec2 SizeInPoints() const;

    /// Shows what was drawn into the default framebuffer.
    void Present();

private:
    enum class Driver { Desktop, Offscreen };

    explicit Window(Driver driver);

    void MakeSurface(const std::string& title, Vec2 size);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
