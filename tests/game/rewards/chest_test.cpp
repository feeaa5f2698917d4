/*
 * Runs the town's chests from a win to the loot reveal. A slot record goes through appear,
 * TapToOpen, opening, readyToOpen and opened; the slot manager builds a town chest from it, the
 * dialog pays for or speeds up the opening, and the lucky draw screen shows the loot. The tests
 * compare the slot in memory with the stored copy, because writes finish some frames later and
 * server calls can fail. Time has to be run forward before stored values are read, and slots have
 * to be set before the town is rebuilt.
 */
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/rewards/chests/chest_menu_view.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/chests/timed_chest.h"
#include "game/rewards/collect_item_view.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "services/local/local_ads.h"
#include "services/local/local_services.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ::Data;
using enum TimedChestSaveData::SlotState;

// The chest row that Hold puts in a slot, so a test that loads its own ChestData and then calls
// Hold includes a row with this ID.
constexpr int kWoodenChest = 1;

// Fixture with short ways to the slots and town chests. They are looked up on each call, because
// Hold and RebuildTown replace what stood there before.
class Chests : public tests::TownTest {
protected:
    static ChestSlotManager& Manager() { return *ChestSlotManager::instance; }
    static TimedChestSaveData& SlotAt(int index) { return *At(Manager().chestSlotSaveDatas, index); }
    static TimedChest& ChestAt(int index) { return *At(Manager().timedChests, index); }
    // Reads the stored state, which can lag behind or differ from the one SlotAt shows in memory.
    static int SavedState(int slot) { return Saved(fmt::format("TimedChest/{}/SlotState", slot)).As<int>(); }

    // Starts the manager with a single stored slot; Init fills the others with state none. The
    // deadline is text in Unix seconds, and an empty one means that no unlock time is known.
    static void Hold(TimedChestSaveData::SlotState state, int uid = 0, std::string deadline = {})
    {
        Manager().Init({std::make_shared<TimedChestSaveData>(uid, kWoodenChest, state, std::move(deadline))});
    }

    // The old chests go first, then new ones are built from the current slot records, so changes
    // to a slot's ID, state or popUp belong before this call.
    static void RebuildTown()
    {
        Manager().RemoveAllTreasure();
        Manager().InitTown(Town::Current()->treasurePos);
    }

    template <class Row>
    static void LoadTable(const std::string& json)
    {
        // The same file name is used for each table, so the row type alone decides which table the
        // JSON replaces.
        Content::AddFile("table.json", json);
        GameManager::Instance().GameDataManager.LoadGameData<Row>("table", true);
    }
};

TEST_F(Chests, StoredSlotsKeepTheirNumbersAndOnlyHeroesHaveCards)
{
    // A lone record with UID 2 must land at index 2, not at the front of the list.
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
    // Place 0 asks for Small, and at tier 3 row 2 wins over row 4 of the same tier although row 4
    // is listed first. Place 2 wraps around the two cycle rows to Small again, and the next place
    // is then 1. At place 1 the sole Large row has tier 5, above the tier reached, but is still
    // given.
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
    // Slot 0 holds an opened chest, which may be replaced, but the empty slots 1, 2 and 3 are used
    // up before it.
    Hold(opened, 0, "5");
    for (const int filled : {1, 2, 3, 0}) {
        EXPECT_NE(SlotAt(filled).slotState, appear);
        Manager().NewTreasure(1, DungeonManager::instance->cycleTimes);
        EXPECT_EQ(SlotAt(filled).slotState, appear);
    }
    // The old deadline "5" must not pass to the new chest, or it would seem to have an unlock time
    // already.
    EXPECT_EQ(SlotAt(0).deadLine, "");

    // Set by hand so that the later false shows that the refused win cleared it.
    GetView<LevelWinChestMenu>()->newTreasure = true;
    Manager().NewTreasure(1, DungeonManager::instance->cycleTimes);
    RunSeconds(2);
    EXPECT_FALSE(GetView<LevelWinChestMenu>()->newTreasure);
    // Four wins found a slot and moved the cycle to 4; the fifth found none and must not use up a
    // place.
    EXPECT_EQ(Record().ChestCycleTimes(), 4);
}

TEST_F(Chests, AWonChestArrivesThenUnlocksOnTheServersClockAcrossARestart)
{
    Manager().NewTreasure(1, 0);
    RebuildTown();
    // A chest in the appear state has no model until its arrival starts.
    EXPECT_FALSE(ChestAt(0).chestContainer);
    RunSeconds(2);
    EXPECT_THAT(ChestAt(0).chestContainer->GetNode().Position(), tests::IsNear(ChestAt(0).GetNode().Position()));
    EXPECT_EQ(SavedState(0), static_cast<int>(TapToOpen));

    EXPECT_TRUE(Await(ChestAt(0).SetToOpeningAsync()));
    // Drops the running game, so what follows must come from the saved slot.
    StartAgain();
    // The table gives the unlock time in minutes, the countdown runs in seconds.
    const int seconds = GetRow<ChestData>(SlotAt(0).ID).TimeToUnlock * 60;
    EXPECT_TRUE(Manager().GetAnyChestIsOpening());
    // Accepts up to 20 seconds gone since the unlock began, but not more time left than the full
    // wait.
    EXPECT_NEAR(ChestAt(0).GetRemainingTimeFromLstUpdatedServerTime(), seconds - 10, 10);

    // The server's clock is set two seconds short of the deadline. Deadlines are in seconds and
    // the server answers in milliseconds, hence the factor of 1000. After one second the chest is
    // still opening, and after three it is ready.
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
    // An opening chest without a deadline could not be timed, so building the town puts it back to
    // TapToOpen.
    Hold(opening);
    RebuildTown();
    EXPECT_EQ(SlotAt(0).slotState, TapToOpen);

    // An empty answer gives no time to count from, so the unlock has to report false and leave the
    // stored state alone.
    Services().OverrideAnswer("GetServerTimestamp", Json());
    EXPECT_FALSE(Await(ChestAt(0).SetToOpeningAsync()));
    RunSeconds(1);
    EXPECT_EQ(SavedState(0), static_cast<int>(TapToOpen));
}

TEST_F(Chests, AChestThatWasOpenedEarlyIsNotUnlockedAgainAndLeavesNothingBehind)
{
    // kStartTime is in milliseconds, so this deadline lies 15 seconds after the start.
    Hold(opening, 0, std::to_string(kStartTime / 1000 + 15));
    RebuildTown();
    RunSeconds(1);
    const Ref<ChestView> model = ChestAt(0).chestContainer;
    // The state is changed behind the town chest's back, so its countdown keeps running. At 16
    // seconds it passes the deadline and must notice that the slot is no longer opening.
    SlotAt(0).slotState = opened;
    RunSeconds(15);
    EXPECT_EQ(SlotAt(0).slotState, opened);

    RebuildTown();
    // The model's node is gone after a frame has run, and the Ref held here then reads as empty.
    RunFrames();
    EXPECT_EQ(SlotAt(0).slotState, none);
    EXPECT_FALSE(model || ChestAt(0).chestContainer);
}

TEST_F(Chests, AChestOpenedBeforeItHasLandedStaysOpened)
{
    for (const float opensAfter : {0.1F, 0.6F}) { // Before the jump, and in the air.
        Hold(readyToOpen);
        // Makes the chest jump into place after the rebuild. Landing normally ends in a state
        // change, which must not overwrite the opened state set in the meantime.
        SlotAt(0).popUp = true;
        RebuildTown();
        RunSeconds(opensAfter);
        ChestAt(0).SetToOpened();
        RunSeconds(2);
        EXPECT_EQ(SlotAt(0).slotState, opened) << opensAfter;
        EXPECT_EQ(SavedState(0), static_cast<int>(opened)) << opensAfter;
        // Removes the reveal left by this pass, so that the next one starts without it.
        LuckyDrawManager::instance->GetNode().Destroy();
        RunFrames();
    }
}

/// The visible text of a dialog's widget.
std::string TextOf(const Node& root, std::string_view path)
{
    const Ref<Node> node = root.FindChild(path);
    // A node that does not exist reads the same as one switched off, whether by itself or through
    // a parent.
    return node && node->IsActive() ? node->Get<Text>().PlainText() : "(hidden)";
}

// Adds the chest dialog, opened for the town chest of slot 0.
class ChestDialog : public Chests {
protected:
    static ChestMenuView& Dialog() { return *GetTownView<ChestMenuView>(); }
    static Node& Window() { return *Dialog().GetNode().FindChild("Window"); }

    // The dialog is handed the address of a town chest, so the town must be rebuilt first. Tables
    // that the test replaces have to be loaded before this call.
    static void OpenDialog(TimedChestSaveData::SlotState state = TapToOpen)
    {
        Hold(state);
        RebuildTown();
        RunFrames();
        Dialog().SetChestView(&ChestAt(0), false);
    }
};

TEST_F(ChestDialog, ShowsTheChestsTimeAndItsGuaranteedCards)
{
    // The guaranteed amounts start at rarity 1. The 0 is skipped, so the two epics take the first
    // line and the single legendary the second, with its name in the singular. Of the 90 minutes
    // an ad takes off 60, shown as "-1H"; chest 2 needs just 60, so there the ad opens it and the
    // label says "Open".
    LoadTable<ChestData>(R"([{"ID": 1, "TimeToUnlock": 90, "GuaranteedCards": "0;2;1", "MinGold": 5, "MaxGold": 9},
                             {"ID": 2, "TimeToUnlock": 60, "ChestType": "Large"}])");
    OpenDialog();
    const Node& window = Window();
    EXPECT_EQ(TextOf(window, "Ways/OpenWithTime/Label"), "1H 30M");
    EXPECT_EQ(TextOf(window, "Contents/Totals/Gold/Amount"), "5 - 9");
    EXPECT_EQ(TextOf(window, "TownOnly/OpenWithAd/SpeedUp"), "-1H");
    EXPECT_EQ(TextOf(window, "TownOnly/OpenWithAd/OpenNow"), "(hidden)");
    EXPECT_EQ(TextOf(window, "Contents/Guaranteed1/Amount"), "2");
    EXPECT_EQ(TextOf(window, "Contents/Guaranteed1/Kind"), "Epic cards");
    EXPECT_EQ(TextOf(window, "Contents/Guaranteed2/Kind"), "Legendary card");
    EXPECT_EQ(TextOf(window, "Contents/Guaranteed3/Kind"), "(hidden)");
    EXPECT_TRUE(window.FindChild("Picture/SmallChest")->IsActive());

    // Showing another chest leaves only its own picture on.
    Dialog().CloseMenu();
    SlotAt(0).ID = 2;
    Dialog().SetChestView(&ChestAt(0), false);
    EXPECT_FALSE(window.FindChild("Picture/SmallChest")->IsActive());
    EXPECT_TRUE(window.FindChild("Picture/LargeChest")->IsActive());
    EXPECT_EQ(TextOf(window, "Ways/OpenWithTime/Label"), "1H");
    EXPECT_EQ(TextOf(window, "TownOnly/OpenWithAd/OpenNow"), "Open");
}

TEST(ChestDialogTexts, UnlockTimesAndCountdown)
{
    // Below an hour the hundredths are shown and cut, not rounded: 125.456 is 2 min 5.45 s. From
    // an hour on they are left out: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(ChestMenuView::TimeFormatter(125.456, false), "02:05.45");
    EXPECT_EQ(ChestMenuView::TimeFormatter(3725, false), "1:02:05");
    EXPECT_EQ(UnlockTimeText(30), "30M");
    EXPECT_EQ(UnlockTimeText(60), "1H");
    EXPECT_EQ(UnlockTimeText(90), "1H 30M");
    EXPECT_EQ(UnlockTimeText(180), "3H");
}

TEST_F(ChestDialog, ATapTooManyOnKeysPaysAndGrantsOnce)
{
    // Seeding changes the stored balance alone; the reload brings it into the record that the
    // dialog reads.
    SeedSaved("Key", 5);
    Await(Record().ReloadKey());
    OpenDialog();
    const int price = GetRow<ChestData>(kWoodenChest).KeyToUnlock;
    Dialog().OpenChestWithKey();
    // Comes while the first payment is still under way and must neither pay nor grant again.
    Dialog().OpenChestWithKey();
    // A draw count above 0 shows that the reveal exists and has received its loot.
    EXPECT_TRUE(RunUntil([] { return LuckyDrawManager::instance && LuckyDrawManager::instance->drawCount > 0; }));
    RunSeconds(2);
    EXPECT_EQ(Saved("Key").As<int>(), 5 - price);
    EXPECT_EQ(SavedState(0), static_cast<int>(opened));
    // The first box is the gold. A second grant would make the stored sum larger than the amount
    // shown.
    EXPECT_EQ(Saved("Gold").As<int>(), LuckyDrawManager::instance->chestSlotBoxes.front().amount);
}

TEST_F(ChestDialog, ARefusedPaymentOpensNothingAndShowsTheStoredBalance)
{
    struct Case {
        const char* currency;
        const char* hint;
        // A pointer to the method lets the key and gem payments share one test body.
        Task<> (ChestMenuView::*open)();
    };
    // Both prices, 3 and 4, lie between the stale balance of 10 and the true one of 1. The dialog
    // therefore goes ahead with the payment, and the refusal comes from the stored value.
    LoadTable<ChestData>(R"([{"ID": 1, "KeyToUnlock": 3, "GemsToUnlock": 4, "MinGold": 5, "MaxGold": 9}])");
    for (const auto& [currency, hint, open] :
         {Case{"Key", "HintView_NeedKey", &ChestMenuView::OpenChestWithKey},
          Case{"Gem", "HintView_NotEnoughGems", &ChestMenuView::OpenChestWithGem}}) {
        SCOPED_TRACE(currency);
        SeedSaved(currency, 10);
        Await(Record().ReloadKey());
        Await(Record().ReloadGem());
        OpenDialog();
        SeedSaved(currency, 1); // Spent elsewhere: the cached balance is out of date.
        (Dialog().*open)();
        RunSeconds(2);
        EXPECT_EQ(SlotAt(0).slotState, TapToOpen);
        EXPECT_EQ(SavedState(0), static_cast<int>(TapToOpen));
        EXPECT_EQ(Saved(currency).As<int>(), 1);
        EXPECT_EQ(std::string(currency) == "Key" ? Record().Key() : Record().Gem(), 1) << "reloaded";
        EXPECT_TRUE(Saved("Gold").IsNull() || Saved("Gold").As<int>() == 0) << "no loot";
        // A refusal must also take away the loading screen, which would otherwise keep covering
        // the dialog.
        EXPECT_FALSE(ProjectVQ::UI::GeneralLoadingScreen::Instance->root->IsActiveSelf());
        EXPECT_EQ(Scenes::FindNode("ToastText")->Get<Text>().GetText(), Locale::Translate(hint));
        EXPECT_TRUE(Dialog().IsOpening) << "the dialog stays open";
        // Closes the dialog so that the second currency starts from a fresh one.
        Dialog().CloseMenu();
    }
}

TEST_F(ChestDialog, WithoutTheServersTimeTheSpeedUpAdStartsNothing)
{
    LoadTable<ChestData>(R"([{"ID": 1, "TimeToUnlock": 180}])");
    OpenDialog();
    // Replaced after the dialog is open, so the empty answer meets the ad's request for the time.
    Services().OverrideAnswer("GetServerTimestamp", Json());
    Dialog().OpenChestWithAd();
    RunSeconds(2);
    EXPECT_EQ(SlotAt(0).slotState, TapToOpen);
    // The waiting panel has to go even though nothing was started.
    EXPECT_FALSE(ProjectVQ::UI::GeneralLoadingScreen::Instance->simplePanelRoot->IsActiveSelf());
}

TEST_F(ChestDialog, AShopChestOpensWithItsAdAndOnlyTheDailyOnesSetATimer)
{
    struct Case {
        int id;
        const char* placement;
        bool timed;
    };
    // The chest without a timer comes first, because the stored timer of the other one would still
    // be there in a second pass and break the null check.
    for (const auto [id, placement, timed] :
         {Case{1, "ShopView_DemonicChest", false}, {0, "ShopView_RareChest", true}}) {
        SCOPED_TRACE(id);
        std::vector<std::string> asked;
        const auto watch =
            Services().Ads().OnVideoRequested.Add([&asked](const std::string& name) { asked.push_back(name); });
        // Queues the outcome before the dialog asks for a video.
        Services().Ads().Script(services::AdOutcome::Watched);
        Dialog().SetShopChestView(id);
        EXPECT_TRUE(Window().FindChild("Ways/OpenShopWithGem")->IsActive());
        EXPECT_FALSE(Window().FindChild("TownOnly")->IsActive());
        Dialog().EnableAdButton(true);
        Dialog().OpenChestWithAd();
        EXPECT_TRUE(RunUntil([] { return LuckyDrawManager::instance && LuckyDrawManager::instance->drawCount > 0; }));
        RunSeconds(1);
        // The handler refers to the local list, so it is removed before the list goes out of
        // scope.
        Services().Ads().OnVideoRequested.Remove(watch);
        EXPECT_THAT(asked, testing::ElementsAre(placement));
        EXPECT_EQ(Saved("AdTimer/LastMagicChestTime").IsNull(), !timed);
        EXPECT_EQ(Saved("Gold").As<int>(), LuckyDrawManager::instance->chestSlotBoxes.front().amount);
        // Closes the reveal and sets the gold back to 0, since the next pass compares the stored
        // sum with its own loot.
        LuckyDrawManager::instance->Close();
        SeedSaved("Gold", 0);
        Await(Record().ReloadGold());
        RunFrames();
    }
}

TEST_F(Chests, StacksGetDistinctItemsUnlessARateUpJoinsThem)
{
    // The three common stacks must get the three items 1, 2 and 3, with row 0 left out, and the
    // stack of rarity 1 can take just row 4.
    LoadTable<EquipmentData>(R"([{"ID": 0, "Rarity": 0}, {"ID": 1, "Rarity": 0, "EquipmentType": "Weapon"},
                                 {"ID": 2, "Rarity": 0, "EquipmentType": "Shield"}, {"ID": 3, "Rarity": 0},
                                 {"ID": 4, "Rarity": 1}])");
    Manager().Init({});
    const std::vector<ChestSlotBox> rolled{
        {.amount = 10}, {.amount = 1}, {.amount = 1}, {.amount = 2}, {.type = 1, .amount = 1}};
    const auto ids = [](const std::vector<ChestSlotBox>& boxes) {
        std::vector<int> found;
        // The first box is gold and has no item to read an ID from.
        for (const ChestSlotBox& box : boxes | std::views::drop(1)) {
            found.push_back(box.equip->ID);
        }
        return found;
    };

    std::vector<ChestSlotBox> boxes = rolled;
    Manager().SlotPickUp(boxes);
    EXPECT_THAT(ids(boxes), testing::UnorderedElementsAre(1, 2, 3, 4));

    auto rule = std::make_shared<PickUp>();
    rule->pickID = 2;
    // The rule takes the whole weight of 10000, so the other commons have none and the three
    // common stacks all get item 2. They are joined into 1 + 1 + 2 = 4, while the gold keeps its
    // own box.
    rule->value = 10000;
    // SlotPickUp changes the boxes in place, so the second run needs a new copy.
    boxes = rolled;
    Manager().SlotPickUp(boxes, {rule});
    EXPECT_THAT(ids(boxes), testing::ElementsAre(2, 4));
    EXPECT_EQ(boxes[1].amount, 4);
    EXPECT_EQ(boxes[0].amount, 10);
}

TEST_F(Chests, ALootWriteThatFailsShowsAsNoneAndTheOpeningStillEnds)
{
    // Brings up the reveal screen that OpenTreasure hands its loot to, as no town chest takes part
    // here.
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Town);
    // Lets the gold write fail. The gold box then shows 0, what was really stored, while the other
    // boxes stay and the task still finishes.
    Services().Requests().Fail({.path = "/Gold"});
    const Task<> opening =
        Manager().OpenTreasure(std::make_shared<TimedChestSaveData>(0, kWoodenChest, opened, std::string()));
    EXPECT_TRUE(RunUntil([&opening] { return opening.IsDone(); }));
    const auto& boxes = LuckyDrawManager::instance->chestSlotBoxes;
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().amount, 0);
    EXPECT_GT(Count(boxes), 1);
}

TEST_F(Chests, TheHeroReachesAChestThatWasBuiltAgainWhereItStands)
{
    Hold(TapToOpen);
    RebuildTown();
    auto& hero = ProjectVQ::Hero::Instance->GetNode();
    // Close enough to the chest for its interact button to appear.
    hero.SetPosition(ChestAt(0).GetNode().Position() + Vec3(0, 0, 1.2F));
    RunSeconds(0.5F);
    const Ref<Node> button = SkillButtonViewManager::instance->interactButtonRoot;
    EXPECT_TRUE(button->IsActiveSelf());

    // The chest that the hero stood by goes; the new one must not wait behind it.
    RebuildTown();
    RunSeconds(0.5F);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_TRUE(ChestAt(0).GetNode().FindChild("Marker")->IsActiveSelf());
}

// Feeds loot straight to the reveal screen, without a chest, payment or stored gold.
class Reveal : public Chests {
protected:
    using Sequence = LuckyDrawManager::Sequence;

    static LuckyDrawManager& Shown() { return *LuckyDrawManager::instance; }

    // Press and release are posted in separate frames, so the screen sees a full tap.
    static void Tap()
    {
        Input::Post(InputEvent::PointerDown({200, 400}));
        RunFrames();
        Input::Post(InputEvent::PointerUp({200, 400}));
        RunFrames();
    }

    /// Starts the reveal of one item's cards, after so much gold.
    static void Start(int gold)
    {
        // The reveal's instance exists after this switch, so it has to come before the first use
        // of Shown.
        MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Town);
        RunFrames();
        // Points into the loaded table, so the row stays valid for as long as the reveal shows it.
        const auto* item = &AllRows<EquipmentData>().back();
        Shown().Init(LuckyDrawManager::Rarity::small, {{.amount = gold}, {.equip = item, .amount = 2}});
        Shown().SpawnFirstChest();
    }
};

TEST_F(Reveal, ShowsTheGoldThenTheCardsThenAllAndLeaves)
{
    Start(30);
    EXPECT_TRUE(RunUntil([] { return Shown().sequence == Sequence::cardAppearing; }));
    // drawCount is what is still to be drawn: of the two boxes the gold is out and one is left. A
    // tap during the gold's appearance must not draw the card as well.
    Tap(); // While the gold still appears.
    EXPECT_EQ(Shown().drawCount, 1);
    EXPECT_TRUE(RunUntil([] { return Shown().sequence == Sequence::canDrawCard; }));
    EXPECT_EQ(Shown().drawCount, 1);
    // Draws the last card, which moves the sequence straight on to the drawn cards.
    Tap();
    EXPECT_EQ(Shown().sequence, Sequence::showAllDrawnCards);
    EXPECT_EQ(Shown().drawCount, 0);
    Tap();
    EXPECT_EQ(Shown().sequence, Sequence::showingAll);
    Tap(); // Too soon to leave.
    EXPECT_TRUE(LuckyDrawManager::instance);
    // The overview ignores taps for a short while, so that a hurried tap does not skip it.
    RunSeconds(0.5F);
    Tap();
    RunFrames();
    EXPECT_FALSE(LuckyDrawManager::instance);
    EXPECT_TRUE(MenuManager::instance->mainCamera->IsActiveSelf());
}

TEST_F(Reveal, WithoutGoldShowsTheFirstCardAtOnce)
{
    Start(0);
    // No tap is sent here: an amount of 0 skips the gold step and draws the item by itself.
    EXPECT_TRUE(RunUntil([] { return Shown().sequence == Sequence::showAllDrawnCards; }));
    EXPECT_EQ(Shown().drawCount, 0);
}

TEST_F(Reveal, TheOverviewShowsEachStackOnAnEquipmentCardAndKeepsTheCountOfNoGold)
{
    Start(0);
    // Places count from 1: Loot1 is the gold, Loot2 the item, and Loot3 has no box behind it, so
    // its card stays off.
    const auto loot = [](int place) { return Shown().GetNode().FindDescendant(fmt::format("Loot{}", place)); };
    const auto cardOf = [&loot](int place) -> EquipmentCard& {
        return loot(place)->FindChild("Card")->Get<EquipmentCard>();
    };
    EXPECT_FALSE(cardOf(1).GetNode().IsActiveSelf());
    EXPECT_TRUE(loot(1)->FindChild("Amount")->IsActiveSelf());
    EXPECT_EQ(loot(1)->FindChild("Amount")->Get<Text>().GetText(), "x0");
    const EquipmentCard& item = cardOf(2);
    EXPECT_TRUE(item.GetNode().IsActiveSelf());
    EXPECT_EQ(item.ReferenceEquipmentData, &AllRows<EquipmentData>().back());
    EXPECT_EQ(item.CurrentState, EquipmentCard::State::NotOwing);
    EXPECT_EQ(loot(2)->FindChild("Amount")->Get<Text>().GetText(), "x2");
    EXPECT_FALSE(cardOf(3).GetNode().IsActiveSelf());
}

TEST_F(Chests, AChestOpenedWhileItUnlocksStopsItsCountdown)
{
    Hold(opening, 0, std::to_string(kStartTime / 1000 + 5));
    RebuildTown();
    RunSeconds(1);
    // Opened through the chest itself after 1 second. The deadline at 5 seconds then passes within
    // the next 6, and a countdown still running would set the slot to readyToOpen.
    ChestAt(0).SetToOpened();
    RunSeconds(6);
    EXPECT_EQ(SlotAt(0).slotState, opened);
    EXPECT_EQ(SavedState(0), static_cast<int>(opened));
}

TEST_F(Reveal, TheTutorialsChestGivesItsGoldAndItsFlowEndsWithTheReveal)
{
    Hold(readyToOpen);
    // Set before the rebuild, so that the town chest is built as the tutorial's.
    SlotAt(0).ID = ChestData::kTutorialChest;
    RebuildTown();
    RunFrames();
    const auto& flow = GetTownView<ProjectVQ::UI::CollectItemView>()->caseByCaseEnd;
    // Counts the handlers already there, since others may listen to the same event. Opening must
    // add exactly one, and closing the reveal must take it off again.
    const int handlers = flow.Count();
    ChestAt(0).SetToOpened();
    ChestAt(0).OpenChest();
    EXPECT_TRUE(RunUntil([] { return Shown().drawCount > 0; }));
    EXPECT_EQ(flow.Count(), handlers + 1);
    EXPECT_EQ(Saved("Gold").As<int>(), GetRow<ChestData>(ChestData::kTutorialChest).MinGold);
    // The reveal has to show the sum that was stored, here the row's minimum.
    EXPECT_EQ(Shown().chestSlotBoxes.front().amount, Saved("Gold").As<int>());

    RunSeconds(1);
    Shown().Close();
    RunFrames();
    EXPECT_EQ(flow.Count(), handlers);
    EXPECT_TRUE(MenuManager::instance->safetyArea->IsActiveSelf());
}

TEST(ChestCountdown, NeverShowsSixtySeconds)
{
    EXPECT_EQ(TimedChest::TimeFormatter(3725, false), "1:02:05");
    // Seconds are rounded, so 4.6 becomes 5. For 299.7 the rest of 59.7 would round to 60, and it
    // is held at 59 instead.
    EXPECT_EQ(TimedChest::TimeFormatter(124.6F, false), "02:05");
    // With the flag set the hours are shown even when they are 0.
    EXPECT_EQ(TimedChest::TimeFormatter(125, true), "0:02:05");
    EXPECT_EQ(TimedChest::TimeFormatter(299.7F, false), "04:59");
}

} // namespace
