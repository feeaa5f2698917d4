#pragma once

#include "game/core/data/rune_data.h"
#include "game/core/data/rune_tables.h"

namespace ProjectVQ {

/// Makes random runes from four tables, which must outlive it.
class InventoryCreator {
public:
    struct RuneRandomizeSetting {
        static constexpr int kRollRarity = -1;

        int itemLevel = 999; ///< Counts only while there is no level to take it from.
        int targetRaritySettingID = kRollRarity;
        std::vector<Data::RaritySetting> raritySettingPool; ///< To roll among; empty for all.
    };

    InventoryCreator(std::span<const Data::AbilityData> abilityDatas,
                     std::span<const Data::LegendRuneData> specialAbilities,
                     std::span<const Data::RaritySetting> raritySettings,
                     std::span<const Data::RuneShapeData> shapeDatas);

    /// A rune of the current mode that lies on no page yet. Null, with an error logged, when the tables do not yield
    /// one; they may never, so a caller that tries again must give up at some point.
    std::shared_ptr<Data::RuneData> CreateNewRune(const RuneRandomizeSetting& randomizeSetting) const;
    std::shared_ptr<Data::RuneData> CreateNewRune() const;

    /// What each of a rune's first cells asks for: a digit is an ability of just that rarity, "X" any that may appear.
    static std::string GetFormat(int id);

private:
    using Cells = std::vector<std::shared_ptr<Data::AbilityInstance>>;

    const Data::RaritySetting* ChooseRarity(const RuneRandomizeSetting& setting) const;
    // Both answer no cells when they fail.
    Cells RollCells(const Data::RaritySetting& rarity, int itemLevel) const;
    Cells RollLegendCells(int itemLevel) const;
    /// Only the first such cell moves, and it keeps its place in the shape.
    void BringSpecialToFront(Cells& cells) const;

    std::span<const Data::AbilityData> m_abilityDatas;
    std::span<const Data::LegendRuneData> m_legendRuneDatas;
    std::span<const Data::RaritySetting> m_rairtySettings;
    std::span<const Data::RuneShapeData> m_runeShapeDatas;
};

} // namespace ProjectVQ
