#include "game/rewards/chests/chest_slot_manager.h"

#include "game/cloudsave/branches/progress_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/rewards/chests/timed_chest.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/tutorial/tutorial_manager.h"

ENGINE_REGISTER(ChestSlotManager);

using namespace engine;
using namespace ProjectVQ::Data;
using SlotState = TimedChestSaveData::SlotState;

namespace {

constexpr int kHeroCamp = 0;

/// Enemies have templates too, so the camp must tell them from heroes.
bool IsHero(const CharacterData& character)
{
    return character.PrefabPath != "Default" && character.Camp == kHeroCamp;
}

} // namespace

void ChestSlotManager::Describe(Type<ChestSlotManager>& type)
{
    type.Field("Prop_TreasureChest_Timed", &ChestSlotManager::Prop_TreasureChest_Timed);
}

void ChestSlotManager::Init(const Slots& timedChestSaveDatas)
{
    chestSlotSaveDatas.clear();
    for (int uid = 0; uid < kSlotCount; ++uid) {
        const auto stored = std::ranges::find(timedChestSaveDatas, uid, &TimedChestSaveData::UID);
        const auto slot = stored != timedChestSaveDatas.end() ? *stored : std::make_shared<TimedChestSaveData>();
        slot->UID = uid;
        if (slot->slotState == SlotState::opening) {
            Log::Info("Init chest deadLine={}", slot->deadLine.value_or(""));
        }
        chestSlotSaveDatas.push_back(slot);
    }
    IndexChests();
    IndexLoot();
}

void ChestSlotManager::InitTown(const std::vector<Ref<Node>>& transforms)
{
    timedChests.clear();
    townTreasureTrans = transforms;
    for (const auto& slot : chestSlotSaveDatas) {
        if (slot->slotState == SlotState::opened) {
            slot->Clear();
        }
        const Ref<TimedChest> chest = Spawn(Prop_TreasureChest_Timed, {.parent = At(transforms, slot->UID)});
        chest->timedChestSaveData = slot;
        chest->Init();
        timedChests.push_back(chest);
    }
}

void ChestSlotManager::RemoveAllTreasure()
{
    for (const Ref<TimedChest>& chest : std::exchange(timedChests, {})) {
        if (chest) {
            chest->GetNode().Destroy();
        }
    }
}

void ChestSlotManager::NewTreasure(int chestTier, int cycleID)
{
    const int nextCycleID = cycleID < Count(chestCycleDice) ? cycleID + 1 : 1;
    const ChestData* chest = ChooseChest(chestTier, nextCycleID);
    const auto slot = FreeSlot();
    LevelWinChestMenu& results = *GetView<LevelWinChestMenu>();
    if (!slot) {
        HintView::instance->PlayHint("HintView_ChestSlotFull");
    }
    if (!slot || !chest) {
        results.newTreasure = false;
        return;
    }
    slot->Clear(); // The deadline of the chest before must not count for this one.
    slot->SetInit(chest->ID, SlotState::appear);
    results.chestData = chest;
    SetNewCycleID(nextCycleID);
}

void ChestSlotManager::NewTutorialTreasure()
{
    TimedChestSaveData& slot = *At(chestSlotSaveDatas, 0);
    slot.SetInit(ChestData::kTutorialChest, SlotState::readyToOpen);
    slot.popUp = true;
    TutorialManager::instance->ShowOpenChestTutorial();
}

Task<> ChestSlotManager::SetNewCycleID(int times)
{
    DungeonManager::instance->SetChestCycleTimes(times);
    co_await DBModifier::GamePropertyModifier::SetChestCycleTimes(times);
    co_await Record().ReloadChestCycleTimes();
}

const ChestData& ChestSlotManager::GetChestDataById(int id) const
{
    static const ChestData kNoChest;
    const auto row = chestDataDic.find(id);
    return row == chestDataDic.end() ? kNoChest : *row->second;
}

bool ChestSlotManager::GetAnyChestIsOpening() const
{
    return std::ranges::any_of(
        timedChests, [](const Ref<TimedChest>& chest) { return chest && chest->State() == SlotState::opening; });
}

void ChestSlotManager::IndexChests()
{
    chestDataDic.clear();
    chestDataByType.clear();
    chestCycleDice.clear();
    for (const ChestData& chest : AllRows<ChestData>()) {
        chestDataDic.emplace(chest.ID, &chest);
    }
    for (const auto& [id, chest] : chestDataDic) {
        chestDataByType[chest->ChestType].push_back(chest);
    }
    for (const ChestCycleData& place : AllRows<ChestCycleData>()) {
        chestCycleDice.emplace(place.ID, &place);
    }
}

void ChestSlotManager::IndexLoot()
{
    equipDataByRarity.clear();
    characterDatas.clear();
    for (const EquipmentData& item : AllRows<EquipmentData>()) {
        if (item.ID != 0) {
            equipDataByRarity[item.Rarity].push_back(&item);
        }
    }
    for (const CharacterData& character : AllRows<CharacterData>()) {
        if (IsHero(character)) {
            characterDatas.push_back(&character);
        }
    }
    equipLevelMinLevel = LowestEquipmentLevels();
}

const ChestData* ChestSlotManager::ChooseChest(int chestTier, int cycleID) const
{
    const auto place = chestCycleDice.find(cycleID);
    const ChestType chestType = place == chestCycleDice.end() ? ChestType::Small : place->second->ChestType;
    const auto rows = chestDataByType.find(chestType);
    if (rows == chestDataByType.end()) {
        Log::Error("ChestData has no chest of the type at place {} of the cycle", cycleID);
        return nullptr;
    }
    const ChestData* pick = rows->second.front();
    for (const ChestData* row : rows->second) {
        if (row->Tier <= chestTier && row->Tier > pick->Tier) {
            pick = row;
        }
    }
    return pick;
}

std::shared_ptr<TimedChestSaveData> ChestSlotManager::FreeSlot() const
{
    for (const SlotState state : {SlotState::none, SlotState::opened}) {
        const auto slot = std::ranges::find(chestSlotSaveDatas, state, &TimedChestSaveData::slotState);
        if (slot != chestSlotSaveDatas.end()) {
            return *slot;
        }
    }
    return nullptr;
}
