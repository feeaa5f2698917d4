/*
 * Builds a random rune in steps: a rarity is settled first, then its cells are filled, and only
 * then is the rune itself made. Legend rarity takes its cells from the legend table, while other
 * rarities pick a shape and fill it slot by slot. A step that fails logs its cause and ends the
 * creation with null, so no half-filled rune gets out.
 */
#include "game/progression/runes/inventory_creator.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/core/game_properties.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/level_select_data.h"
#include "game/progression/runes/inventory_utility.h"

namespace ProjectVQ {

using namespace engine;
using namespace Data;

namespace {

void LogFailure(std::string_view cause)
{
    Log::Error("[InventoryCreator][CreateNewRune] {}", cause);
}

/// Each zone of levels is one item level.
int ItemLevel(int withoutLevel)
{
    // Whole division cuts level IDs into zones: were zoneStages 10, ID 9 would give item level 1
    // and ID 10 item level 2. Without a dungeon manager or a selected level the caller's value
    // stands.
    const auto level = DungeonManager::instance ? DungeonManager::instance->levelSelectData : nullptr;
    return level ? level->ID / GameProperties::zoneStages + 1 : withoutLevel;
}

} // namespace

InventoryCreator::InventoryCreator(std::span<const AbilityData> abilityDatas,
                                   std::span<const LegendRuneData> specialAbilities,
                                   std::span<const RaritySetting> raritySettings,
                                   std::span<const RuneShapeData> shapeDatas)
    : m_abilityDatas(abilityDatas),
      m_legendRuneDatas(specialAbilities),
      m_rairtySettings(raritySettings),
      m_runeShapeDatas(shapeDatas)
{
}

std::shared_ptr<RuneData> InventoryCreator::CreateNewRune() const
{
    return CreateNewRune({});
}

std::shared_ptr<RuneData> InventoryCreator::CreateNewRune(const RuneRandomizeSetting& randomizeSetting) const
{
    const RaritySetting* rarity = ChooseRarity(randomizeSetting);
    if (!rarity) {
        LogFailure("_raritySetting == null");
        return nullptr;
    }
    const int itemLevel = ItemLevel(randomizeSetting.itemLevel);
    Cells cells = rarity->ID == RaritySetting::kLegend ? RollLegendCells(itemLevel) : RollCells(*rarity, itemLevel);
    if (cells.empty()) {
        return nullptr;
    }
    BringSpecialToFront(cells);

    auto rune = std::make_shared<RuneData>();
    rune->UID = NewGuid();
    rune->RaritySettingID = rarity->ID;
    rune->AbilityInstance = std::move(cells);
    rune->Mode = GameMananger::Instance().Mode();
    return rune;
}

std::string InventoryCreator::GetFormat(int id)
{
    // Rarity 2 gives "2XXX", which ties one cell to that rarity; IDs below 1 or from kLegend up
    // give "XXXX".
    return id >= 1 && id < RaritySetting::kLegend ? fmt::format("{}XXX", id) : "XXXX";
}

const RaritySetting* InventoryCreator::ChooseRarity(const RuneRandomizeSetting& setting) const
{
    if (setting.targetRaritySettingID != RuneRandomizeSetting::kRollRarity) {
        return InventoryUtility::Find(m_rairtySettings, setting.targetRaritySettingID);
    }
    const std::span<const RaritySetting> pool = setting.raritySettingPool;
    // The result may point into the caller's pool, so it is good only as long as the setting
    // lives.
    return InventoryUtility::RollRaritySetting(pool.empty() ? m_rairtySettings : pool);
}

InventoryCreator::Cells InventoryCreator::RollCells(const RaritySetting& rarity, int itemLevel) const
{
    const std::vector<std::string> shapeIDs = Split(rarity.RuneShapePool, ';');
    // A pool of "3;7" splits into two entries, one of which is picked. An entry that is not a
    // number ends like an unknown shape, with the error below.
    const std::optional<int> shapeID = ParseInt(Random().Pick(shapeIDs));
    const RuneShapeData* shape = shapeID ? InventoryUtility::Find(m_runeShapeDatas, *shapeID) : nullptr;
    if (!shape) {
        LogFailure("_targetShapeData == null");
        return {};
    }
    const std::string format = GetFormat(rarity.ID);
    Cells cells;
    for (int slot = 0; slot < shape->GetLength(); ++slot) {
        // The cells rolled so far go along with each request, so every cell has to be added before
        // the next slot is rolled.
        auto cell =
            InventoryUtility::CreateAbilityInstance(m_abilityDatas, cells, itemLevel, *shape, slot, &rarity, format);
        if (!cell) {
            LogFailure("_instance == null");
            return {};
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

InventoryCreator::Cells InventoryCreator::RollLegendCells(int itemLevel) const
{
    Cells cells =
        InventoryUtility::CreateAbilityInstance(m_legendRuneDatas, m_abilityDatas, m_runeShapeDatas, itemLevel).cells;
    if (cells.empty()) {
        LogFailure("_instances == null || _instances.Length > 0");
    }
    return cells;
}

void InventoryCreator::BringSpecialToFront(Cells& cells) const
{
    const auto special = std::ranges::find_if(cells, [this](const auto& cell) {
        // Each cell's source ID has to be in m_abilityDatas, as the row is used without a check.
        return InventoryUtility::Find(m_abilityDatas, cell->AbilitySourceID)->IsSpecial();
    });
    if (special != cells.end()) {
        // The other cells keep their order: A, B, S, C becomes S, A, B, C, where a swap would put
        // A behind B.
        std::rotate(cells.begin(), special, special + 1);
    }
}

} // namespace ProjectVQ
