/*
 * Checks where rectangles land, how canvases map to the window or the world, and what is drawn and
 * hit in which order. Each test builds nodes from YAML, perhaps resizes the window or moves a
 * node, and compares boxes in screen pixels, names under a point or the names in the draw list.
 * Unless a test sets another size, one canvas unit is one pixel of a 1080 by 2340 screen with its
 * origin at the bottom left.
 */
#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/widget_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using RectTest = WidgetTest;
using CanvasTest = WidgetTest;

// Names come in drawing order, so a later one covers an earlier one. Invisible hit areas are
// listed too, which lets the tests use them as plain graphics.
std::vector<std::string> DrawnNames()
{
    std::vector<std::string> names;
    for (const DrawItem& item : ListVisibleGraphics()) {
        names.push_back(item.graphic->GetNode().Name());
    }
    return names;
}

TEST_F(RectTest, ShorthandsPlaceARectangle)
{
    // The pivot follows the anchor unless given: top at -40 puts the upper edge at 2300 and the
    // lower at 2180, while pivot center leaves half the box above the screen. Insets push inwards
    // from the anchored edges, size is ignored where the anchor stretches, and four numbers give
    // the anchor's lower and upper corners. Without a Rect, the node fills its parent.
    const std::vector<std::pair<std::string, Box>> cases{
        {"Rect: {size: [200, 100]}", {440, 1120, 200, 100}},
        {"Rect: {anchor: top, at: [0, -40], size: [600, 120]}", {240, 2180, 600, 120}},
        {"Rect: {anchor: top, pivot: center, size: 100}", {490, 2290, 100, 100}},
        {"Rect: {anchor: fill, inset: 24, size: 500}", {24, 24, 1032, 2292}},
        {"Rect: {anchor: bottomRight, inset: [20, 30], size: 80}", {980, 30, 80, 80}},
        {"Rect: {anchor: topEdge, inset: {left: 80}, size: [0, 200]}", {80, 2140, 1000, 200}},
        {"Rect: {anchor: [0.5, 0, 1, 0.5]}", {540, 0, 540, 1170}},
        {"HitArea: {}", {0, 0, 1080, 2340}},
    };
    for (const auto& [yaml, box] : cases) {
        Node& canvas = BuildCanvas("  Plain: {children: {It: {" + yaml + "}}}");
        EXPECT_EQ(BoxOf("It"), box) << yaml;
        // Each case names its node It, so the old canvas has to go before the next is built.
        canvas.DestroyNow();
    }
    EXPECT_THAT(LoadErrorOf("Rect: {anchor: middle}"), HasSubstr(":1: \"middle\" is none of center"));
    EXPECT_THAT(LoadErrorOf("Rect: {pivot: fill}"), HasSubstr("expected one point"));
}

TEST_F(RectTest, AMovedNodeKeepsItsNewOffsetThroughResizingAndCopying)
{
    BuildCanvas("  Panel: {Rect: {size: 400}, children: {It: {Rect: {anchor: right, size: 100}}}}");
    Named("It").Move({-30, 10, 0});
    EXPECT_EQ(RectOf("It").Offset(), Vec2(-30, 10));
    const Node& copy = Named("It").Copy({.parent = Named("Panel")});

    // The right edge moves from 200 to 300 from the panel's centre. With the offset of -30 kept,
    // both nodes end up at 270.
    RectOf("Panel").SetWidth(600);
    EXPECT_EQ(Named("It").LocalPosition(), Vec3(270, 10, 0));
    EXPECT_EQ(copy.LocalPosition(), Vec3(270, 10, 0));
}

TEST_F(RectTest, ANewParentTakesEffectAtOnceAlsoWhileHidden)
{
    BuildCanvas(R"(
  Slot: {active: false, Rect: {anchor: left, size: [200, 300]}}
  Card:
    Rect: {anchor: top, at: [0, -10], size: 50}
    children: {Face: {Rect: {anchor: fill}}})");
    Node& card = Named("Card");
    const Vec3 place = card.Position();
    // The copy keeps its anchor and offset and not its place: Slot's origin is the middle of its
    // left edge, so its top centre is (100, 150), less 10.
    EXPECT_EQ(card.Copy({.parent = Named("Slot")}).LocalPosition(), Vec3(100, 140, 0));

    Node& placed = card.Copy({.parent = Named("Slot"), .position = Vec3(7, 8, 0)});
    // Unlike a copy, a node given a new parent stays where it is in the world, even when that
    // parent is hidden.
    card.SetParent(Named("Slot"));
    Named("Slot").SetActive(true);
    EXPECT_THAT(placed.Position(), IsNear(Vec3(7, 8, 0)));
    EXPECT_THAT(card.Position(), IsNear(place));

    card.Get<Rect>().FillParent();
    EXPECT_EQ(card.Child(0).Get<Rect>().Size(), Vec2(200, 300));
}

TEST_F(CanvasTest, TheWholeReferenceFitsAnyWindow)
{
    BuildCanvas("  Page: {Rect: {size: [1080, 2340]}}\n  Corner: {Rect: {anchor: topRight, size: 100}}");
    // The scale is the smaller of 2000 / 1080 and 1170 / 2340, so 0.5. The page is centred with
    // 730 free on each side, while the corner sticks to the window's edge.
    Screen::SetSize({2000, 1170});
    EXPECT_EQ(BoxOf("Page"), (Box{730, 0, 540, 1170}));
    EXPECT_EQ(BoxOf("Corner"), (Box{1950, 1120, 50, 50}));

    Screen::SetSize({540, 2000});
    EXPECT_EQ(BoxOf("Page"), (Box{0, 415, 540, 1170}));
    EXPECT_EQ(BoxOf("Corner"), (Box{490, 1950, 50, 50}));
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewInWorldUnits)
{
    Build(R"(
children:
  Eye: {position: [50, 0, 0], Camera: {orthographic: true, orthographicSize: 5.85}}
  Menu:
    Canvas: {mode: Camera, camera: Eye}
    children: {It: {Rect: {at: [200, 400], size: 100}, HitArea: {}}})");
    // The view is 11.7 units high for 2340 canvas units, or 0.005 each, so (200, 400) becomes (1,
    // 2) from the camera at x = 50.
    EXPECT_THAT(Named("It").Position(), IsNear(Vec3(51, 2, 10)));
    EXPECT_EQ(BoxOf("It"), (Box{690, 1520, 100, 100}));
    EXPECT_EQ(HitAt({785, 1615}), "It");
    EXPECT_EQ(HitAt({795, 1615}), "");
}

TEST_F(CanvasTest, AWorldCanvasIsHitInPerspectiveAndNotFromBehindTheCamera)
{
    Build("Camera: {main: true}");
    Node& sign = Build(R"(
{name: Sign, position: [1, 1, 8], rotation: [0, 40, 0], scale: 0.01,
 Canvas: {mode: World}, Rect: {size: 100}, HitArea: {}})");
    const auto seen = [&sign](Vec3 local) { return Vec2(Camera::Main()->WorldToScreen(sign.ToWorld(local))); };
    // The sign reaches 50 from its centre in its own units, so 48 is just inside and 52 just
    // outside, however it is turned.
    EXPECT_EQ(HitAt(seen({48, -48, 0})), "Sign");
    EXPECT_EQ(HitAt(seen({52, -48, 0})), "");

    // Behind the camera the centre would still project to the middle of the screen, so it has to
    // be ruled out by depth.
    sign.SetPosition({0, 0, -8});
    EXPECT_EQ(HitAt({540, 1170}), "");
}

TEST_F(CanvasTest, InnerOrdersSortDrawingAndHitting)
{
    Build("{name: Busy, active: false, Canvas: {order: 100}, HitArea: {}}");
    BuildCanvas("  Card: {HitArea: {}, children: {Face: {HitArea: {}}}}\n  Hint: {HitArea: {}}");
    EXPECT_THAT(DrawnNames(), ElementsAre("Card", "Face", "Hint"));

    Canvas& own = Named("Card").Add<Canvas>();
    own.SetSortingOrder(1);
    // Hint is later in the tree and would be hit here, but Card's own canvas now has the higher
    // order and takes Face along.
    EXPECT_EQ(HitAt({5, 5}), "Face");
    Named("Busy").SetActive(true);
    EXPECT_THAT(DrawnNames(), ElementsAre("Hint", "Card", "Face", "Busy"));

    own.Remove();
    RunFrames();
    EXPECT_THAT(DrawnNames(), ElementsAre("Card", "Face", "Hint", "Busy"));
}

TEST_F(CanvasTest, ACanvasMovedIntoAnotherIsDrawnOnce)
{
    Node& outer = BuildCanvas("  Back: {HitArea: {}}");
    Build("{name: Card, Canvas: {}, Rect: {size: 100}, HitArea: {}}").SetParent(outer);
    EXPECT_THAT(DrawnNames(), ElementsAre("Back", "Card"));
    EXPECT_EQ(RectOf("Card").Size(), Vec2(100));
}

TEST_F(CanvasTest, GroupsFadeAndMasksClip)
{
    BuildCanvas(R"(
  Window:
    Rect: {size: 200}
    Mask: {}
    CanvasGroup: {alpha: 0.5}
    children:
      Half: {Rect: {at: [100, 0], size: 100}, CanvasGroup: {alpha: 0.5}, HitArea: {}}
      Outside: {Rect: {at: [300, 0], size: 100}, HitArea: {}}
      Faded: {Rect: {anchor: left, size: 20}, CanvasGroup: {alpha: 0}, HitArea: {}}
      Ghost: {CanvasGroup: {alpha: 0, catchesPointer: false}, HitArea: {}})");
    // Outside lies beyond the mask and the two groups with alpha 0 show nothing, so one graphic is
    // left. Nested alphas multiply: 0.5 * 0.5 = 0.25.
    ASSERT_THAT(DrawnNames(), ElementsAre("Half"));
    const Look look = ListVisibleGraphics().front().look;
    EXPECT_EQ(look.tint.a, 0.25F);
    EXPECT_EQ(look.clip, (Area{Vec2(-100), Vec2(100)}));

    // Half spans 590 to 690, but the mask cuts it at 640. Faded is invisible and still catches the
    // pointer, whereas Ghost, which covers the whole window, doesn't.
    EXPECT_EQ(HitAt({630, 1170}), "Half");
    EXPECT_EQ(HitAt({650, 1170}), "");
    EXPECT_EQ(HitAt({450, 1170}), "Faded");
}

} // namespace
} // namespace tests
