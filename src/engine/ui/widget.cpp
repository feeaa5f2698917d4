/*
 * Looks up a widget's rectangle once and keeps it, and checks the canvas groups from its own node
 * upwards for one that blocks input.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas_group.h"

namespace engine {

Rect& Widget::GetRect() const
{
    if (!m_rect) {
        m_rect = Rect::Of(GetNode());
    }
    return *m_rect;
}

bool Widget::GroupsAllowInput() const
{
    // A disabled group is passed over, but those above it still count.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
