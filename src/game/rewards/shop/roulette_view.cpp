#include "game/rewards/shop/roulette_view.h"

#include "game/progression/equipment/equipment_levels.h"

ENGINE_REGISTER(ProjectVQ::UI::RouletteView);

namespace ProjectVQ::UI {

void RouletteView::Initial()
{
    equipLevelMinLevel = LowestEquipmentLevels();
}

} // namespace ProjectVQ::UI
