#include "game/progression/equipment/equipment_levels.h"

#include "game/core/data/reward_tables.h"
#include "game/core/framework.h"

std::map<int, int> LowestEquipmentLevels()
{
    std::map<int, int> lowest;
    for (const auto& row : AllRows<ProjectVQ::Data::EquipmentLevelUpData>()) {
        int& level = lowest.try_emplace(row.RarityID, row.Level).first->second;
        level = std::min(level, row.Level);
    }
    return lowest;
}
