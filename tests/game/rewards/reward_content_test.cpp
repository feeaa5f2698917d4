/*
 * Loads shipped reward assets through engine::Content and looks up the names and ids they hold in
 * the static data tables. The fixture mounts the content and loads the tables before a test body
 * runs, so tests query both at once. Season and wheel share ExpectGrantable for checking a single
 * reward, while the three chest tables share ExpectRollable. One test instead builds the wheel's
 * node and compares its geometry with the rule that turns an angle into a slot. Failure messages
 * carry a path, track or row id, because the loops would otherwise not tell which entry is wrong.
 */
#include "engine/assets/content.h"
#include "engine/ui/rect.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"
#include "game/core/data/static_tables.h"
#include "game/core/framework.h"
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/rewards/shop/roulette_rules.h"
#include "game/rewards/shop/roulette_view.h"
#include "game/rewards/shop/shop_bundle.h"
#include "tests/support/world_test.h"

#include <set>

namespace ProjectVQ {
namespace {

using engine::Count;
using UI::ShopBundle;
using UI::ShopCardEnum;

/// The shipped season, prize table and bundles against the tables they name, so that a renamed item or a dropped
/// row shows here rather than as a prize that grants nothing.
class RewardContent : public tests::WorldTest {
protected:
    RewardContent()
    {
        MountShippedContent();
        Data::LoadStaticTables();
    }

    // Searches the rows by exact name, because weapon cycles refer to items by name, whereas
    // FindRow takes a numeric id.
    static bool HasItem(const std::string& name)
    {
        const auto rows = AllRows<Data::EquipmentData>();
        return std::ranges::find(rows, name, &Data::EquipmentData::Name) != rows.end();
    }

    /// Whether a reward's every cycle entry names what exists.
    static void ExpectGrantable(const BattlePassBaseReward& reward, const std::string& where)
    {
        // A pointer cast yields null for another reward type, so a reward that is neither a weapon
        // nor a chest, such as gems, skips both branches and has just its title checked.
        if (const auto* weapon = dynamic_cast<const BattlePassWeapon*>(&reward)) {
            EXPECT_FALSE(weapon->weaponCycle.empty()) << where;
            for (const BPWeapon& cards : weapon->weaponCycle) {
                EXPECT_TRUE(HasItem(cards.weaponName)) << where << ": " << cards.weaponName;
                EXPECT_GT(cards.amount, 0) << where;
            }
        } else if (const auto* chest = dynamic_cast<const BattlePassTreasure*>(&reward)) {
            EXPECT_FALSE(chest->treasureIDCycle.empty()) << where;
            for (const int id : chest->treasureIDCycle) {
                const Data::BattlePassChestData* row = FindRow<Data::BattlePassChestData>(id);
                // The row is dereferenced on the next line, so a missing one must stop here. The
                // assertion leaves this helper but not the calling test, which goes on to its next
                // reward; the title check is skipped for this one.
                ASSERT_TRUE(row) << where << ": chest " << id;
                EXPECT_TRUE(row->GetChestImage()) << where << ": chest " << id;
            }
        }
        EXPECT_FALSE(reward.titleName.empty()) << where;
    }
};

TEST_F(RewardContent, TheSeasonHasEquallyLongTracksARulePerRankAndOnlyGrantableRewards)
{
    const auto season = engine::Content::Load<BattlePassSeason>("battle_pass/season");
    ASSERT_TRUE(season);
    ASSERT_GE(season->battlePasses.size(), 3U); // The town button reads the third track.
    const int ranks = season->RankCount();
    // There may be more rules than ranks, but a rank without a rule would have no goal to reach.
    EXPECT_GE(Count(season->battlePassRule.bPRules), ranks);
    // Starting from 0 makes the first main road goal at least 1, and each later one must be
    // strictly higher: goals 3, 5, 5 fail at the third. Rules of other kinds in between leave this
    // value as it is.
    int lastGoal = 0;
    for (const BPRule& rule : season->battlePassRule.bPRules) {
        // Play never adds cleared levels, so such a rank would block all above it.
        EXPECT_NE(rule.reachGoal, ReachGoal::ClearLevel);
        if (rule.reachGoal == ReachGoal::MainRoad) {
            EXPECT_GT(rule.goal, lastGoal);
            lastGoal = rule.goal;
        }
    }
    // One gem reward anywhere in the season is enough; it need not be in every track.
    bool gems = false;
    for (std::size_t track = 0; track < season->battlePasses.size(); ++track) {
        const auto& rewards = season->battlePasses[track].rewards;
        // A track of the wrong length is reported without ending the test. The loop below runs to
        // the track's own size, so it stays within bounds even then.
        EXPECT_EQ(Count(rewards), ranks) << "track " << track;
        for (std::size_t rank = 0; rank < rewards.size(); ++rank) {
            ExpectGrantable(*rewards[rank], fmt::format("track {} rank {}", track, rank));
            gems = gems || dynamic_cast<const BattlePassGem*>(rewards[rank].get());
        }
    }
    EXPECT_TRUE(gems);
}

TEST_F(RewardContent, TheWheelHasSixDistinctPrizesThatCanBeDrawnAndGranted)
{
    const auto table = engine::Content::Load<UI::RouletteReward>("roulette/prizes");
    ASSERT_TRUE(table);
    // Holds assets rather than items, because a draw shows a shared asset once. Seven weighted
    // items of which two share an asset count as six here.
    std::set<const BattlePassBaseReward*> drawable;
    bool gems = false;
    for (const UI::Roulette::RouletteItem& item : table->rouletteItems) {
        ASSERT_TRUE(item.battlePassBaseReward);
        ExpectGrantable(*item.battlePassBaseReward, item.battlePassBaseReward->titleName);
        // Items without weight are never drawn, so they do not count towards filling the wheel,
        // though their rewards are still checked above.
        if (item.weight > 0) {
            drawable.insert(item.battlePassBaseReward.get());
            gems = gems || dynamic_cast<const BattlePassGem*>(item.battlePassBaseReward.get());
        }
    }
    // With fewer distinct assets than slots, a draw would come back short and leave part of the
    // wheel unfilled.
    EXPECT_GE(drawable.size(), static_cast<std::size_t>(UI::Roulette::kSlotCount));
    EXPECT_TRUE(gems);
}

// Finds the topmost prize from the nodes' real positions and expects SlotAt to name the same slot
// from the angle alone. Moving the slots in the layout or changing the rule without the other
// breaks this.
TEST_F(RewardContent, TheWheelPaysTheSlotThatStopsUnderThePointer)
{
    // Without the bursts, which fly to the currency panel of another screen.
    engine::Node& wheel = Build(R"(
        extends: ui/roulette/roulette
        RouletteView: {DiamondFly: !remove , GoldFly: !remove , KeyFly: !remove }
        children: {GemFly: !remove , GoldFly: !remove , KeyFly: !remove }
    )");
    const engine::Ref<engine::Node> disc = wheel.FindChild("Body/Wheel/Disc");
    ASSERT_TRUE(disc);
    // Turned as a spin turns it, by steps of several sizes, and read as a stop reads it.
    for (const float step : {60.0F, 17.0F, 113.0F, 41.0F, 89.0F, 60.0F}) {
        // Steps add up rather than starting afresh. From an upright disc the totals are 60, 77,
        // 190, 231, 320 and 380 degrees. None falls on a border between two slots, where two
        // prizes would be equally high and the answer would hang on rounding.
        disc->SetLocalRotation(engine::AngleAxis(step, {0, 0, -1}) * disc->LocalRotation());
        int highest = -1;
        float highestY = 0;
        for (int slot = 0; slot < UI::Roulette::kSlotCount; ++slot) {
            const engine::Ref<engine::Node> prize = disc->FindChild(fmt::format("Slot{}", slot));
            ASSERT_TRUE(prize);
            // The slot's offset is relative to the disc, so the disc's rotation has to be applied
            // before heights can be compared.
            const float y = (disc->LocalRotation() * engine::Vec3(engine::Rect::Of(*prize).Offset(), 0)).y;
            // The test for a negative index admits the first slot whatever its height, so the
            // initial 0 in highestY is never compared against.
            if (highest < 0 || y > highestY) {
                highest = slot;
                highestY = y;
            }
        }
        EXPECT_EQ(UI::Roulette::SlotAt(disc->Euler().z), highest) << "at " << disc->Euler().z << " degrees";
    }
}

TEST_F(RewardContent, EachBundleHasAChestAndNamesRowsThatExist)
{
    std::set<std::string> products;
    for (const char* path : {"ui/shop/bundles/adventurer", "ui/shop/bundles/season_hoard"}) {
        const auto bundle = engine::Content::Load<ShopBundle>(path);
        ASSERT_TRUE(bundle) << path;
        EXPECT_GT(bundle->price, 0) << path;
        // Purchase records join product ids with commas.
        EXPECT_EQ(bundle->productID.find(','), std::string::npos) << path;
        // Inserting a repeated id returns false. Ids must differ because purchases are matched by
        // product id, so two bundles with one id would share their bought state.
        EXPECT_TRUE(products.insert(bundle->productID).second) << path;
        int chests = 0;
        for (const auto& line : bundle->shopBundleItems) {
            switch (line->shopCardEnum) {
            case ShopCardEnum::treasure:
                ++chests;
                EXPECT_TRUE(FindRow<Data::ShopChestData>(line->ID)) << path << ": chest " << line->ID;
                break;
            case ShopCardEnum::weapon:
                EXPECT_TRUE(FindRow<Data::EquipmentData>(line->ID)) << path << ": item " << line->ID;
                break;
            case ShopCardEnum::hero:
                ADD_FAILURE() << path << ": a hero line grants nothing";
                break;
            // Remaining kinds of line are not looked up in a table here, so the line itself must
            // carry a positive amount and a sprite.
            default:
                EXPECT_GT(line->amount, 0) << path;
                EXPECT_TRUE(line->itemSprite) << path;
            }
        }
        // Without a chest the bundle's dialog, where it is bought, never opens.
        EXPECT_GE(chests, 1) << path;
    }
}

// Works for any row type with these getters and fields. The table's name is passed in just to
// label failures.
template <class Row>
void ExpectRollable(const char* table)
{
    for (const Row& row : AllRows<Row>()) {
        const std::string where = fmt::format("{} {}", table, row.ID);
        const std::vector<int> guaranteed = row.GetGuaranteedCardsList();
        EXPECT_EQ(guaranteed.size(), 3U) << where; // Rare, epic, legendary.
        EXPECT_FALSE(row.GetExtraCardRarityList().empty()) << where;
        // Together with the checks above, this allows one to three extra rarities, so none lies
        // beyond the guaranteed list.
        EXPECT_LE(row.GetExtraCardRarityList().size(), guaranteed.size()) << where;
        EXPECT_GE(row.TotalCards, 1) << where;
        EXPECT_LE(0, row.MinGold) << where;
        // Equal bounds are allowed and mean a fixed sum; 0 to 0 passes too.
        EXPECT_LE(row.MinGold, row.MaxGold) << where;
    }
}

TEST_F(RewardContent, EveryChestCanBeRolled)
{
    ExpectRollable<Data::ChestData>("ChestData");
    ExpectRollable<Data::ShopChestData>("ShopChestData");
    ExpectRollable<Data::BattlePassChestData>("BattlePassChestData");
}

TEST_F(RewardContent, WinsFindAChestOfEachTypeTheCycleNamesAndNeverTheTutorialOne)
{
    const auto cycle = AllRows<Data::ChestCycleData>();
    for (int place = 0; place < Count(cycle); ++place) {
        EXPECT_EQ(cycle[place].ID, place + 1) << "the cycle's places run from 1 without a gap";
    }
    const Data::ChestData* tutorial = FindRow<Data::ChestData>(Data::ChestData::kTutorialChest);
    ASSERT_TRUE(tutorial);
    for (const Data::ChestCycleData& place : cycle) {
        // Picks the lowest id of the wanted type, leaving out the tutorial's chest: of rows 7, 2
        // and 4 it ends on 2, whatever order they are stored in.
        const Data::ChestData* first = nullptr;
        for (const Data::ChestData& row : AllRows<Data::ChestData>()) {
            if (row.ChestType == place.ChestType && row.ID != Data::ChestData::kTutorialChest &&
                (!first || row.ID < first->ID)) {
                first = &row;
            }
        }
        // Fails when the tutorial's chest is the sole row of a type in the cycle, and guards the
        // use of first below.
        ASSERT_TRUE(first) << "cycle place " << place.ID;
        if (tutorial->ChestType == place.ChestType) {
            // A win takes the tutorial's chest only over a row of a strictly lower tier.
            EXPECT_LE(tutorial->Tier, first->Tier);
        }
    }
    // The shop's two ad offers open these.
    EXPECT_TRUE(FindRow<Data::ShopChestData>(0));
    EXPECT_TRUE(FindRow<Data::ShopChestData>(2));
}

} // namespace
} // namespace ProjectVQ
