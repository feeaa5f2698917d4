/*
 * Lays out small widget trees and compares boxes and sizes with numbers that can be worked out by
 * hand. Sizes depend on each other in both directions: a width handed down decides how many lines
 * or columns there are, and the resulting height goes back up to the fitted list. The later tests
 * share one nested list and check when this work is done, at the latest by the end of the frame
 * and not at all when nothing changed.
 */
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/sizing.h"
#include "tests/engine/ui/widget_test.h"

namespace tests {
namespace {

using namespace engine;

/// Wraps like a text whose lines are 10 high.
class Prose final : public Widget, public PreferredSize {
public:
    static void Describe(Type<Prose>& type) { type.Field("length", &Prose::length); }

    float PreferredWidth() const override { return length; }
    float PreferredHeight(float width) const override
    {
        // Counted in a const method, hence mutable; the idle test reads it to see whether layout
        // asked again.
        ++measured;
        return 10 * std::ceil(length / width);
    }

    float length = 0;
    mutable int measured = 0;
};

ENGINE_REGISTER(Prose);

using WidgetLayoutTest = WidgetTest;

TEST_F(WidgetLayoutTest, GroupsPlaceTwoChildren)
{
    struct Case {
        std::string group;
        std::string second;
        Box a;
        Box b;
    };
    const std::string fixed = "Rect: {size: [60, 20]}";
    // Boxes are x, y, width and height, with y going up from the bottom left. In the first, 100 +
    // 20 + 60 leaves 220 of 400, so the row starts at 110. Spread puts the spare 240 into three
    // gaps of 80. The long prose gets the remaining 300 and needs 4 lines. A cell of 120 fits
    // three times with its gaps, so two children fill the first two columns.
    const std::vector<Case> cases{
        {"RowLayout: {spacing: 20}", fixed, {110, 80, 100, 40}, {230, 90, 60, 20}},
        {"RowLayout: {align: topLeft, padding: 5}", fixed, {5, 155, 100, 40}, {105, 175, 60, 20}},
        {"RowLayout: {spread: true, stretch: true}", fixed, {80, 0, 100, 200}, {260, 0, 60, 200}},
        {"RowLayout: {}", "LayoutElement: {grow: 1}", {0, 80, 100, 40}, {100, 0, 300, 200}},
        {"RowLayout: {}", "Prose: {length: 1000}", {0, 80, 100, 40}, {100, 80, 300, 40}},
        {"RowLayout: {}", "LayoutElement: {ignore: true}", {150, 80, 100, 40}, {0, 0, 400, 200}},
        {"ColumnLayout: {spacing: 10}", fixed, {150, 160, 100, 40}, {170, 130, 60, 20}},
        {"ColumnLayout: {align: bottomRight}", "Prose: {length: 500}", {300, 20, 100, 40}, {0, 0, 400, 20}},
        {"GridLayout: {cell: 120, spacing: 20}", fixed, {0, 80, 120, 120}, {140, 80, 120, 120}},
        {"GridLayout: {cell: 50, spacing: 4, columns: 1}", fixed, {175, 150, 50, 50}, {175, 96, 50, 50}},
    };
    for (const Case& one : cases) {
        Node& canvas = BuildCanvas("  Group:\n    Rect: {anchor: bottomLeft, size: [400, 200]}\n    " + one.group +
                                   "\n    children: {A: {Rect: {size: [100, 40]}}, B: {" + one.second + "}}");
        EXPECT_EQ(BoxOf("A"), one.a) << one.group << one.second;
        EXPECT_EQ(BoxOf("B"), one.b) << one.group << one.second;
        // Leaves the names A and B free for the next case, which looks them up again.
        canvas.DestroyNow();
    }
}

const std::string kList = R"(
  List:
    Rect: {anchor: topLeft, size: [200, 0]}
    ColumnLayout: {stretch: true, padding: [0, 5]}
    SizeFitter: {height: true}
    children:
      Line:
        RowLayout: {}
        children: {Icon: {Rect: {size: [100, 10]}}, Words: {Prose: {length: 250}}}
      Cards:
        GridLayout: {cell: 100}
        children: {A: {HitArea: {}}, B: {HitArea: {}}, C: {HitArea: {}}})";

TEST_F(WidgetLayoutTest, NestedGroupsFollowEveryKindOfChangeByTheFramesEnd)
{
    BuildCanvas(kList);
    const auto heightAfterFrame = [] {
        RunFrames();
        return RectOf("List").Size().y;
    };
    // Padding takes 10. The icon leaves 100 of the 200 for the words, which need 3 lines, so 30.
    // Two cells fit side by side, so three cards need two rows, 200.
    EXPECT_EQ(heightAfterFrame(), 240);

    Named("C").SetActive(false);
    EXPECT_EQ(heightAfterFrame(), 140);
    Node& copy = Named("A").Copy({.parent = Named("Cards")});
    EXPECT_EQ(heightAfterFrame(), 240);
    copy.SetParent(Named("List").Parent());
    EXPECT_EQ(heightAfterFrame(), 140);
    copy.SetParent(Named("Cards"));
    EXPECT_EQ(heightAfterFrame(), 240);
    // Destruction itself waits for the end of the frame, and the list still has to shrink within
    // that frame.
    copy.Destroy();
    EXPECT_EQ(heightAfterFrame(), 140);
    RectOf("List").SetWidth(400);
    // The words now have 300 and fit on one line, and both remaining cards share a row: 10 + 10 +
    // 100.
    EXPECT_EQ(heightAfterFrame(), 120);

    Named("B").MakeFirstSibling();
    EXPECT_LT(CenterOf("B").x, CenterOf("A").x);

    // With the fitter off the list keeps its last height, although its content shrinks.
    Named("List").Get<SizeFitter>().SetEnabled(false);
    Named("Cards").SetActive(false);
    EXPECT_EQ(heightAfterFrame(), 120);
}

TEST_F(WidgetLayoutTest, RebuildingWorksAtOnceOnAViewThatNeverWoke)
{
    // The nodes are inactive from the start and no frame is run, so the result can't rest on
    // anything done while waking or at a frame's end.
    Node& view = Build("active: false\nchildren:" + kList);
    RebuildLayout(view);
    EXPECT_EQ(RectOf("List").Size().y, 240);
    EXPECT_EQ(RectOf("Words").Size(), Vec2(100, 30));
}

TEST_F(WidgetLayoutTest, AGroupAnchoredInsideAPlacedChildSettlesInTheSameFrame)
{
    BuildCanvas(R"(
  Outer:
    Rect: {size: [400, 100]}
    RowLayout: {}
    children:
      Tab:
        LayoutElement: {grow: 1}
        children: {Inner: {RowLayout: {}, children: {Bar: {LayoutElement: {grow: 1}}}}})");
    RunFrames();
    // Tab has no group of its own, so Inner learns its width only after Outer has placed Tab. A
    // single pass from the innermost group outwards would leave Bar at the old 400.
    RectOf("Outer").SetWidth(700);
    RunFrames();
    EXPECT_EQ(RectOf("Bar").Size().x, 700);
}

TEST_F(WidgetLayoutTest, IdleFramesMeasureAndMoveNothing)
{
    BuildCanvas(kList);
    RunFrames();
    const int measured = Named("Words").Get<Prose>().measured;
    const auto pose = Named("Words").PoseVersion();
    // The same count and the same pose version show that nothing was measured again and nothing
    // was written, not even an equal value.
    RunFrames(5);
    EXPECT_EQ(Named("Words").Get<Prose>().measured, measured);
    EXPECT_EQ(Named("Words").PoseVersion(), pose);
}

} // namespace
} // namespace tests
