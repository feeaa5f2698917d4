#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/timed_chest.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/town/town.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ::Data;
using enum TimedChestSaveData::SlotState;

constexpr int kWoodenChest = 1;

class Chests : public tests::TownTest {
protected:
    static ChestSlotManager& Manager() { return *ChestSlotManager::instance; }
    static TimedChestSaveData& SlotAt(int index) { return *At(Manager().chestSlotSaveDatas, index); }
    static TimedChest& ChestAt(int index) { return *At(Manager().timedChests, index); }
    static int SavedState(int slot) { return Saved(fmt::format("TimedChest/{}/SlotState", slot)).As<int>(); }

    static void Hold(TimedChestSaveData::SlotState state, int uid = 0, std::string deadline = {})
    {
        Manager().Init({std::make_shared<TimedChestSaveData>(uid, kWoodenChest, state, std::move(deadline))});
    }

    static void RebuildTown()
    {
        Manager().RemoveAllTreasure();
        Manager().InitTown(Town::Current()->treasurePos);
    }

    template <class Row>
    static void LoadTable(const std::string& json)
    {
        Content::AddFile("table.json", json);
        GameManager::Instance().GameDataManager.LoadGameData<Row>("table", true);
    }
};

TEST_F(Chests, StoredSlotsKeepTheirNumbersAndOnlyHeroesHaveCards)
{
    Hold(TapToOpen, 2);
    for (int index = 0; index < ChestSlotManager::kSlotCount; ++index) {
        EXPECT_EQ(SlotAt(index).UID, index);
        EXPECT_EQ(SlotAt(index).slotState, index == 2 ? TapToOpen : none);
    }
    EXPECT_THAT(Manager().characterDatas, testing::Each(testing::Field(&CharacterData::Camp, 0)));
    EXPECT_THAT(Manager().characterDatas, testing::Contains(FindRow<CharacterData>(1)));
}

TEST_F(Chests, AWinEarnsTheNextTypeOfTheCycleAtTheHighestTierReached)
{
    LoadTable<ChestCycleData>(R"([{"ID": 1, "ChestType": "Small"}, {"ID": 2, "ChestType": "Large"}])");
    LoadTable<ChestData>(R"([{"ID": 4, "Tier": 3}, {"ID": 1, "Tier": 1}, {"ID": 2, "Tier": 3}, {"ID": 3, "Tier": 2},
                             {"ID": 5, "Tier": 5, "ChestType": "Large"}])");
    struct Case {
        int tier, place, chest, nextPlace;
    };
    for (const auto [tier, place, chest, nextPlace] : {Case{3, 0, 2, 1}, {2, 2, 3, 1}, {3, 1, 5, 2}}) {
        Manager().Init({});
        Manager().NewTreasure(tier, place);
        RunSeconds(1);
        EXPECT_EQ(Saved("TimedChest/0/ID").As<int>(), chest);
        EXPECT_EQ(GetView<LevelWinChestMenu>()->chestData, FindRow<ChestData>(chest));
        EXPECT_EQ(Record().ChestCycleTimes(), nextPlace);
    }
}

TEST_F(Chests, EmptySlotsFillBeforeOpenedOnesAndFullSlotsStopTheCycle)
{
    Hold(opened, 0, "5");
    for (const int filled : {1, 2, 3, 0}) {
        EXPECT_NE(SlotAt(filled).slotState, appear);
        Manager().NewTreasure(1, DungeonManager::instance->cycleTimes);
        EXPECT_EQ(SlotAt(filled).slotState, appear);
    }
    EXPECT_EQ(SlotAt(0).deadLine, "");

    GetView<LevelWinChestMenu>()->newTreasure = true;
    Manager().NewTreasure(1, DungeonManager::instance->cycleTimes);
    RunSeconds(2);
    EXPECT_FALSE(GetView<LevelWinChestMenu>()->newTreasure);
    EXPECT_EQ(Record().ChestCycleTimes(), 4);
}

TEST_F(Chests, AWonChestArrivesThenUnlocksOnTheServersClockAcrossARestart)
{
    Manager().NewTreasure(1, 0);
    RebuildTown();
    EXPECT_FALSE(ChestAt(0).chestContainer);
    RunSeconds(2);
    EXPECT_THAT(ChestAt(0).chestContainer->GetNode().Position(), tests::IsNear(ChestAt(0).GetNode().Position()));
    EXPECT_EQ(SavedState(0), static_cast<int>(TapToOpen));

    EXPECT_TRUE(Await(ChestAt(0).SetToOpeningAsync()));
    StartAgain();
    const int seconds = GetRow<ChestData>(SlotAt(0).ID).TimeToUnlock * 60;
    EXPECT_TRUE(Manager().GetAnyChestIsOpening());
    EXPECT_NEAR(ChestAt(0).GetRemainingTimeFromLstUpdatedServerTime(), seconds - 10, 10);

    const std::int64_t almost = std::stoll(SlotAt(0).deadLine.value_or("")) - 2;
    Services().OverrideAnswer("GetServerTimestamp", Json::Parse(fmt::format(R"({{"timestamp": {}}})", almost * 1000)));
    Await(ChestAt(0).RefreshTimeWithServerTime());
    RunSeconds(1);
    EXPECT_EQ(SavedState(0), static_cast<int>(opening));
    RunSeconds(2);
    EXPECT_EQ(SavedState(0), static_cast<int>(readyToOpen));
}

TEST_F(Chests, WithoutADeadlineOrTheServersTimeAChestStaysLocked)
{
    Hold(opening);
    RebuildTown();
    EXPECT_EQ(SlotAt(0).slotState, TapToOpen);

    Services().OverrideAnswer("GetServerTimestamp", Json());
    EXPECT_FALSE(Await(ChestAt(0).SetToOpeningAsync()));
    RunSeconds(1);
    EXPECT_EQ(SavedState(0), static_cast<int>(TapToOpen));
}

TEST_F(Chests, AChestThatWasOpenedEarlyIsNotUnlockedAgainAndLeavesNothingBehind)
{
    Hold(opening, 0, std::to_string(kStartTime / 1000 + 15));
    RebuildTown();
    RunSeconds(1);
    const Ref<ChestView> model = ChestAt(0).chestContainer;
    SlotAt(0).slotState = opened;
    RunSeconds(15);
    EXPECT_EQ(SlotAt(0).slotState, opened);

    RebuildTown();
    RunFrames();
    EXPECT_EQ(SlotAt(0).slotState, none);
    EXPECT_FALSE(model || ChestAt(0).chestContainer);
}

TEST(ChestCountdown, NeverShowsSixtySeconds)
{
    EXPECT_EQ(TimedChest::TimeFormatter(3725, false), "1:02:05");
    EXPECT_EQ(TimedChest::TimeFormatter(124.6F, false), "02:05");
    EXPECT_EQ(TimedChest::TimeFormatter(125, true), "0:02:05");
    EXPECT_EQ(TimedChest::TimeFormatter(299.7F, false), "04:59");
}

} // namespace
