/*
 * Posts batches of key and pointer events, runs one frame, and checks what the static Input
 * queries report for that frame. Presses, releases and movement last for the frame in which they
 * arrive, while held keys and fingers stay until they are let go. The expectations after a Frame
 * call therefore depend on the calls before it, and their order matters.
 */
#include "engine/input/input.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class InputTest : public tests::WorldTest {
protected:
    // Called without events it still runs a frame, which lets the previous frame's presses and
    // releases expire.
    static void Frame(std::initializer_list<InputEvent> events = {})
    {
        std::ranges::for_each(events, Input::Post);
        RunFrames();
    }
};

TEST_F(InputTest, APressIsSeenForOneFrameAndARepeatIsNoPress)
{
    Frame({InputEvent::KeyDown(Key::Escape)});
    EXPECT_TRUE(Input::WasBackPressed());
    EXPECT_TRUE(Input::WasBackPressed());

    // A second KeyDown with no KeyUp between them is a repeat: the key stays held, but no new
    // press is reported.
    Frame({InputEvent::KeyDown(Key::Escape)});
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
}

TEST_F(InputTest, APressAndItsReleaseInOneFrameAreBothSeen)
{
    Frame({InputEvent::KeyDown(Key::D), InputEvent::KeyUp(Key::D), InputEvent::PointerDown({5, 6}),
           InputEvent::PointerUp({5, 6})});
    EXPECT_TRUE(Input::WasPressed(Key::D) && Input::WasReleased(Key::D));
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsPointerHeld());
    // A tap that begins and ends within one frame still steers for that frame, so short taps
    // aren't lost.
    EXPECT_EQ(Input::Axis("Horizontal"), 1);

    Frame();
    EXPECT_FALSE(Input::WasReleased(Key::D) || Input::WasPointerReleased());
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, OppositeKeysCancelAndTypingSteersNothing)
{
    // Left gives -1 and D gives +1, which add up to 0. S has no opposite here and gives -1.
    Frame({InputEvent::KeyDown(Key::Left), InputEvent::KeyDown(Key::D), InputEvent::KeyDown(Key::S)});
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_THROW(Input::Axis("Sideways"), Error);

    Input::SetTyping(true);
    Frame({InputEvent::KeyDown(Key::H), InputEvent::KeyDown(Key::Escape)});
    // S is still down from the frame before, so typing also mutes keys that were already held.
    // Escape gets through.
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::WasPressed(Key::H));
    EXPECT_TRUE(Input::WasBackPressed());
}

TEST_F(InputTest, ThePointerIsTheLatestFingerAndChangingFingersIsNoMovement)
{
    Frame({InputEvent::PointerDown({10, 10}, 1), InputEvent::PointerDown({300, 10}, 2),
           InputEvent::PointerMove({50, 50}, 1), InputEvent::PointerMove({320, 0}, 2)});
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 0));
    // Finger 2 moved by (20, -10), which reads as 2 and -1. The 40 units that finger 1 moved don't
    // count.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -1);

    Frame({InputEvent::PointerUp({320, 0}, 2), InputEvent::PointerMove({51, 50}, 1)});
    // Finger 1 takes over, and the pointer's jump from (320, 0) to (51, 50) must not read as
    // movement.
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingOnce)
{
    Frame({InputEvent::KeyDown(Key::W), InputEvent::PointerDown({1, 1})});
    Frame({InputEvent::ReleaseAll()});
    EXPECT_TRUE(Input::WasReleased(Key::W) && Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsHeld(Key::W) || Input::IsPointerHeld());

    // ReleaseAll has already let go of this finger, so its late PointerUp must not report a second
    // release.
    Frame({InputEvent::PointerUp({1, 1})});
    EXPECT_FALSE(Input::WasPointerReleased());
}

} // namespace
} // namespace engine
