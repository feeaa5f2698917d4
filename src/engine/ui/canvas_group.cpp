/*
 * Changes the look handed down a node's tree, so that one widget can fade, silence or clip itself
 * and all that is below it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/draw_list.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Mask);

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::m_alpha);
    type.Field("interactable", &CanvasGroup::m_interactable);
    type.Field("catchesPointer", &CanvasGroup::m_catchesPointer);
    type.Action("SetAlpha", &CanvasGroup::SetAlpha);
    type.Action("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::Affect(Look& look) const
{
    look.tint.a *= m_alpha;
    // Once false it stays false, so an inner group can't undo an outer one.
    look.catchesPointer &= m_catchesPointer;
}

void Mask::Affect(Look& look) const
{
    look.ClipTo(GetRect().LocalArea());
}

} // namespace engine
