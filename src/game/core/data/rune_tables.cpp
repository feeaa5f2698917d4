/*
 * Maps the rune tables from their columns and reads the packed text in them: quality names are
 * split at semicolons, and a shape's six slots are reached by index. Rarities, shapes and legend
 * runes can also be built in code, through constructors that take the values directly.
 */
#include "game/core/data/rune_tables.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace ProjectVQ::Data {

using namespace engine;

// Takes no QualityName, so a row built this way starts with an empty one.
RaritySetting::RaritySetting(int id, std::string rarityName, std::string shapePool, std::string color, int weight,
                             int sellPrice)
    : IGameData{id},
      RarityName(std::move(rarityName)),
      RuneShapePool(std::move(shapePool)),
      Color(std::move(color)),
      RollChanceWeight(weight),
      SellPricePerSlot(sellPrice)
{
}

void RaritySetting::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("RarityName", RarityName);
    fields("QualityName", QualityName);
    fields("RuneShapePool", RuneShapePool);
    fields("Color", Color);
    fields("RollChanceWeight", RollChanceWeight);
    fields("SellPricePerSlot", SellPricePerSlot);
}

// With "A;B;C", a num of 1, which stands for a rune of two cells, gives "B".
std::string RaritySetting::GetQualityName(int num) const
{
    const std::vector<std::string> qualityList = Split(QualityName, ';');
    return At(qualityList, num);
}

RuneShapeData::RuneShapeData(int id, std::string slot0, std::string slot1, std::string slot2, std::string slot3,
                             std::string slot4, std::string slot5)
    : IGameData{id},
      Slot0(std::move(slot0)),
      Slot1(std::move(slot1)),
      Slot2(std::move(slot2)),
      Slot3(std::move(slot3)),
      Slot4(std::move(slot4)),
      Slot5(std::move(slot5))
{
}

void RuneShapeData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Slot0", Slot0);
    fields("Slot1", Slot1);
    fields("Slot2", Slot2);
    fields("Slot3", Slot3);
    fields("Slot4", Slot4);
    fields("Slot5", Slot5);
}

std::string RuneShapeData::GetCoord(int index) const
{
    const std::string* const slots[kMostCells] = {&Slot0, &Slot1, &Slot2, &Slot3, &Slot4, &Slot5};
    // An index out of range gives the same empty text as an unused slot, so a caller can treat
    // both alike.
    return index >= 0 && index < kMostCells ? *slots[index] : "";
}

int RuneShapeData::GetLength() const
{
    int length = kMostCells;
    // Counts back from the last slot: with Slot0 to Slot2 filled it stops at 3. A gap before a
    // filled slot is counted, and a shape with no filled slot still gives 1.
    while (length > 1 && GetCoord(length - 1).empty()) {
        --length;
    }
    return length;
}

LegendRuneData::LegendRuneData(int id, int requireItemLevel, int shapeID, std::string subAbilities, int weight)
    : IGameData{id},
      IRollableItem{requireItemLevel, weight},
      RuneShapeID(shapeID),
      SubAbilities(std::move(subAbilities))
{
}

void LegendRuneData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    // RequireItemLevel and RollChanceWeight belong to the IRollableItem base, but are mapped here
    // with the rest.
    fields("RequireItemLevel", RequireItemLevel);
    fields("RuneShapeID", RuneShapeID);
    fields("SubAbilities", SubAbilities);
    fields("RollChanceWeight", RollChanceWeight);
}

void RuneUpgradeData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Rarity", Rarity);
    fields("Tiles", Tiles);
    MapStrictList(fields, "Upgrade", Upgrade);
    MapStrictList(fields, "Salvage", Salvage);
    fields("Reroll", Reroll);
}

} // namespace ProjectVQ::Data
