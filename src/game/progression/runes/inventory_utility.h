#pragma once

#include "engine/base/random.h"
#include "game/core/data/rune_data.h"
#include "game/core/data/rune_tables.h"

#include <algorithm>
#include <ranges>

/// The rolls that a new rune is made of. Each answers null when it has nothing to give.
namespace ProjectVQ::InventoryUtility {

using Cell = std::shared_ptr<Data::AbilityInstance>;

/// One of the rows that `takesPart`, by weight. The first has one chance more than its weight, and the last one less.
template <class Row, class Filter>
const Row* RollAmong(std::span<const Row> pool, Filter takesPart)
{
    auto rows = pool | std::views::filter(takesPart);
    int total = 0;
    for (const Row& row : rows) {
        total += row.RollChanceWeight;
    }
    int draw = engine::Random().Int(0, total);
    for (const Row& row : rows) {
        draw -= row.RollChanceWeight;
        if (draw <= 0) {
            return &row;
        }
    }
    return nullptr;
}

const Data::RaritySetting* RollRaritySetting(std::span<const Data::RaritySetting> pool);

/// Among the rows that the item level allows.
template <std::derived_from<Data::IRollableItem> Row>
const Row* Roll(std::span<const Row> pool, int itemLevel)
{
    return RollAmong(pool, [itemLevel](const Row& row) { return row.RequireItemLevel <= itemLevel; });
}

/// The first row with that id.
template <class Row>
const Row* Find(std::span<const Row> pool, int id)
{
    const auto row = std::ranges::find(pool, id, &Row::ID);
    return row == pool.end() ? nullptr : &*row;
}

/// A cell of that ability at slot `index` of the shape, with its value rolled.
Cell CreateAbilityInstance(const Data::AbilityData* ability, const Data::RuneShapeData& shape, int index);

/// The cell that follows `current`, of an ability that none of them has. See `InventoryCreator::GetFormat`.
Cell CreateAbilityInstance(std::span<const Data::AbilityData> pool, std::span<const Cell> current, int itemLevel,
                           const Data::RuneShapeData& shape, int index, const Data::RaritySetting* rarity,
                           std::string_view format);

struct LegendRoll {
    std::vector<Cell> cells; ///< None when it failed.
    const Data::LegendRuneData* rollResult = nullptr;
};

/// All the cells of a legend rune.
LegendRoll CreateAbilityInstance(std::span<const Data::LegendRuneData> legendPool,
                                 std::span<const Data::AbilityData> abilityPool,
                                 std::span<const Data::RuneShapeData> shapePool, int itemLevel);

} // namespace ProjectVQ::InventoryUtility
