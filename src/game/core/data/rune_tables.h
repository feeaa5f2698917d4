#pragma once

#include "game/core/data/game_data.h"

namespace ProjectVQ::Data {

/// A rarity of runes.
struct RaritySetting : IGameData {
    /// Its runes come from `LegendRuneData`, not from a pool of shapes.
    static constexpr int kLegend = 5;

    RaritySetting() = default;
    RaritySetting(int id, std::string rarityName, std::string shapePool, std::string color, int weight, int sellPrice);

    void MapJson(engine::JsonFields& fields);

    /// The term for a rune of `num` + 1 cells. Throws when there is none.
    std::string GetQualityName(int num) const;

    std::string RarityName;
    std::string QualityName;
    std::string RuneShapePool;
    std::string Color; ///< Six hexadecimal digits.
    int RollChanceWeight = 0;
    int SellPricePerSlot = 0;
};

/// The cells of a rune, each as "X;Y" from its anchor, Y downward, filled from `Slot0` up.
struct RuneShapeData : IGameData {
    static constexpr int kMostCells = 6;

    RuneShapeData() = default;
    RuneShapeData(int id, std::string slot0, std::string slot1 = {}, std::string slot2 = {}, std::string slot3 = {},
                  std::string slot4 = {}, std::string slot5 = {});

    void MapJson(engine::JsonFields& fields);

    /// Empty when the shape has no such cell.
    std::string GetCoord(int index) const;
    int GetLength() const;

    std::string Slot0;
    std::string Slot1;
    std::string Slot2;
    std::string Slot3;
    std::string Slot4;
    std::string Slot5;
};

/// A rune whose shape and abilities are fixed.
struct LegendRuneData : IGameData, IRollableItem {
    LegendRuneData() = default;
    LegendRuneData(int id, int requireItemLevel, int shapeID, std::string subAbilities, int weight);

    void MapJson(engine::JsonFields& fields);

    int RuneShapeID = 0;
    std::string SubAbilities; ///< An ability for each slot of the shape; an empty entry leaves the slot out.
};

/// What work on a rune of one rarity and size costs and returns, in hammers. The lists go by level, from 1.
struct RuneUpgradeData : IGameData {
    void MapJson(engine::JsonFields& fields);

    std::vector<int> GetUpgradeList() const { return StrictIntegers(Upgrade); }
    std::vector<int> GetSalvageList() const { return StrictIntegers(Salvage); }

    int Rarity = 0;
    int Tiles = 0;
    std::string Upgrade;
    std::string Salvage;
    int Reroll = 0;
};

} // namespace ProjectVQ::Data
