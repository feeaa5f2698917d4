/*
 * Lets content bind an action list to each pointer notice under the names below; the overrides in
 * the header run them.
 */
#include "engine/ui/pointer/pointer_events.h"

namespace engine {

ENGINE_REGISTER(PointerEvents);

void PointerEvents::Describe(Type<PointerEvents>& type)
{
    type.Field("onDown", &PointerEvents::m_onDown);
    type.Field("onUp", &PointerEvents::m_onUp);
    type.Field("onClick", &PointerEvents::m_onClick);
    type.Field("onEnter", &PointerEvents::m_onEnter);
    type.Field("onExit", &PointerEvents::m_onExit);
}

} // namespace engine
