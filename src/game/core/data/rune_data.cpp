/*
 * Turns rolled abilities into stat values and tells where a rune's cells lie. A value comes from
 * the ability's row, the roll, the level and the chain length. For placement, a start cell plus
 * each cell's Offset gives the covered cells, and the shape tests and lengths build on that same
 * sum.
 */
#include "game/core/data/rune_data.h"

#include "engine/base/text.h"
#include "game/core/framework.h"
#include "game/core/game_properties.h"

namespace ProjectVQ::Data {
namespace {

/// A roll of 1 would reach one past the ability's maximum.
constexpr float kHighestRoll = 0.99F;

// The table holds range ends as text; one that is no number throws with the ability's ID, which
// leads to the bad row.
float RangeEnd(const AbilityData& ability, const std::string& text)
{
    const std::optional<float> number = engine::ParseFloat(text);
    if (!number) {
        throw engine::Error("the range of ability {} has the end \"{}\"", ability.ID, text);
    }
    return *number;
}

} // namespace

void CoordinateData::MapJson(engine::JsonFields& fields)
{
    fields("X", X)("Y", Y);
}

const AbilityData* AbilityInstance::GetSource() const
{
    return FindRow<AbilityData>(AbilitySourceID);
}

int AbilityInstance::GetTotal() const
{
    const auto& source = GetRow<AbilityData>(AbilitySourceID);
    const float min = RangeEnd(source, source.MinValueString);
    const float max = RangeEnd(source, source.MaxValueString);
    // Adding 1 makes both ends count: from 5 to 9, a roll of 0.5 gives 5 + trunc(5 * 0.5) = 7, and
    // the capped 0.99 gives 9.
    const float rolled = min + std::trunc((max - min + 1) * std::min(InstancePersent, kHighestRoll));
    const auto upgrades = static_cast<float>(engine::WrappingMultiply(source.AddPerLevel, Level - 1));
    // A chain of 1 changes nothing. If runeLineMutiplier were 0.5, a chain of 3 would give a
    // factor of 2, so 4 from upgrades and 7 rolled would make 22.
    const float chain = (Mutiply - 1) * GameProperties::runeLineMutiplier + 1;
    return engine::Truncate(chain * upgrades + chain * rolled);
}

CoordinateData AbilityInstance::Offset() const
{
    if (!CoordinateData) {
        throw engine::Error("this entry of ability {} is not a cell of a rune", AbilitySourceID);
    }
    return *CoordinateData;
}

// Written by hand because the cells must be cloned, not shared. A new field has to be added here
// too, or copies lose it. The UID is copied, so a copy has the same one as its source.
RuneData::RuneData(const RuneData& other)
    : UID(other.UID),
      RaritySettingID(other.RaritySettingID),
      Level(other.Level),
      InPageCoordinateString(other.InPageCoordinateString),
      InPageCoordinate(other.InPageCoordinate),
      InPageIndex(other.InPageIndex),
      Mode(other.Mode)
{
    for (const auto& cell : other.AbilityInstance) {
        AbilityInstance.push_back(cell->GetCopy());
    }
}

std::vector<CoordinateData> RuneData::GetAllCoordinate(CoordinateData start) const
{
    std::vector<CoordinateData> covered;
    for (const auto& cell : AbilityInstance) {
        covered.push_back(start + cell->Offset());
    }
    return covered;
}

bool RuneData::IsUsing(CoordinateData start, CoordinateData check) const
{
    return std::ranges::any_of(AbilityInstance, [&](const auto& cell) { return start + cell->Offset() == check; });
}

// Testing from the origin compares the offsets directly. An empty list matches any rune.
bool RuneData::MatchShape(std::span<const CoordinateData> coordinates) const
{
    return std::ranges::all_of(coordinates, [this](CoordinateData offset) { return IsUsing({}, offset); });
}

bool RuneData::MatchShape(std::span<const std::shared_ptr<Data::AbilityInstance>> abilities) const
{
    return std::ranges::all_of(abilities, [this](const auto& cell) { return IsUsing({}, cell->Offset()); });
}

RuneData::Box RuneData::Extent() const
{
    // Starts as the anchor's own cell, so low is never above 0 nor high below it: cells at X 1 and
    // 2 alone still give a width of 3.
    Box box;
    for (const auto [x, y] : GetAllCoordinate({})) {
        box.low = {std::min(box.low.X, x), std::min(box.low.Y, y)};
        box.high = {std::max(box.high.X, x), std::max(box.high.Y, y)};
    }
    return box;
}

} // namespace ProjectVQ::Data
