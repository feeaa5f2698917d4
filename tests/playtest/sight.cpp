/*
 * Judges what is visible from the list of visible graphics and the screen areas of nodes. Shows
 * and VisibleTexts share one test for a drawn item, while the descriptions also ask for press
 * points and hit tests to tell whether the pointer can reach a control.
 */
#include "tests/playtest/sight.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/playtest/selector.h"

namespace playtest {
namespace {

using namespace engine;

// Any overlap with the screen is enough, but the comparisons are strict: a widget whose right edge
// lies at 0 only touches the screen and does not count.
bool IsOnScreen(const Node& node)
{
    const std::optional<Area> area = ScreenAreaOf(node);
    return area && glm::all(glm::greaterThan(area->max, Vec2(0))) && glm::all(glm::lessThan(area->min, Screen::Size()));
}

// A fully transparent graphic or a text without characters can be in the list and still give a
// player nothing to see.
bool IsSeen(const DrawItem& item)
{
    const auto* const text = dynamic_cast<const Text*>(item.graphic);
    return item.graphic->Alpha() > 0 && (!text || !text->PlainText().empty()) && IsOnScreen(item.graphic->GetNode());
}

std::string DescribeControl(const Node& node)
{
    const Ref<Button> button = node.Find<Button>();
    const char* const kind = !button ? "control" : button->AcceptsClicks() ? "button" : "disabled button";
    return fmt::format("  {}  [{}{}]\n", node.Path(), kind, FindPressPoint(node) ? "" : ", out of reach");
}

// One node can give up to three lines, as a control, a text and a tagged object. Writing the text
// as JSON escapes its line breaks, which keeps it on one line.
std::string DescribeNode(const Node& node)
{
    std::string lines;
    if (node.Find<PointerHandler>()) {
        lines += DescribeControl(node);
    }
    if (const Ref<Text> text = node.Find<Text>(); text && !text->PlainText().empty()) {
        lines += fmt::format("  {}  {}\n", node.Path(), Json(text->PlainText()).Write());
    }
    if (!node.Tag().empty()) {
        const Vec3 at = node.Position();
        lines += fmt::format("  {}  tag:{} at ({:.1f}, {:.1f}, {:.1f})\n", node.Path(), node.Tag(), at.x, at.y, at.z);
    }
    return lines;
}

bool IsWorthListing(const Node& node)
{
    // Shows comes last because it may go through every visible graphic, which the cheaper checks
    // spare most plain nodes.
    return (node.Find<PointerHandler>() || node.Find<Text>() || !node.Tag().empty()) && Shows(node);
}

} // namespace

bool Shows(const Node& node)
{
    // Without a canvas above or a graphic at or below it, a node is judged by being active alone.
    // The search includes inactive graphics, so a panel whose graphics are all switched off still
    // counts as a widget and does not show.
    if (!node.IsActive() || !Canvas::Above(node) || !node.FindInChildren<Graphic>(Search::All)) {
        return node.IsActive();
    }
    return std::ranges::any_of(ListVisibleGraphics(), [&node](const DrawItem& item) {
        return item.graphic->GetNode().IsInside(node) && IsSeen(item);
    });
}

std::vector<Ref<Text>> VisibleTexts()
{
    std::vector<Ref<Text>> texts;
    for (const DrawItem& item : ListVisibleGraphics()) {
        if (const Ref<Text> text = RefTo<Text>(*item.graphic); text && IsSeen(item)) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Expects a node already found to have no press point, and does not check that itself. The order
// matters: the screen test needs an area, and the hit test at its centre tells something only once
// the widget is on the screen.
std::string ExplainUnreachable(const Node& node)
{
    const std::optional<Area> area = ScreenAreaOf(node);
    if (!area) {
        return fmt::format("{} is not a widget of a canvas that shows", node.Path());
    }
    if (!IsOnScreen(node)) {
        return fmt::format("{} is off the screen", node.Path());
    }
    if (const Ref<Node> cover = HitTest(area->Center())) {
        return fmt::format("a press on {} hits {} instead", node.Path(), cover->Path());
    }
    return fmt::format("nothing of {} catches the pointer", node.Path());
}

std::string DescribeVisible()
{
    std::string lines;
    // Inactive branches are skipped whole, and a parent is listed before its children.
    for (const Ref<Node>& node : FindNodes(Search::Active, IsWorthListing)) {
        lines += DescribeNode(*node);
    }
    return lines.empty() ? "  nothing\n" : lines;
}

} // namespace playtest
