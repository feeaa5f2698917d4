/*
 * Builds the cells of new runes by random choice. The overload for a known ability makes the cell
 * itself, and the other two end in it: one rolls an ability from a pool, the other takes a fixed
 * list from a rolled legend entry. Failure is reported by a null cell or an empty LegendRoll,
 * which callers must test.
 */
#include "game/progression/runes/inventory_utility.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace ProjectVQ::InventoryUtility {

using namespace engine;
using namespace Data;

namespace {

constexpr int kMostRetries = 100;
constexpr float kLowestRoll = 0.01F;
constexpr std::string_view kLogPrefix = "[InventoryUtility][CreateAbilityInstance]";

/// The rarity that the format demands of the cell at that place; none where any ability of the rune will do.
std::optional<int> DemandedRarity(std::string_view format, std::size_t place)
{
    // With the format "X2", the first cell is free and the second must have rarity 2; cells past
    // its end are free too. A character that is not a number demands rarity 0.
    if (place >= format.size() || format[place] == 'X') {
        return std::nullopt;
    }
    return ParseInt(format.substr(place, 1)).value_or(0);
}

bool IsCandidate(const AbilityData& ability, std::optional<int> demanded, const RaritySetting* rarity)
{
    // A weight of 0 takes an ability out of every roll. A demanded rarity replaces the test
    // against the rune's own rarity, and without either any weighted ability qualifies.
    if (ability.RollChanceWeight == 0) {
        return false;
    }
    return demanded ? ability.Rarity == *demanded : !rarity || ability.IsMatchRarity(rarity->ID);
}

} // namespace

const RaritySetting* RollRaritySetting(std::span<const RaritySetting> pool)
{
    return RollAmong(pool, [](const RaritySetting& /*rarity*/) { return true; });
}

// The index selects the cell's place in the shape, whose text gives x and y. A missing ability or
// place is logged and gives null.
Cell CreateAbilityInstance(const AbilityData* ability, const RuneShapeData& shape, int index)
{
    if (!ability) {
        Log::Error("{} data == null", kLogPrefix);
        return nullptr;
    }
    const std::string slot = shape.GetCoord(index);
    if (slot.empty()) {
        Log::Error("{} string.IsNullOrEmpty(_shapeCoord), maybe it is legend rune shape data id was not match to "
                   "sub-abilities amount",
                   kLogPrefix);
        return nullptr;
    }
    const std::vector<int> offset = StrictIntegers(slot);
    const Cell cell = std::make_shared<AbilityInstance>();
    cell->AbilitySourceID = ability->ID;
    cell->InstancePersent = Random().Float(kLowestRoll, 1);
    cell->CoordinateData = CoordinateData{At(offset, 0), At(offset, 1)};
    return cell;
}

// The number of cells already made picks the character of the format, so cells must be created in
// order and added to the current list between calls.
Cell CreateAbilityInstance(std::span<const AbilityData> pool, std::span<const Cell> current, int itemLevel,
                           const RuneShapeData& shape, int index, const RaritySetting* rarity, std::string_view format)
{
    const std::optional<int> demanded = DemandedRarity(format, current.size());
    // The item level is captured by reference, so a lowered level takes effect at the next roll.
    const auto takesPart = [&](const AbilityData& ability) {
        return ability.RequireItemLevel <= itemLevel && IsCandidate(ability, demanded, rarity);
    };
    const auto isAccepted = [&](const AbilityData& ability) {
        return std::ranges::count(current, ability.ID, &AbilityInstance::AbilitySourceID) == 0 &&
               (!demanded || ability.IsMatchRarity(*demanded));
    };

    // A repeated ability costs one try and is rolled again at the same level; a roll without
    // candidates lowers the level by 1. Starting at level 2 with no candidates, levels 2, 1, 0 and
    // -1 are tried before it gives up. The limit ends the loop when only rejected abilities can be
    // rolled.
    for (int retries = 0; retries < kMostRetries; ++retries) {
        if (const AbilityData* rolled = RollAmong(pool, takesPart)) {
            if (isAccepted(*rolled)) {
                return CreateAbilityInstance(rolled, shape, index);
            }
        } else if (itemLevel >= 0) {
            --itemLevel;
        } else {
            Log::Error("{} _result == null, raritySetting.ID={}", kLogPrefix,
                       rarity ? std::to_string(rarity->ID) : "null");
            return nullptr;
        }
    }
    Log::Error("{} m_recursiveTimes >= {}", kLogPrefix, kMostRetries);
    return nullptr;
}

// All or nothing: one cell that cannot be made discards the whole roll, including the legend
// entry.
LegendRoll CreateAbilityInstance(std::span<const LegendRuneData> legendPool, std::span<const AbilityData> abilityPool,
                                 std::span<const RuneShapeData> shapePool, int itemLevel)
{
    const LegendRuneData* legend = Roll(legendPool, itemLevel);
    const RuneShapeData* shape = legend ? Find(shapePool, legend->RuneShapeID) : nullptr;
    if (!shape) {
        return {};
    }
    LegendRoll roll{.cells = {}, .rollResult = legend};
    const std::vector<std::string> abilityIDs = Split(legend->SubAbilities, ';');
    for (int slot = 0; slot < Count(abilityIDs); ++slot) {
        // An empty entry is skipped but keeps its place: "5;;7" puts ability 5 at shape index 0
        // and ability 7 at index 2.
        if (abilityIDs[slot].empty()) {
            continue;
        }
        const std::optional<int> id = ParseInt(abilityIDs[slot]);
        // An ID that is not a number or not in the pool becomes null, which the called overload
        // logs and answers with null.
        const Cell cell = CreateAbilityInstance(id ? Find(abilityPool, *id) : nullptr, *shape, slot);
        if (!cell) {
            Log::Error("{} _abiInstance == null, check legend rune data, id={}", kLogPrefix, legend->ID);
            return {};
        }
        roll.cells.push_back(cell);
    }
    return roll;
}

} // namespace ProjectVQ::InventoryUtility
