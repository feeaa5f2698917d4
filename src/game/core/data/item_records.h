#pragma once

#include "game/core/data/reward_tables.h"

#include <cstdint>

namespace ProjectVQ::Data {

/// An item that the player owns.
struct OwingEquipmentData {
    /// Null when the table has no such item.
    const EquipmentData* GetSource() const;
    /// What it adds to its stat at its level. Throws without a source.
    int GetTotal() const;

    int EquipmentSourceID = 0;
    int Level = 1;
    int Progress = 1; ///< Copies collected toward the next level.
};

/// What the player has claimed on one track of the battle pass.
struct RewardState {
    int ID = 0;
    std::vector<int> rewardCollectStates; ///< By rank: 1 when claimed, else 0.
};

/// The player's battle pass of one season.
struct BattlePassData {
    BattlePassData Copy() const { return *this; }

    std::int64_t season = 0; ///< Its end, in milliseconds since 1970.
    std::vector<RewardState> rewardStates;
};

/// An integer whose changes can be chained.
struct ValueObject {
    ValueObject& Set(int value);
    ValueObject& Add(int value);
    ValueObject& Mutiply(float value);

    int Value = 0;
};

} // namespace ProjectVQ::Data
