/*
 * Keeps the town's chest slots and turns an opened chest into saved gold and cards. Init has to
 * run first, because it fills the slots and indexes the chest, item and hero tables that the rest
 * reads. InitTown then spawns a chest for every slot, and both share one save object, so a change
 * of state shows on either side. NewTreasure puts the next chest of the cycle into a free slot.
 * Town, shop and battle pass openings all end in Open, which takes a list of stacks with the gold
 * in front, saves them, reloads the record and starts the reveal.
 */
#include "game/rewards/chests/chest_slot_manager.h"

#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/branches/progress_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/data/save_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/charged.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/rewards/chests/chest_loot.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/chests/timed_chest.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/toasts/hint_view.h"

ENGINE_REGISTER(ChestSlotManager);

using namespace engine;
using namespace ProjectVQ::Data;
using ProjectVQ::Charged;
using ProjectVQ::Written;
using SlotState = TimedChestSaveData::SlotState;

namespace {

constexpr int kHeroCamp = 0;
constexpr int kTutorialCard = 5; ///< The item that the tutorial's chest always holds.

/// Enemies have templates too, so the camp must tell them from heroes.
bool IsHero(const CharacterData& character)
{
    // Both tests must hold: a row of the hero camp whose prefab path is still "Default" is left
    // out of the loot as well.
    return character.PrefabPath != "Default" && character.Camp == kHeroCamp;
}

} // namespace

void ChestSlotManager::Describe(Type<ChestSlotManager>& type)
{
    type.Field("Prop_TreasureChest_Timed", &ChestSlotManager::Prop_TreasureChest_Timed);
}

// Builds one slot for each UID from 0 to kSlotCount - 1, in that order, so a slot's UID is also
// its index. If only UID 2 is stored, slots 0 and 1 get new, empty data; stored entries with a UID
// outside the range are ignored. A stored slot is the caller's own object and not a copy, so later
// changes reach the caller's list too.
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
        // A chest that was already opened gives its slot back here, before the spawned chest reads
        // the slot in its Init.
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
    // The member list is emptied before the first node is destroyed, so nothing that reads
    // timedChests meanwhile finds a chest that is going away.
    for (const Ref<TimedChest>& chest : std::exchange(timedChests, {})) {
        if (chest) {
            chest->GetNode().Destroy();
        }
    }
}

// Moves one place on in the cycle and starts again at 1 after the last: with 10 places, 9 leads to
// 10 and 10 to 1. This relies on place IDs running from 1 without gaps. If no slot is free or no
// chest fits, the results menu is told so and the cycle stays where it was, so the same place is
// tried next time.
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

Task<> ChestSlotManager::NewTutorialTreasure()
{
    // Takes slot 0 whatever it holds, so Init must have filled the slots before.
    TimedChestSaveData& slot = *At(chestSlotSaveDatas, 0);
    const Task<> stored = slot.SetInit(ChestData::kTutorialChest, SlotState::readyToOpen);
    slot.popUp = true;
    co_await stored;
}

// The running dungeon manager gets the new place before the write is awaited; the record is
// reloaded only after the write, so that it reads the stored value.
Task<> ChestSlotManager::SetNewCycleID(int times)
{
    DungeonManager::instance->SetChestCycleTimes(times);
    co_await DBModifier::GamePropertyModifier::SetChestCycleTimes(times);
    co_await Record().ReloadChestCycleTimes();
}

// An unknown id gives a shared row of default values instead of null, so callers can use the
// reference without a check, but can't tell from it that the row was missing.
const ChestData& ChestSlotManager::GetChestDataById(int id) const
{
    static const ChestData kNoChest;
    const auto row = chestDataDic.find(id);
    return row == chestDataDic.end() ? kNoChest : *row->second;
}

// Asks the chests spawned in town, not the save data, so it is false before InitTown and after
// RemoveAllTreasure.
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
    // Goes through the index and not the table, so a row whose ID repeats an earlier one, which
    // emplace drops, is not listed by type either.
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

// Finds the chest type at this place of the cycle, Small if the place has no row, then the highest
// tier of that type that does not pass chestTier. With tiers 1, 2 and 4 listed in that order, a
// chestTier of 3 picks tier 2. The first row of the type is the starting pick, so a type with rows
// never gives null.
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

// Empty slots go before opened ones, whatever their position: if slot 0 is opened and slot 1 is
// empty, slot 1 is taken. Null means that every slot holds a chest still to be opened.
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

// Opening a chest

std::vector<ChestSlotBox> ChestSlotManager::Roll(const ChestLootData& row) const
{
    // A rarity without items counts as 0 here, so the roll knows which rarities can be filled.
    const auto itemCount = [this](int rarity) {
        const auto items = equipDataByRarity.find(rarity);
        return items == equipDataByRarity.end() ? 0 : Count(items->second);
    };
    return ChestLoot::Roll(row, itemCount, !characterDatas.empty(), Random());
}

std::vector<ChestSlotBox> ChestSlotManager::GetChestSlotBoxes(const ChestData& chestData) const
{
    return Roll(chestData);
}

std::vector<ChestSlotBox> ChestSlotManager::GetShopChestSlotBoxes(const ShopChestData& shopChestData) const
{
    return Roll(shopChestData);
}

std::vector<ChestSlotBox> ChestSlotManager::GetBattlePassSlotBoxes(const BattlePassChestData& battlePassChestData) const
{
    return Roll(battlePassChestData);
}

void ChestSlotManager::Shuffle()
{
    // Each list gets a generator of its own, seeded from the shared one so that a run stays the same.
    for (auto& [rarity, items] : equipDataByRarity) {
        RandomSource(Random().Bits()).Shuffle(items);
    }
    RandomSource(Random().Bits()).Shuffle(characterDatas);
}

// Gives each card stack its item or hero; the gold at index 0 passes through unchanged. Without
// pick-ups, stacks take entries in turn from the freshly shuffled lists, and with them each stack
// draws by weight. A stack that has no candidates is dropped with a warning.
void ChestSlotManager::SlotPickUp(std::vector<ChestSlotBox>& chestSlotBoxes, const PickUps& pickUps)
{
    Shuffle();
    // Candidates keep the order of the list they come from, because the picked index is used on
    // that list again below. Nothing may reorder the lists in between.
    const auto candidatesOf = [this](const ChestSlotBox& box) -> std::vector<ChestLoot::Candidate> {
        std::vector<ChestLoot::Candidate> candidates;
        if (box.chestSlotBoxType == ChestSlotBoxType::hero) {
            for (const CharacterData* hero : characterDatas) {
                candidates.push_back({.ID = hero->ID});
            }
        } else if (const auto items = equipDataByRarity.find(box.type); items != equipDataByRarity.end()) {
            for (const EquipmentData* item : items->second) {
                candidates.push_back({.ID = item->ID, .kind = ParseEnum<EquipmentType>(item->EquipmentType)});
            }
        }
        return candidates;
    };
    std::vector<ChestSlotBox> filled;
    int nextOfRarity = 0;
    std::optional<int> lastRarity;
    for (std::size_t index = 0; index < chestSlotBoxes.size(); ++index) {
        ChestSlotBox box = chestSlotBoxes[index];
        const auto candidates = candidatesOf(box);
        if (index > 0 && candidates.empty()) {
            Log::Warning("A chest holds cards of rarity {}, which has no items", box.type);
            continue;
        }
        if (index > 0) {
            const bool hero = box.chestSlotBoxType == ChestSlotBoxType::hero;
            int pick = 0;
            if (!pickUps.empty()) {
                pick = ChestLoot::PickByWeight(ChestLoot::Weights(candidates, hero, pickUps), Random());
            } else if (hero) {
                // The number of heroes already placed is the next unused position in the shuffled
                // list.
                pick = static_cast<int>(std::ranges::count_if(
                    filled, [](const ChestSlotBox& b) { return b.chestSlotBoxType == ChestSlotBoxType::hero; }));
            } else {
                // Counts up within a run of one rarity and restarts when the rarity changes:
                // stacks of rarity 1, 1, 2 take positions 0, 1, 0.
                nextOfRarity = lastRarity == box.type ? nextOfRarity + 1 : 0;
                lastRarity = box.type;
                pick = nextOfRarity;
            }
            // Wraps round when there are more stacks than candidates: with two items, a third
            // stack at position 2 takes item 0 again.
            pick %= Count(candidates);
            if (hero) {
                box.characterData = At(characterDatas, pick);
            } else {
                box.equip = At(equipDataByRarity.at(box.type), pick);
            }
        }
        filled.push_back(box);
    }
    // Weighted draws do not exclude earlier picks, so one item can come twice. Below three stacks
    // there is the gold and at most one card stack, and nothing to merge.
    if (!pickUps.empty() && filled.size() >= 3) {
        ChestLoot::MergeSameItems(filled);
    }
    chestSlotBoxes = std::move(filled);
}

Task<> ChestSlotManager::OpenTreasure(std::shared_ptr<TimedChestSaveData> timedChestSaveData)
{
    const ChestData& row = GetChestDataById(timedChestSaveData->ID);
    if (timedChestSaveData->ID != ChestData::kTutorialChest) {
        co_await Open(row, PickedItems(row, GetChestSlotBoxes(row)), Opener::Town);
        co_return;
    }
    // The tutorial's chest skips the roll and SlotPickUp: its content is fixed but for the amount
    // of gold.
    std::vector<ChestSlotBox> boxes{GoldOf(row)};
    if (const auto* card = FindRow<EquipmentData>(kTutorialCard)) {
        boxes.push_back({.type = 0, .equip = card, .amount = 1});
    } else {
        Log::Warning("The tutorial's chest has no card, as there is no item {}", kTutorialCard);
    }
    co_await Open(row, std::move(boxes), Opener::Town);
}

// The row and the pick-ups are taken by value, so the coroutine keeps its own copies while it is
// suspended.
Task<> ChestSlotManager::OpenShopTreasure(ShopChestData shopChestData, PickUps pickUps)
{
    co_await Open(shopChestData, PickedItems(shopChestData, GetShopChestSlotBoxes(shopChestData), pickUps),
                  Opener::Shop);
}

Task<> ChestSlotManager::OpenBattlePassTreasure(BattlePassChestData battlePassChestData)
{
    co_await Open(battlePassChestData, PickedItems(battlePassChestData, GetBattlePassSlotBoxes(battlePassChestData)),
                  Opener::BattlePass);
}

// Sets the amount alone. With no item and type 0, gold looks like an empty weapon stack, and is
// known only by its place at the front.
ChestSlotBox ChestSlotManager::GoldOf(const ChestLootData& row)
{
    return {.amount = Random().Int(row.MinGold, row.MaxGold + 1)};
}

std::vector<ChestSlotBox> ChestSlotManager::PickedItems(const ChestLootData& row, std::vector<ChestSlotBox> cards,
                                                        const PickUps& pickUps)
{
    // Gold must go in before SlotPickUp, which skips index 0. Otherwise the first card stack would
    // get no item, and WriteCards would follow a null pointer.
    cards.insert(cards.begin(), GoldOf(row));
    SlotPickUp(cards, pickUps);
    return cards;
}

namespace {

Task<bool> WriteHeroCards(int heroID, int amount)
{
    const std::string id = std::to_string(heroID);
    // A hero without skill data gets an entry at level 0 first, and the cards are added to it
    // afterwards.
    if (!Record().GetHeroSkillDataById(heroID)) {
        co_await DBModifier::HeroSkillDataModifier::SetSkillLevel(id, 0);
    }
    co_return co_await DBModifier::HeroSkillDataModifier::AddSkillProgress(id, amount);
}

} // namespace

// Needs at least the gold stack in front. Each write is kept with the index of its stack, so a
// failed one sets just that stack's amount to 0 and the reveal does not show cards or gold that
// were not saved. The reloads wait for all writes, so the record is up to date when the reveal
// starts.
Task<> ChestSlotManager::Open(ChestLootData row, std::vector<ChestSlotBox> boxes, Opener opener)
{
    // All the writes run side by side, but those of hero cards, which go one after the other.
    std::vector<std::pair<std::size_t, Task<bool>>> writes;
    writes.emplace_back(0, Charged(DBModifier::CurrencyModifier::AddGold(boxes.front().amount)));
    for (std::size_t index = 1; index < boxes.size(); ++index) {
        Task<bool> write = WriteCards(boxes[index], opener);
        if (boxes[index].chestSlotBoxType == ChestSlotBoxType::hero) {
            // Waiting here only keeps the order; the result is read in the loop below, where the
            // same task is awaited again.
            co_await write;
        }
        writes.emplace_back(index, write);
    }
    for (auto& [index, write] : writes) {
        if (!co_await write) {
            Log::Warning("A chest's stack {} was not saved, and is shown as none", index);
            boxes[index].amount = 0;
        }
    }
    if (opener == Opener::BattlePass) {
        co_await Record().ReloadOwingEquipment();
        co_await Record().ReloadGold();
    }
    co_await Record().ReloadGold();
    co_await Record().ReloadOwingEquipment();
    co_await Record().ReloadHeroSkillData();
    if (opener == Opener::Town) {
        ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
    }
    InitLuckDrawManager(row.ChestType, std::move(boxes));
}

// Cards of an owned item add to its progress, while a new item gets an entry that starts with
// these cards. This is no coroutine, so the ownership check and the note in NewEquipment happen
// during the call itself. Every stack but the gold may come here, with its hero or item set.
Task<bool> ChestSlotManager::WriteCards(ChestSlotBox box, Opener opener)
{
    if (box.chestSlotBoxType == ChestSlotBoxType::hero) {
        return Charged(WriteHeroCards(box.characterData->ID, box.amount));
    }
    const int id = box.equip->ID;
    if (Record().GetEquipmentCopyByID(id)) {
        return Charged(DBModifier::OwingEquipmentModifier::AddProgress(id, box.amount));
    }
    const auto lowest = equipLevelMinLevel.find(box.type);
    OwingEquipmentData item{.EquipmentSourceID = id, .Progress = box.amount};
    if (opener == Opener::BattlePass) {
        Log::Info("open chest e.EquipmentSourceID={}", id);
        Log::Info("open chest chestSlotBoxes[i].type={}", box.type);
        if (lowest != equipLevelMinLevel.end()) {
            Log::Info("open chest e.Level={}", item.Level);
        }
    }
    // A new item starts at the lowest level known for its rarity, or at 1 if the rarity has none.
    item.Level = lowest == equipLevelMinLevel.end() ? 1 : lowest->second;
    if (const auto& player = ProjectVQ::GameMananger::Instance().Player) {
        player->NewEquipment.push_back(id);
    }
    return Written(DBModifier::OwingEquipmentModifier::Add(item));
}

void ChestSlotManager::InitLuckDrawManager(ChestType chestType, std::vector<ChestSlotBox> chestSlotBoxes)
{
    // The chest type is cast by number, so ChestType and LuckyDrawManager::Rarity must keep
    // matching values.
    LuckyDrawManager::instance->Init(static_cast<LuckyDrawManager::Rarity>(chestType), std::move(chestSlotBoxes));
}
