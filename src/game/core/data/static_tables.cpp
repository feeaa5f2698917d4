#include "game/core/data/static_tables.h"

#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework/game_manager.h"

namespace ProjectVQ::Data {

void LoadStaticTables()
{
    auto& tables = Pellorin::GameCore::GameManager::Instance().GameDataManager;
    tables.LoadGameData<AbilityData>("StaticData/AbilityData");
    tables.LoadGameData<RaritySetting>("StaticData/RaritySetting");
    tables.LoadGameData<CharacterData>("StaticData/CharacterData");
    tables.LoadGameData<LegendRuneData>("StaticData/LegendRuneData");
    tables.LoadGameData<RuneShapeData>("StaticData/RuneShapeData");
    tables.LoadGameData<BulletData>("StaticData/BulletData");
    tables.LoadGameData<SpellModiferData>("StaticData/SpellModiferData");
    tables.LoadGameData<EquipmentLevelUpData>("StaticData/EquipmentLevelUpData");
    tables.LoadGameData<ItemDropData>("StaticData/DropRateData");
    tables.LoadGameData<ExpData>("StaticData/ExpData");
    tables.LoadGameData<ChestCycleData>("StaticData/ChestCycleData");
    tables.LoadGameData<RuneUpgradeData>("StaticData/RuneUpgradeData");
    tables.LoadGameData<ChestData>("StaticData/ChestData");
    tables.LoadGameData<ShopChestData>("StaticData/ShopChestData");
    tables.LoadGameDataTest<EquipmentData>("StaticData/EquipmentData");
    tables.LoadGameDataTest<BattlePassChestData>("StaticData/BattlePassChestData");
    tables.LoadGameDataTest<HeroAbilityData>("StaticData/HeroAbilityData");
}

} // namespace ProjectVQ::Data
