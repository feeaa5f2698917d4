/*
 * Answers questions about item levels by scanning the level-up table, where a row stands for the
 * step up from its level, and keeps nothing between calls.
 */
#include "game/progression/equipment/equipment_levels.h"

#include "game/core/data/reward_tables.h"
#include "game/core/framework.h"

using ProjectVQ::Data::EquipmentLevelUpData;

std::map<int, int> LowestEquipmentLevels()
{
    std::map<int, int> lowest;
    for (const auto& row : AllRows<EquipmentLevelUpData>()) {
        // A rarity's first row seeds its entry and later rows can only lower it: levels 3, 1, 2
        // leave 1.
        int& level = lowest.try_emplace(row.RarityID, row.Level).first->second;
        level = std::min(level, row.Level);
    }
    return lowest;
}

const EquipmentLevelUpData* EquipmentLevelRow(int rarity, int level)
{
    for (const auto& row : AllRows<EquipmentLevelUpData>()) {
        if (row.RarityID == rarity && row.Level == level) {
            return &row;
        }
    }
    return nullptr;
}

const EquipmentLevelUpData* LowestEquipmentLevelRow(int rarity)
{
    const EquipmentLevelUpData* lowest = nullptr;
    for (const auto& row : AllRows<EquipmentLevelUpData>()) {
        if (row.RarityID == rarity && (!lowest || row.Level < lowest->Level)) {
            lowest = &row;
        }
    }
    return lowest;
}

int MaxEquipmentLevel(int rarity)
{
    // Rows up to level 4 give 5; a rarity without rows gives 1.
    int highest = 0;
    for (const auto& row : AllRows<EquipmentLevelUpData>()) {
        if (row.RarityID == rarity) {
            highest = std::max(highest, row.Level);
        }
    }
    return highest + 1;
}
