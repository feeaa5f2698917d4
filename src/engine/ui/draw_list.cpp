/*
 * Walks the trees of the shown canvases and lists their graphics back to front, for drawing or for
 * hit testing. Each node's live widgets alter a copy of the look inherited from above, so an
 * effect reaches the subtree but not the siblings. Sharing one walk and one sort keeps what is
 * touched in step with what is seen.
 */
#include "engine/ui/draw_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

#include <algorithm>

namespace engine {
namespace {

enum class Purpose { Drawing, Hitting };

Mat4 LocalMatrix(const Node& node)
{
    Mat4 matrix = glm::mat4_cast(node.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns of the rotation applies the scale before the rotation.
        matrix[axis] *= node.LocalScale()[axis];
    }
    matrix[3] = Vec4(node.LocalPosition(), 1);
    return matrix;
}

class Collector {
public:
    explicit Collector(Purpose purpose) : m_purpose(purpose) {}

    std::vector<DrawItem> Collect()
    {
        // Layout must be settled first, as the walk reads positions and rectangles.
        UpdateLayout();
        for (const Ref<Canvas>& canvas : Canvas::TopCanvases()) {
            if (canvas->IsShown()) {
                m_canvas = canvas.Get();
                Visit(canvas->GetNode(), {.atRest = m_purpose == Purpose::Hitting});
            }
        }
        const auto layerOf = [](const DrawItem& item) { return std::pair(item.canvas->GetMode(), item.look.order); };
        if (!std::ranges::is_sorted(m_items, {}, layerOf)) {
            // Modes sort in the order they are declared, then by sorting order. Stability keeps
            // tree order among equals, so children stay in front of their parent.
            std::ranges::stable_sort(m_items, {}, layerOf);
        }
        return std::move(m_items);
    }

private:
    void Visit(const Node& node, Look look)
    {
        m_graphics.clear();
        for (const auto& component : node.ComponentList()) {
            if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsActiveAndEnabled()) {
                widget->Affect(look);
                if (auto* graphic = dynamic_cast<Graphic*>(widget)) {
                    m_graphics.push_back(graphic);
                }
            }
        }
        // Ends the whole subtree. Hit testing ignores the alpha, so faded widgets still catch the
        // pointer.
        if (m_purpose == Purpose::Drawing ? look.tint.a <= 0 : !look.catchesPointer) {
            return;
        }
        // Waits until every widget of the node has had its effect, so a mask also clips a graphic
        // listed before it. It must finish before the children are visited, because they reuse
        // m_graphics.
        for (Graphic* graphic : m_graphics) {
            if (Counts(*graphic, look)) {
                m_items.push_back({graphic, m_canvas, look});
            }
        }
        // Each child starts from this matrix; otherwise siblings would add up their transforms.
        const Mat4 toCanvas = look.toCanvas;
        for (const auto& child : node.ChildList()) {
            if (child->IsActiveSelf() && child->LocalScale().x != 0 && child->LocalScale().y != 0) {
                look.toCanvas = toCanvas * LocalMatrix(*child);
                Visit(*child, look);
            }
        }
    }

    bool Counts(const Graphic& graphic, const Look& look) const
    {
        if (m_purpose == Purpose::Hitting && !graphic.CatchesPointer()) {
            return false;
        }
        if (!look.clip) {
            return true;
        }
        // Touching is enough, as text may spill out of a rectangle that has no size.
        const Vec2 shared = graphic.GetRect().LocalArea().Transformed(look.toCanvas).Intersection(*look.clip).Size();
        return shared.x >= 0 && shared.y >= 0;
    }

    Purpose m_purpose;
    Canvas* m_canvas = nullptr;
    std::vector<Graphic*> m_graphics; ///< Those of the node in hand.
    std::vector<DrawItem> m_items;
};

} // namespace

void Look::ClipTo(const Area& area)
{
    const Area own = area.Transformed(toCanvas);
    // Both areas are in canvas space, so nested masks leave just their common part.
    clip = clip ? clip->Intersection(own) : own;
}

std::vector<DrawItem> ListVisibleGraphics()
{
    return Collector(Purpose::Drawing).Collect();
}

std::vector<DrawItem> ListCatchingGraphics()
{
    return Collector(Purpose::Hitting).Collect();
}

} // namespace engine
