#pragma once

#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"
#include "game/core/framework/scene_roots.h"
#include "game/rewards/chests/chest_slot_box.h"
#include "game/rewards/timed_chest_save_data.h"

#include <map>
#include <span>

class TimedChest;

/// Owns the player's four chest slots: fills one after a win, and stands their chests in town.
class ChestSlotManager : public Pellorin::GameCore::Ingame::Actor {
public:
    using Slots = std::vector<std::shared_ptr<TimedChestSaveData>>;
    template <class Row>
    using Rows = std::vector<const Row*>;

    static constexpr int kSlotCount = 4;
    static inline engine::Ref<ChestSlotManager> instance;

    static void Describe(engine::Type<ChestSlotManager>& type);

    void Initial() override { instance = this; }

    /// After each sign-in, with the stored slots in any order. Those that were never stored are empty.
    void Init(const Slots& timedChestSaveDatas);

    /// Puts a chest on each slot's spot. Those put there before stay: see `RemoveAllTreasure`.
    void InitTown(const std::vector<engine::Ref<engine::Node>>& transforms);
    void RemoveAllTreasure();

    /// Gives the chest that follows place `cycleID` of the cycle, and tells the results screen. When no slot is free
    /// there is none, and the cycle waits.
    void NewTreasure(int chestTier, int cycleID);
    /// The first lesson's chest, in the first slot, to spring up when the town is built. Ends once it is stored.
    engine::Task<> NewTutorialTreasure();
    static engine::Task<> SetNewCycleID(int times);

    /// An empty row for an id that the table lacks.
    const ProjectVQ::Data::ChestData& GetChestDataById(int id) const;
    bool GetAnyChestIsOpening() const;

    // The card stacks of a chest, without its gold and without items yet.

    std::vector<ChestSlotBox> GetChestSlotBoxes(const ProjectVQ::Data::ChestData& chestData) const;
    std::vector<ChestSlotBox> GetShopChestSlotBoxes(const ProjectVQ::Data::ShopChestData& shopChestData) const;
    std::vector<ChestSlotBox>
    GetBattlePassSlotBoxes(const ProjectVQ::Data::BattlePassChestData& battlePassChestData) const;
    /// Gives every stack after the gold its item or hero, the likelier ones under the rules. A stack of a rarity that
    /// has no items is left out.
    void SlotPickUp(std::vector<ChestSlotBox>& chestSlotBoxes, const PickUps& pickUps = {});

    // Each opening rolls the chest, gives the player its gold and cards, reloads them and hands the stacks to the
    // card reveal, which the caller has made and then starts. A write that is refused is shown as 0.

    /// The chest of a slot, which the caller has set to opened.
    engine::Task<> OpenTreasure(std::shared_ptr<TimedChestSaveData> timedChestSaveData);
    engine::Task<> OpenShopTreasure(ProjectVQ::Data::ShopChestData shopChestData, PickUps pickUps = {});
    engine::Task<> OpenBattlePassTreasure(ProjectVQ::Data::BattlePassChestData battlePassChestData);
    static void InitLuckDrawManager(ProjectVQ::Data::ChestType chestType, std::vector<ChestSlotBox> chestSlotBoxes);

    Slots chestSlotSaveDatas;                         ///< In slot order.
    std::vector<engine::Ref<TimedChest>> timedChests; ///< Likewise.
    engine::Ref<TimedChest> selectedChest;            ///< Whose dialog was opened last.
    std::vector<engine::Ref<engine::Node>> townTreasureTrans;

    // What a chest can hold.
    std::map<int, Rows<ProjectVQ::Data::EquipmentData>> equipDataByRarity;
    std::map<int, int> equipLevelMinLevel; ///< By rarity: the level at which an item starts.
    Rows<ProjectVQ::Data::CharacterData> characterDatas;

private:
    void IndexChests();
    void IndexLoot();
    /// Null when the table has no chest of the type.
    const ProjectVQ::Data::ChestData* ChooseChest(int chestTier, int cycleID) const;
    std::shared_ptr<TimedChestSaveData> FreeSlot() const;

    enum class Opener { Town, Shop, BattlePass };
    std::vector<ChestSlotBox> Roll(const ProjectVQ::Data::ChestLootData& row) const;
    static ChestSlotBox GoldOf(const ProjectVQ::Data::ChestLootData& row);
    /// The gold, then the cards with their items.
    std::vector<ChestSlotBox> PickedItems(const ProjectVQ::Data::ChestLootData& row, std::vector<ChestSlotBox> cards,
                                          const PickUps& pickUps = {});
    /// Writes the gold and the cards, and hands them to the reveal.
    engine::Task<> Open(ProjectVQ::Data::ChestLootData row, std::vector<ChestSlotBox> boxes, Opener opener);
    /// Starts the write of a stack's cards. Hero cards are written before it returns.
    engine::Task<bool> WriteCards(ChestSlotBox box, Opener opener);
    void Shuffle();

    engine::Ref<TimedChest> Prop_TreasureChest_Timed;                                       ///< The template.
    std::map<ProjectVQ::Data::ChestType, Rows<ProjectVQ::Data::ChestData>> chestDataByType; ///< By ascending id.
    std::map<int, const ProjectVQ::Data::ChestData*> chestDataDic;
    std::map<int, const ProjectVQ::Data::ChestCycleData*> chestCycleDice;
};
