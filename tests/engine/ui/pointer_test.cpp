/*
 * Sends taps, drags and wheel turns to small widget trees and checks which callbacks fire and in
 * what order. The probe components and the actions bound in YAML append words to one shared list;
 * Noted joins and empties it, so a check covers just what happened since the previous one. Tests
 * build a canvas from YAML, feed input at points around its middle, then compare the words, stick
 * directions or scroll positions.
 */
#include "engine/base/slot.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/widget_test.h"

namespace tests {
namespace {

using namespace engine;

Slot<std::vector<std::string>> notes;

/// What was noted since the last call.
std::string Noted()
{
    // The exchange leaves an empty list behind, so words that one check doesn't read turn up in
    // the next.
    return Join(std::exchange(*notes, {}), " ");
}

class PressProbe : public Component, public PointerHandler {
public:
    static void Describe(Type<PressProbe>& type) { type.Action("Note", &PressProbe::Note); }

    void Note(const std::string& note) { notes->push_back(note); }

    void OnPointerDown(const Pointer& /*pointer*/) override { Note("down"); }
    void OnPointerUp(const Pointer& pointer) override { Note(pointer.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const Pointer& /*pointer*/) override { Note("click"); }
};

class DragProbe final : public PressProbe, public DragHandler {
public:
    void OnBeginDrag(const Pointer& /*pointer*/) override { Note("begin"); }
    void OnDrag(const Pointer& /*pointer*/) override { Note("drag"); }
    void OnEndDrag(const Pointer& /*pointer*/) override { Note("end"); }
};

// Takes no pointer events itself. Placed on a parent, it supplies the Note action that bindings on
// the widgets below call, such as onClick: Note(click).
class Notebook final : public Component {
public:
    static void Describe(Type<Notebook>& type) { type.Action("Note", &Notebook::Note); }

    void Note(const std::string& note) { notes->push_back(note); }
};

ENGINE_REGISTER(PressProbe);
ENGINE_REGISTER(DragProbe);
ENGINE_REGISTER(Notebook);

// A centred widget of size 200 covers 440 to 640 by 1070 to 1270, so the first point is inside it
// and the second well outside.
const Vec2 kMiddle{540, 1170};
const Vec2 kFarAway{20, 2000};

using PointerTest = WidgetTest;
using ButtonTest = WidgetTest;
using StickTest = WidgetTest;

TEST_F(PointerTest, APressBubblesToTheNearestHandlerAndPanelsBlockIt)
{
    BuildCanvas(R"(
  It: {Rect: {size: 200}, PressProbe: {}, children: {Icon: {HitArea: {}}}}
  Glow: {HitArea: {catchesPointer: false}}
  Panel: {active: false, HitArea: {}})");
    // Icon fills It and has no handler, so the press climbs to It. Glow lies on top but lets the
    // pointer through.
    Tap(kMiddle);
    EXPECT_EQ(Noted(), "down up click");

    Down(kMiddle);
    Up(kFarAway);
    EXPECT_EQ(Noted(), "down up");

    Down(kMiddle);
    // The panel now covers It, so the release still reports up but makes no click, and the tap
    // after it adds no word.
    Named("Panel").SetActive(true);
    Up(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(Noted(), "down up");
}

TEST_F(PointerTest, ADragStartsPastTheThresholdAndStaysWithAHiddenWidget)
{
    BuildCanvas("  It: {Rect: {size: 200}, HitArea: {}, DragProbe: {}}");
    Down(kMiddle);
    // A press may wander 9 units and remain a press. At 11 the drag begins, and that same move
    // also counts as its first drag step.
    Move(kMiddle + Vec2(9, 0));
    EXPECT_EQ(Noted(), "down");
    Move(kMiddle + Vec2(11, 0));
    EXPECT_EQ(Noted(), "begin drag");

    // The pressed widget keeps hearing its finger although it is hidden and the finger is
    // elsewhere. Up comes before end.
    Named("It").SetActive(false);
    Move(kFarAway);
    Up(kFarAway);
    EXPECT_EQ(Noted(), "drag up end");
}

TEST_F(PointerTest, ADestroyedWidgetHearsNoMoreAndLosingFocusClicksNothing)
{
    BuildCanvas("  It: {Rect: {size: 200}, HitArea: {}, DragProbe: {}}");
    Down(kMiddle);
    // This ends the press as cancelled, so the Up that follows has nothing left to finish.
    Do(InputEvent::ReleaseAll());
    Up(kMiddle);
    EXPECT_EQ(Noted(), "down cancel");

    Down(kMiddle);
    Move(kFarAway);
    Named("It").DestroyNow();
    Up(kMiddle);
    EXPECT_EQ(Noted(), "down begin drag");
}

TEST_F(PointerTest, FingersWorkSideBySideButShareNoWidget)
{
    BuildCanvas(R"(
  It: {Rect: {size: 200}, HitArea: {}, PressProbe: {}}
  Pad: {Rect: {anchor: bottomLeft, size: 200}, HitArea: {}, Stick: {}})");
    // Pad's centre is at (100, 100) and its radius is 100, so a press 50 to the right gives a
    // direction of 0.5.
    Down({200 - 50, 100}, 1);
    Down(kMiddle, 2);
    // Finger 2 already holds It, so neither the press nor the release of finger 3 leaves a word.
    Down(kMiddle, 3);
    Up(kMiddle, 3);
    EXPECT_EQ(Noted(), "down");
    Up(kMiddle, 2);
    EXPECT_EQ(Noted(), "up click");
    EXPECT_EQ(Named("Pad").Get<Stick>().Direction(), Vec2(0.5F, 0));
}

TEST_F(PointerTest, ASkillIsReleasedWhileStillOverItsCancelArea)
{
    BuildCanvas(R"(
  Hud:
    Notebook: {}
    children:
      Skill:
        Rect: {size: 200}
        HitArea: {}
        Button: {interactable: false, onClick: Note(click)}
        Stick: {floating: true}
        PointerEvents: {onDown: Note(down), onUp: Note(up)}
      Cancel:
        Rect: {anchor: top, size: 200}
        HitArea: {}
        PointerEvents: {onEnter: Note(enter), onExit: Note(exit)})");
    // The press is 60 off centre, yet the direction is zero because a floating stick takes the
    // press point as its centre.
    Down(kMiddle + Vec2(60, 0), 1);
    EXPECT_EQ(Named("Skill").Get<Stick>().Direction(), Vec2(0));
    Move(CenterOf("Cancel"), 1);
    Move(kFarAway, 1);
    // With no Move before it, the release itself brings the finger back over Cancel: enter, then
    // up while still over it, then exit. The button isn't interactable, so no click is noted.
    Up(CenterOf("Cancel"), 1);
    EXPECT_EQ(Noted(), "down enter exit enter up exit");
}

TEST_F(PointerTest, APressPointAvoidsWhatCoversAWidget)
{
    BuildCanvas(R"(
  It: {Rect: {size: 200}, HitArea: {}, Button: {}, children: {Label: {Rect: {size: 180}}}}
  Cover: {Rect: {size: 100}, HitArea: {}})");
    // Cover hides the middle 100 units, so the point has to lie in the ring around them. Label has
    // no hit area of its own; its point is one where It is hit.
    EXPECT_EQ(HitAt(FindPressPoint(Named("It")).value()), "It");
    EXPECT_EQ(HitAt(FindPressPoint(Named("Label")).value()), "It");
    RectOf("Cover").FillParent();
    EXPECT_FALSE(FindPressPoint(Named("It")));
}

const std::string kButton = R"(
  Group:
    CanvasGroup: {}
    Notebook: {}
    children: {It: {Rect: {size: 200}, HitArea: {}, Button: {onClick: Note(bound)}}})";

TEST_F(ButtonTest, BoundActionsComeFirstAndOutlastTheListeners)
{
    BuildCanvas(kButton);
    auto& button = Named("It").Get<Button>();
    button.OnClick.Add([] { notes->push_back("listener"); });
    Tap(kMiddle);
    EXPECT_EQ(Noted(), "bound listener");

    // Clear drops the listener added in code but not the action bound in YAML, and Click works
    // even while the node is inactive.
    button.OnClick.Clear();
    Named("It").SetActive(false);
    button.Click();
    EXPECT_EQ(Noted(), "bound");
}

TEST_F(ButtonTest, WhenItOrItsGroupIsNotInteractableItIsGreyAndDeaf)
{
    BuildCanvas(kButton);
    for (const bool byGroup : {false, true}) {
        // Each pass switches off exactly one of the two: first the button, then the group. Either
        // alone must stop the click and darken the tint.
        Named("It").Get<Button>().SetInteractable(byGroup);
        Named("Group").Get<CanvasGroup>().SetInteractable(!byGroup);
        Tap(kMiddle);
        EXPECT_EQ(Noted(), "");
        EXPECT_LT(ListVisibleGraphics().front().look.tint.r, 0.6F);
    }
}

TEST_F(ButtonTest, ItSinksOnlyInThePictureAndRisesOnRealTime)
{
    BuildCanvas(kButton);
    // At this scale, 0.2 real seconds are almost no game time, so the button can only be back at
    // full size if it animates on real time.
    Time::SetScale(1e-5F);
    const auto drawnScale = [] { return ListVisibleGraphics().front().look.toCanvas[0][0]; };
    // At 99 from the centre the point is inside the hit area, which reaches 100, but outside the
    // pressed picture, which reaches only 95. The click shows that the hit area doesn't shrink.
    const Vec2 rim = kMiddle + Vec2(99, 0);
    Down(rim);
    EXPECT_FLOAT_EQ(drawnScale(), 0.95F);
    Up(rim);
    EXPECT_EQ(Noted(), "bound");
    RunSeconds(0.2F);
    EXPECT_EQ(drawnScale(), 1);
}

TEST_F(StickTest, AFloatingStickCentresOnThePressAndObeysAForcedRelease)
{
    // Half the reference size, so Base, 200 canvas units wide, has a radius of 50 pixels: moving
    // up 5 gives 0.1.
    Screen::SetSize({540, 1170});
    BuildCanvas(R"(
  Zone:
    HitArea: {}
    Stick: {floating: true, base: Base, handle: Knob}
    children:
      Base: {Rect: {anchor: bottom, at: [0, 100], size: 200}, children: {Knob: {Rect: {size: 50}}}})");
    auto& stick = Named("Zone").Get<Stick>();
    const Vec2 home = CenterOf("Base");
    Down({100, 500});
    EXPECT_THAT(CenterOf("Base"), IsNear(Vec2(100, 500), 0.01F));
    Move({100, 505});
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 0.1F), 1e-3F));
    // The offset (300, -400) is 500 long and is cut to length 1, giving (0.6, -0.8). The knob
    // stops at the rim: 100 + 30 and 500 - 40.
    Move({400, 100});
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.6F, -0.8F), 1e-3F));
    EXPECT_THAT(CenterOf("Knob"), IsNear(Vec2(130, 460), 0.01F));

    stick.Release();
    // The finger is still down, but after Release its moves no longer count, and base and knob are
    // back home.
    Move({400, 200});
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_THAT(CenterOf("Knob"), IsNear(home, 0.01F));
}

TEST_F(StickTest, AOneAxisStickTiltsOnThePressAndRestsWhenHidden)
{
    BuildCanvas("  It: {Rect: {size: [200, 60]}, HitArea: {}, Stick: {axes: Horizontal}}");
    // Half the width, 100, is the radius, so -50 gives -0.5. The 20 upwards is dropped on a
    // horizontal stick.
    Down(kMiddle + Vec2(-50, 20));
    EXPECT_EQ(Named("It").Get<Stick>().Direction(), Vec2(-0.5F, 0));
    Named("It").SetActive(false);
    Move(kFarAway);
    EXPECT_EQ(Named("It").Get<Stick>().Direction(), Vec2(0));
}

class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest()
    {
        BuildCanvas(R"(
  View:
    Rect: {size: 400}
    ScrollView: {content: Content}
    children:
      Content:
        ColumnLayout: {stretch: true}
        SizeFitter: {height: true}
        children:
          Card: {Rect: {size: [0, 300]}, HitArea: {}, PressProbe: {}}
          Rest: {Rect: {size: [0, 1100]}})");
        RunFrames();
    }

    static ScrollView& View() { return Named("View").Get<ScrollView>(); }
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndCancelsThePress)
{
    EXPECT_EQ(View().Position(), Vec2(0, 1));
    Down(kMiddle);
    // Content is 1400 high in a view of 400, which leaves 1000 to scroll. Dragging up by 100 takes
    // the position from 1, the top, to 0.9.
    Move(kMiddle + Vec2(0, 100));
    EXPECT_FLOAT_EQ(View().Position().y, 0.9F);
    // Holding still lets the speed die away, so the release starts no fling and the position stays
    // at 0.9.
    RunSeconds(0.5F);
    Up(kMiddle + Vec2(0, 100));
    RunSeconds(1);
    EXPECT_EQ(Noted(), "down cancel");
    EXPECT_FLOAT_EQ(View().Position().y, 0.9F);
    // Card now reaches up to 1470, but the view ends at 1370, so a point at 1420 hits nothing.
    EXPECT_EQ(HitAt(kMiddle + Vec2(0, 250)), "");
}

TEST_F(ScrollViewTest, AFlingCoastsOnRealTimeUntilAPressStopsIt)
{
    Time::SetScale(1e-5F);
    Down(kMiddle - Vec2(0, 150));
    Move(kMiddle - Vec2(0, 100));
    Up(kMiddle - Vec2(0, 50));
    // The finger's 100 units alone account for 0.9; getting below 0.8 takes coasting, which scaled
    // time would all but freeze.
    RunFrames(5);
    const float position = View().Position().y;
    EXPECT_LT(position, 0.8F);
    Down(kMiddle);
    RunFrames(5);
    EXPECT_EQ(View().Position().y, position);
}

TEST_F(ScrollViewTest, TheWheelCodeAndShrinkingContentMoveItWithinItsEnds)
{
    std::vector<float> reported;
    View().OnValueChanged.Add([&reported](Vec2 position) { reported.push_back(position.y); });
    // The view is already at the top, so this turn changes nothing and isn't reported. The next
    // one overshoots and stops at 0.
    Do(InputEvent::Wheel(kMiddle, {0, 1}));
    Do(InputEvent::Wheel(kMiddle, {0, -100}));
    View().SetPosition({0.5F, 0.4F});
    RunFrames(3);
    EXPECT_THAT(reported, testing::ElementsAre(0, testing::FloatEq(0.4F)));

    Named("Rest").SetActive(false);
    RunFrames();
    // Content of 300 is now shorter than the view and sits at its top: 1370 - 300 = 1070.
    EXPECT_EQ(BoxOf("Card"), (Box{340, 1070, 400, 300}));
}

TEST_F(ScrollViewTest, SwitchedOffItStandsStillAndLetsTheClickThrough)
{
    View().SetEnabled(false);
    Down(kMiddle);
    // The same 100 units cancelled the press when scrolling was on. Here the finger is still over
    // Card, so it clicks.
    Up(kMiddle + Vec2(0, 100));
    Do(InputEvent::Wheel(kMiddle, {0, -1}));
    EXPECT_EQ(Noted(), "down up click");
    EXPECT_EQ(View().Position().y, 1);
}

} // namespace
} // namespace tests
