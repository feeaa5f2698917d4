/*
 * Registers the hit area and describes the colour and pointer settings that graphics such as
 * images and texts take over through Extends.
 */
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_REGISTER(HitArea);

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::m_color);
    type.Field("catchesPointer", &Graphic::m_catchesPointer);
    type.Action("SetColor", &Graphic::SetColor);
    type.Action("SetAlpha", &Graphic::SetAlpha);
}

} // namespace engine
