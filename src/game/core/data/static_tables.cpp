/*
 * Loads the game's data tables into the shared GameDataManager, each under its row type. Both
 * helpers load first and trace afterwards, so a table that throws leaves no trace and the tables
 * after it are not loaded.
 */
#include "game/core/data/static_tables.h"

#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework/game_manager.h"
#include "game/core/framework/game_start_test.h"

namespace ProjectVQ::Data {
namespace {

using namespace Pellorin::GameCore;

void Trace(const std::type_info& row)
{
    // Both loaders write the same label, so a trace does not tell which of them read the table.
    GameStartTest::Trace("LoadGameData<Data." + engine::ShortName(row) + ">");
}

template <class Row>
void Load(std::string_view path)
{
    GameManager::Instance().GameDataManager.LoadGameData<Row>(path);
    Trace(typeid(Row));
}

/// Read through the second loader, which behaves as the first.
template <class Row>
void LoadLater(std::string_view path)
{
    GameManager::Instance().GameDataManager.LoadGameDataTest<Row>(path);
    Trace(typeid(Row));
}

} // namespace

void LoadStaticTables()
{
    // Row type and path are paired by hand, and the compiler cannot notice a wrong pair.
    Load<AbilityData>("StaticData/AbilityData");
    Load<RaritySetting>("StaticData/RaritySetting");
    Load<CharacterData>("StaticData/CharacterData");
    Load<LegendRuneData>("StaticData/LegendRuneData");
    Load<RuneShapeData>("StaticData/RuneShapeData");
    Load<BulletData>("StaticData/BulletData");
    Load<SpellModiferData>("StaticData/SpellModiferData");
    Load<EquipmentLevelUpData>("StaticData/EquipmentLevelUpData");
    // The file is not named after its row type here.
    Load<ItemDropData>("StaticData/DropRateData");
    Load<ExpData>("StaticData/ExpData");
    Load<ChestCycleData>("StaticData/ChestCycleData");
    Load<RuneUpgradeData>("StaticData/RuneUpgradeData");
    Load<ChestData>("StaticData/ChestData");
    Load<ShopChestData>("StaticData/ShopChestData");
    LoadLater<EquipmentData>("StaticData/EquipmentData");
    LoadLater<BattlePassChestData>("StaticData/BattlePassChestData");
    LoadLater<HeroAbilityData>("StaticData/HeroAbilityData");
}

} // namespace ProjectVQ::Data
