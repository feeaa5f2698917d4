/*
 * Finds which node a point on the screen hits, and where a given node can be pressed. Frontmost
 * searches the listed graphics backwards for one that catches the point, and PressTarget climbs
 * from a hit to the nearest node with a live pointer handler. FindPressPoint goes the other way:
 * it tries points of the area from ScreenAreaOf until the hit at one of them reaches the node.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_handler.h"

#include <array>

namespace engine {
namespace {

bool Covers(const Canvas& canvas, const Area& area, const Mat4& toWorld, Vec2 point)
{
    const std::optional<Vec2> local = canvas.ScreenToPlane(point, toWorld);
    return local && area.Contains(*local);
}

bool Catches(const DrawItem& item, Vec2 point)
{
    // The rectangle is tested in the node's plane but the clip in the canvas's, since clips are
    // kept in canvas space.
    return Covers(*item.canvas, item.graphic->GetRect().LocalArea(), item.graphic->GetNode().WorldMatrix(), point) &&
           (!item.look.clip || Covers(*item.canvas, *item.look.clip, item.canvas->GetNode().WorldMatrix(), point));
}

Ref<Node> Frontmost(const std::vector<DrawItem>& items, Vec2 point)
{
    if (!Area{Vec2(0), Screen::Size()}.Contains(point)) {
        return {};
    }
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [point](const DrawItem& item) { return Catches(item, point); });
    return hit == items.rend() ? Ref<Node>() : hit->graphic->GetNode();
}

bool TakesPresses(const Node& node)
{
    return std::ranges::any_of(node.ComponentList(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get());
    });
}

bool Reaches(Ref<Node> hit, const Node& node)
{
    if (!hit) {
        return false;
    }
    const Ref<Node> target = PressTarget(hit);
    if (TakesPresses(node)) {
        // Containing the target is not enough: a button within this node would take the press
        // instead.
        return target == &node;
    }
    // The hit may also be a neighbour: a label counts as reached when its button's background is
    // hit, as the press goes to the same button. Without the check for a target, two missing ones
    // would count as equal.
    return hit->IsInside(node) || (target && target == PressTarget(node.Parent()));
}

} // namespace

Ref<Node> HitTest(Vec2 point)
{
    return Frontmost(ListCatchingGraphics(), point);
}

Ref<Node> PressTarget(Ref<Node> hit)
{
    while (hit && !TakesPresses(*hit)) {
        hit = hit->Parent();
    }
    return hit;
}

std::optional<Area> ScreenAreaOf(const Node& node)
{
    UpdateLayout();
    const Ref<Canvas> canvas = Canvas::Above(node);
    const Ref<Rect> rect = node.Find<Rect>();
    if (!node.IsActive() || !rect || !canvas || !canvas->IsShown()) {
        return std::nullopt;
    }
    const auto corner = [&](Vec2 fraction) {
        return canvas->WorldToScreen(node.ToWorld(Vec3(rect->LocalArea().At(fraction), 0)));
    };
    Area area{corner({0, 0}), corner({0, 0})};
    for (const Vec2& point : {corner({1, 0}), corner({0, 1}), corner({1, 1})}) {
        // Bounds a turned rectangle too, so parts of the area can lie outside the node.
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

std::optional<Vec2> FindPressPoint(const Node& node)
{
    constexpr std::array kFractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    const std::optional<Area> area = ScreenAreaOf(node);
    if (!area) {
        return std::nullopt;
    }
    // Listed after ScreenAreaOf, which has brought the layout up to date, and once for all 25
    // points, which start in the middle.
    const std::vector<DrawItem> items = ListCatchingGraphics();
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            if (const Vec2 point = area->At({x, y}); Reaches(Frontmost(items, point), node)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point)
{
    const Ref<Canvas> canvas = Canvas::Above(node);
    return canvas ? canvas->ScreenToPlane(point, node.WorldMatrix()) : std::nullopt;
}

} // namespace engine
