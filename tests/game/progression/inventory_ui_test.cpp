/*
 * Plays the rune screen against a stored record: upgrade, reroll, salvage, page recycle and cell
 * purchase. The fixture seeds gold and hammers, Give places a rune and saves it, and Open shows
 * the screen so that a widget exists to act on. The actions run over several frames, so tests wait
 * for a flag, a balance or a loading panel before they look. Many checks compare the rune in
 * memory, the cached balance and the stored record, which must agree again after a refused or
 * failed request.
 */
#include "engine/base/text.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::Data;
using UI::GeneralLoadingScreen;
using UI::InventoryUI;
using Rune = RuneEquiper::Rune;

// These are IDs of rows in the ability table, so the tests depend on the shipped data.
constexpr int kAttack = 1;
constexpr int kMaxHealth = 5;

// The division drops the remainder and never rounds up: 2500 becomes "2K", and 999999 stays "999K"
// instead of turning into a million.
TEST(RuneTexts, PricesShortenToWholeThousandsAndMillions)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1K"}, {2500, "2K"}, {999999, "999K"}, {1000000, "1M"}, {1500000, "1M"},
    };
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(UI::ShortPriceText(price), text) << price;
    }
}

TEST(RuneTexts, ACountingLineMovesAtLeastOneAndNeverPastItsTarget)
{
    const std::tuple<int, int, float, int> cases[] = {
        {0, 112, 1e-5F, 1}, {112, 0, 1e-5F, -1}, {5, 5, 1, 0}, {0, 100, 0.5F, 50}, {0, 3, 1, 3}, {10, 0, 0.25F, -2},
    };
    for (const auto& [now, target, seconds, step] : cases) {
        EXPECT_EQ(UI::CountingStep(now, target, seconds), step) << now << " to " << target;
    }
}

class RuneScreen : public tests::TownTest {
protected:
    RuneScreen()
    {
        // The balances are stored before StartAgain so that the cached record begins with the same
        // amounts.
        SeedSaved("Gold", 1000);
        SeedSaved("Hammer", 50);
        StartAgain();
    }

    static RuneEquiper& Equiper() { return *GameMananger::Instance().Equiper; }
    static InventoryUI& Screen() { return *GetView<InventoryUI>(); }

    /// A common rune in the bag, or on the grid with `page` -1.
    static Rune Give(std::vector<std::pair<int, CoordinateData>> cells, int page, CoordinateData anchor)
    {
        auto rune = std::make_shared<RuneData>();
        rune->UID = NewGuid();
        rune->RaritySettingID = 1;
        for (const auto& [ability, offset] : cells) {
            auto& cell = rune->AbilityInstance.emplace_back(std::make_shared<AbilityInstance>());
            cell->AbilitySourceID = ability;
            cell->CoordinateData = offset;
            // Every roll starts at 1, which lets the reroll test recognise a changed one.
            cell->InstancePersent = 1;
        }
        // The rune joins the list of owned runes before it is placed, and the save below writes
        // that list together with its position.
        Equiper().info->AllRunes.push_back(rune);
        // A blocked or occupied anchor makes the placing fail, and the test reports it here
        // instead of going on with a misplaced rune.
        EXPECT_TRUE(page == RuneData::kEquipGrid ? Equiper().Equip(rune, anchor, Record().GetLockedSlotIndex())
                                                 : Equiper().Unequip(rune, anchor, page));
        // Without the save the stored record would lack the rune, and the later checks under
        // "OwingRune/" would have nothing to read.
        Await(Equiper().info->SaveAllPageAndEquiped());
        return rune;
    }

    static void Open()
    {
        MenuManager::instance->SetRuneView(true);
        // Widgets need these frames to be drawn; WidgetOf finds nothing before that.
        RunFrames(2);
    }

    static Ref<UI::InventoryUI_Rune> WidgetOf(const Rune& rune)
    {
        // Matches by identity, not by content, because several runes here have equal cells. Empty
        // entries are skipped, and null means that the rune is not drawn.
        for (const auto& widget : Screen().DrawnRunes()) {
            if (widget && widget->ReferenceRune == rune) {
                return widget;
            }
        }
        return nullptr;
    }

    // Reads the stored record, whereas Record() answers from its cache; tests use both to catch a
    // difference.
    static int StoredInt(std::string_view path) { return Saved(path).As<int>(); }
    static std::string Hint() { return Scenes::FindNode("ToastText")->Get<Text>().GetText(); }
    static int Attack() { return Hero::Instance->GetValueFromCombatUnit(Const::Attack); }
};

TEST_F(RuneScreen, AnAbilityShowsItsRangeWhenItHasOneAndItsValueOnceRolled)
{
    const AbilityData& ranged = GetRow<AbilityData>(kAttack);
    const AbilityData& fixed = GetRow<AbilityData>(8);
    // Guards the premise: should the table give this ability a real range, the test stops here
    // instead of failing in a confusing way.
    ASSERT_EQ(fixed.MinValueString, fixed.MaxValueString);
    EXPECT_TRUE(Contains(UI::DescribeAbility(ranged, 2), "<color=#FFB800>2</color>"));
    EXPECT_TRUE(Contains(UI::DescribeAbility(ranged, 2), "<color=#969696>(1-3)</color>"));
    EXPECT_FALSE(Contains(UI::DescribeAbility(fixed, 1), "<color=#969696>"));
    EXPECT_TRUE(Contains(UI::DescribeAbility(ranged, std::nullopt), "<color=#FFB800> ?? </color>"));
    EXPECT_TRUE(Contains(UI::DescribeAbility(ranged, std::nullopt), "(1-3)"));
}

TEST_F(RuneScreen, AnUpgradeChargesGoldAndHammersThenRaisesTheRuneAndOneCell)
{
    // With a single cell there is no doubt about which one the upgrade raises.
    const Rune rune = Give({{kAttack, {0, 0}}}, RuneData::kEquipGrid, {0, 0});
    const int before = Attack();
    Open();
    Screen().Upgrade(WidgetOf(rune));
    ASSERT_TRUE(RunUntil([] { return !Screen().IsUpgrading(); }));

    EXPECT_EQ(rune->Level, 2);
    EXPECT_EQ(rune->AbilityInstance[0]->Level, 2);
    // One step costs 2 hammers and 100 gold here: 50 becomes 48, and 1000 becomes 900.
    EXPECT_EQ(Record().Hammer(), 48);
    EXPECT_EQ(Record().Gold(), 900);
    EXPECT_EQ(StoredInt("OwingRune/" + rune->UID + "/Level"), 2);
    EXPECT_GT(Attack(), before) << "the hero's stats follow the new level";
}

// In each round one currency is emptied in the store behind the cache's back, so the charge starts
// and is then refused. When gold is missing, the hammers must be back at 50; when hammers are
// missing, the gold must still be 1000.
TEST_F(RuneScreen, ARefusedChargeGivesBackWhatWasTakenAndRaisesNothing)
{
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"Hammer", "Not enough hammers", 0, 1000},
        {"Gold", "Not enough gold", 50, 0},
    };
    for (const auto& [currency, hint, hammers, gold] : cases) {
        // The number of runes owned serves as the column, so the second round's rune lies beside
        // the first and not on top of it.
        const Rune rune = Give({{kAttack, {0, 0}}}, 0, {Count(Equiper().info->AllRunes), 0});
        Open();
        SeedSaved(currency, 0); // The cached balance still shows the old amount.
        Screen().Upgrade(WidgetOf(rune));
        ASSERT_TRUE(RunUntil([] { return !Screen().IsUpgrading(); })) << currency;
        EXPECT_EQ(rune->Level, 1) << currency;
        EXPECT_EQ(StoredInt("Hammer"), hammers) << currency;
        EXPECT_EQ(StoredInt("Gold"), gold) << currency;
        EXPECT_EQ(Record().Hammer(), hammers) << "reloaded";
        EXPECT_TRUE(Contains(Hint(), hint)) << Hint();
        MenuManager::instance->SetRuneView(false);
        // Both balances are stored anew and then reloaded, so the next round starts with store and
        // cache in agreement.
        SeedSaved("Gold", 1000);
        SeedSaved("Hammer", 50);
        Await(Record().ReloadGold());
        Await(Record().ReloadHammer());
        RunFrames(2);
    }
}

TEST_F(RuneScreen, AnUpgradeFinishesAlsoWhenTheScreenIsClosedMeanwhile)
{
    const Rune rune = Give({{kAttack, {0, 0}}}, 0, {0, 0});
    Open();
    Screen().Upgrade(WidgetOf(rune));
    // Closes the screen while the upgrade is still running. The work must not depend on the screen
    // being open, and the widget must not stay locked against dragging afterwards.
    MenuManager::instance->SetRuneView(false);
    ASSERT_TRUE(RunUntil([] { return !Screen().IsUpgrading(); }));
    EXPECT_EQ(rune->Level, 2);
    Open();
    EXPECT_FALSE(WidgetOf(rune)->lockDrag);
}

TEST_F(RuneScreen, ARerollChangesOneRollAndChargesOnlyHammers)
{
    const Rune rune = Give({{kAttack, {0, 0}}, {kAttack, {1, 0}}}, 0, {0, 0});
    Open();
    Screen().RandomRune(WidgetOf(rune));
    ASSERT_TRUE(RunUntil([] { return !Screen().IsUpgrading(); }));
    // Before the reroll, two rolls equal 1 and two abilities are kAttack, 4 in all. One changed
    // roll makes it 3, while a changed ability or a second changed roll would lower it further.
    EXPECT_EQ(std::ranges::count(rune->AbilityInstance, 1.0F, [](const auto& cell) { return cell->InstancePersent; }) +
                  std::ranges::count(rune->AbilityInstance, kAttack, &AbilityInstance::AbilitySourceID),
              3)
        << "one roll changed, no ability";
    EXPECT_EQ(Record().Hammer(), 44);
    EXPECT_EQ(Record().Gold(), 1000);
}

TEST_F(RuneScreen, SalvagingAnEquippedRuneTakesItsStatsAndBreaksItsChain)
{
    const Rune kept = Give({{kAttack, {0, 0}}}, RuneData::kEquipGrid, {0, 0});
    // The stats with the first rune alone are what must remain after the salvage.
    const int alone = Attack();
    const Rune salvaged = Give({{kAttack, {0, 0}}, {kMaxHealth, {1, 0}}}, RuneData::kEquipGrid, {1, 0});
    // The attack cells at columns 0 and 1 touch and form a chain of two, which doubles the kept
    // cell. The health cell at column 2 does not lengthen it.
    EXPECT_EQ(kept->AbilityInstance[0]->Mutiply, 2);
    Open();
    Screen().Salvage(WidgetOf(salvaged));
    // The salvaged rune has two cells and returns 2 hammers, so 52 marks the end of the work.
    ASSERT_TRUE(RunUntil([] { return Record().Hammer() == 52; }));

    EXPECT_EQ(kept->AbilityInstance[0]->Mutiply, 1);
    EXPECT_EQ(Attack(), alone);
    EXPECT_EQ(std::ranges::count(Equiper().info->AllRunes, salvaged), 0);
    EXPECT_FALSE(WidgetOf(salvaged));
    // The removal from the stored record is waited for separately, as it may finish later than the
    // change in the hammers.
    EXPECT_TRUE(RunUntil([&] { return Saved("OwingRune/" + salvaged->UID).IsNull(); }));
}

TEST_F(RuneScreen, ThePageRecycleRefundsEveryRuneOfTheShownPageInOneAdd)
{
    Give({{kAttack, {0, 0}}}, 0, {0, 0});
    Give({{kAttack, {0, 0}}, {kAttack, {1, 0}}}, 0, {2, 0});
    const Rune elsewhere = Give({{kAttack, {0, 0}}}, 1, {0, 0});
    Open();
    Screen().CheckBagRunes();
    const std::string question =
        Screen().GetNode().FindDescendant("RecyclePanel")->FindDescendant("Question")->Get<Text>().GetText();
    EXPECT_EQ(question, "Salvage every rune on page 1 for hammers?\nCommon runes: 2\n");
    Screen().RecyclePage();
    // The page holds one rune of one cell and one of two, so 3 hammers are added. The rune on the
    // bag page with index 1 stays; the screen counts pages from 1.
    ASSERT_TRUE(RunUntil([] { return Record().Hammer() == 53; }));
    EXPECT_EQ(Equiper().info->AllRunes, RuneEquiper::Runes{elsewhere});
}

// Lets one of the two requests fail in each round. Whichever it is, the rune, its place, its stats
// and the balance must be as before, in memory and in the store.
TEST_F(RuneScreen, ASalvageWhoseRemovalOrHammersFailKeepsTheRuneAndGivesNoHammers)
{
    for (const std::string failed : {"/Hammer", "OwingRune/"}) {
        const Rune kept = Give({{kAttack, {0, 0}}}, RuneData::kEquipGrid, {0, 0});
        const Rune salvaged = Give({{kAttack, {0, 0}}, {kMaxHealth, {1, 0}}}, RuneData::kEquipGrid, {1, 0});
        const int attack = Attack();
        Open();
        Services().Requests().Fail({.path = failed});
        Screen().Salvage(WidgetOf(salvaged));
        // The balance is not supposed to change, so the end is recognised by the saving panel
        // closing.
        ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->simpleSaveRoot->IsActive(); })) << failed;

        EXPECT_EQ(StoredInt("Hammer"), 50) << failed;
        EXPECT_EQ(Record().Hammer(), 50) << failed;
        EXPECT_EQ(std::ranges::count(Equiper().info->AllRunes, salvaged), 1) << failed;
        EXPECT_TRUE(WidgetOf(salvaged)) << failed;
        EXPECT_EQ(StoredInt("OwingRune/" + salvaged->UID + "/Level"), 1) << failed << ": the record keeps it";
        EXPECT_EQ(Record().GetAllRuneCount(), Count(Equiper().info->AllRunes)) << failed << ": and so does its cache";
        EXPECT_EQ(kept->AbilityInstance[0]->Mutiply, 2) << failed << ": the chain is whole again";
        EXPECT_EQ(Attack(), attack) << failed;

        MenuManager::instance->SetRuneView(false);
        // The next round puts its runes on the same cells, so this round's have to vanish from
        // memory and store before the restart.
        Equiper().info->AllRunes.clear();
        Await(Equiper().info->SaveAllPageAndEquiped());
        StartAgain();
    }
}

TEST_F(RuneScreen, APageRecyclePaysOnlyForTheRunesRemovedAndAllComeBackWhenTheHammersFail)
{
    const Rune first = Give({{kAttack, {0, 0}}}, 0, {0, 0});
    const Rune second = Give({{kAttack, {0, 0}}, {kAttack, {1, 0}}}, 0, {2, 0});
    Open();
    // The removal of the second rune fails, so the first one's single cell is paid for and the
    // second stays in the bag with its widget.
    Services().Requests().Fail({.path = "OwingRune/" + second->UID});
    Screen().RecyclePage();
    ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->simplePanelRoot->IsActive(); }));
    EXPECT_EQ(StoredInt("Hammer"), 51) << "the first rune's salvage only";
    EXPECT_EQ(Equiper().info->AllRunes, RuneEquiper::Runes{second});
    EXPECT_TRUE(WidgetOf(second));

    // This time the removal succeeds and the payment fails, so the rune that was already removed
    // has to be written back.
    Services().Requests().Fail({.path = "/Hammer"});
    Screen().RecyclePage();
    ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->simplePanelRoot->IsActive(); }));
    EXPECT_EQ(StoredInt("Hammer"), 51);
    EXPECT_EQ(Equiper().info->AllRunes, RuneEquiper::Runes{second});
    EXPECT_EQ(StoredInt("OwingRune/" + second->UID + "/Level"), 1) << "written back";
    // Undoing the second recycle must not bring back the rune that the first one removed and paid
    // for.
    EXPECT_TRUE(Saved("OwingRune/" + first->UID).IsNull());
}

TEST_F(RuneScreen, ARefusedCellPurchaseLiftsTheBlockerAndLeavesTheCellLocked)
{
    Open();
    // The cache still shows the old gold, so the purchase gets as far as the store and is refused
    // there.
    SeedSaved("Gold", 0);
    Node& slot = *Screen().GetNode().FindDescendant("EquipGrid")->FindChild("(0, 2)");
    Screen().InventoryUI_OnUnlockPressed(&slot.Get<UI::InventoryUI_Slot>());
    RunFrames(3);
    Screen().Button_ConfirmUnlock();
    // The cached balance reaches 0 when it is reloaded after the refusal, which shows that the
    // purchase was answered.
    ASSERT_TRUE(RunUntil([] { return Record().Gold() == 0; }));
    RunFrames(2);
    EXPECT_FALSE(Screen().GetNode().FindChild("Blocker")->IsActiveSelf());
    // Cells are numbered row by row with four to a row, so (0, 2) is 2 * 4 + 0 = 8.
    EXPECT_TRUE(Record().IsLocked(8));
    EXPECT_TRUE(Contains(Hint(), "Not enough gold")) << Hint();
}

} // namespace
