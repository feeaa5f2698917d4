#pragma once

#include <map>

/// By rarity, the lowest level that the level-up table lists: the one at which a new item starts.
std::map<int, int> LowestEquipmentLevels();
