/*
 * Calls Set a frame's time after the panel is enabled, provided the panel is still alive by then.
 */
#include "game/ui/town/portal_info_panel.h"

#include "engine/ui/graphics/text.h"
#include "game/core/framework.h"

using namespace engine;

ENGINE_REGISTER(PortalInfoPanel);

void PortalInfoPanel::Describe(Type<PortalInfoPanel>& type)
{
    type.Field("highestLevelText", &PortalInfoPanel::m_highestLevelText);
}

void PortalInfoPanel::OnEnable()
{
    TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this] { Set(); }));
}
