#pragma once

#include <map>

namespace ProjectVQ::Data {
struct EquipmentLevelUpData;
}

/// By rarity, the lowest level that the level-up table lists: the one at which a new item starts.
std::map<int, int> LowestEquipmentLevels();

/// The first row in table order for an item of this rarity at this level; none at its highest level.
const ProjectVQ::Data::EquipmentLevelUpData* EquipmentLevelRow(int rarity, int level);

/// The row of the lowest level of a rarity, the first of equal ones; none for a rarity the table lacks.
const ProjectVQ::Data::EquipmentLevelUpData* LowestEquipmentLevelRow(int rarity);

/// One past the highest level that the table lists for the rarity: the level shown as the greatest.
int MaxEquipmentLevel(int rarity);
