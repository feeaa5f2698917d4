#include "engine/device/window.h"

#include "engine/base/error.h"
#include "engine/device/screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

const Vec2 kPreferredSize{444, 960};
constexpr int kSmallestSide = 200;
/// Leaves room for the title bar and the desktop's own panels.
constexpr float kShareOfDisplay = 0.92F;

/// Left to choose, SDL falls back on drivers that need no display, and the game would run unseen.
const char* DesktopDrivers()
{
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Vec2 SizeFittingDisplay()
{
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return kPreferredSize;
    }
    const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / kPreferredSize;
    return glm::round(kPreferredSize * std::min({room.x, room.y, 1.0F}));
}

void AskForGles3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer has depth buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

// The public constructors delegate to this one, so that the destructor cleans up when they throw.
Window::Window(Driver driver)
{
    if (driver == Driver::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A test program stays interruptible, although it reads no events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("No display to open the window on: {}", SDL_GetError());
    }
    AskForGles3();
}

Window::Window(const std::string& title) : Window(Driver::Desktop)
{
    MakeSurface(title, SizeFittingDisplay());
    SDL_SetWindowMinimumSize(m_window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Offscreen surface) : Window(Driver::Offscreen)
{
    MakeSurface("", surface.pixels);
}

Window::~Window()
{
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeSurface(const std::string& title, Vec2 size)
{
    const glm::ivec2 whole(size);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole.x, whole.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) {
        throw Error("OpenGL ES 3 is not available: {}", SDL_GetError());
    }
    Screen::SetSize(Size());
}

Vec2 Window::Size() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

Vec2 Window::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine

#if __has_feature(address_sanitizer)
/// Mesa's driver is unloaded with the window without freeing its globals, which then belong to no known module.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
