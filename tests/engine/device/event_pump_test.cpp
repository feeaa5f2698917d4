/*
 * Feeds made-up SDL events through an EventPump and checks what reaches Input, components and the
 * Runtime. Send pushes an event, pumps the queue and runs a frame, so the effect can be read right
 * after it. The window is offscreen and 200 by 400 in size, which the expected pointer positions
 * depend on.
 */
#include "engine/device/event_pump.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "tests/support/world_test.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

using tests::IsNear;

class NoticeLog : public Component {
public:
    std::vector<std::string> notices;

private:
    void OnFocusChanged(bool focused) override { notices.emplace_back(focused ? "focus" : "blur"); }
    void OnPauseChanged(bool paused) override { notices.emplace_back(paused ? "pause" : "resume"); }
};

class EventPumpTest : public tests::WorldTest {
protected:
    // The members are built before this body runs, so events left by creating the window are
    // dropped along with those of earlier tests, since SDL has one queue for the whole process.
    EventPumpTest() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    void Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        m_pump.Pump();
        RunFrames();
    }

    void Send(SDL_WindowEventID change)
    {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    }

    // The window has to be declared before the pump, which is constructed from it.
    Window m_window{Offscreen{{200, 400}}};
    EventPump m_pump{m_window};
};

TEST_F(EventPumpTest, TheMainButtonAndFingersArePointersFromTheBottomLeft)
{
    // The right button does not count as a touch.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_EQ(Input::TouchCount(), 0);

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 0}});
    // SDL measures from the top left, and the pointer is taken at the centre of its pixel: 20 +
    // 0.5 and 400 - 0 - 0.5.
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(20.5F, 399.5F), 0.01F));

    // Finger positions are fractions of the window: 0.5 of 200 is 100, and 0.75 from the top
    // leaves a quarter of 400. The left button is still down, so two pointers are counted, and a
    // negative finger id is valid.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5F, .y = 0.75F}});
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(100, 100), 0.01F));
    EXPECT_EQ(Input::TouchCount(), 2);

    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = -1}});
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(EventPumpTest, SteeringKeysGoByPlaceAndAreLetGoWithTheFocus)
{
    // The scancode names the place of the key and sym the letter printed there, so W steers even
    // on a layout where that key types z.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    // A key released while another window has the focus sends no event here, so it would otherwise
    // stay held.
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(EventPumpTest, FocusPauseAndQuitReachTheGame)
{
    const NoticeLog& log = Node::Create("Listener").Add<NoticeLog>();
    // Six changes give four notices: the first gain finds the focus already there, and maximizing
    // does not concern a game that is already running.
    for (const SDL_WindowEventID change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Send(change);
    }
    EXPECT_THAT(log.notices, testing::ElementsAre("blur", "pause", "resume", "focus"));

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
}

} // namespace
} // namespace engine
