#pragma once

#include "game/cloudsave/db_data.h"

namespace ProjectVQ::Data {

/// All that the game holds of the signed-in player.
struct SaveData {
    /// Forgets the account in place, before another is loaded: the cached record with its block state, the new items,
    /// the hero in use and a level that is not written yet.
    void Clear();

    std::shared_ptr<DBData> DB = std::make_shared<DBData>();
    CoordinateData OwingBagSize{6, 5}; ///< Of one page of the rune bag.
    CoordinateData EquipBagSize{4, 6}; ///< Of the hero's rune grid.
    std::vector<std::string> NewRunes; ///< Not yet seen on their screen. These two are never saved.
    std::vector<int> NewEquipment;
};

} // namespace ProjectVQ::Data
