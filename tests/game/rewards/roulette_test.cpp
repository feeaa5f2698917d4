/*
 * Checks the wheel's rules without a scene: which slot an angle names, how weighted prizes are
 * drawn, and whether a kept set of slots can be used again. Draws return indices into the item
 * table, and fixed random seeds keep the runs repeatable.
 */
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/rewards/shop/roulette_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace ProjectVQ::UI::Roulette {
namespace {

// Each item gets an asset of its own, so all count as distinct unless a test makes two share one.
std::vector<RouletteItem> Table(std::initializer_list<int> weights)
{
    std::vector<RouletteItem> items;
    for (const int weight : weights) {
        items.push_back({.battlePassBaseReward = std::make_shared<BattlePassGold>(), .weight = weight});
    }
    return items;
}

TEST(Roulette, AngleNamesTheSlotUnderThePointer)
{
    // Slots are 60 degrees wide and their numbers fall as the angle grows: slot 0 spans 330 to 30,
    // slot 5 spans 30 to 90. The lower border belongs to the slot. Angles outside a turn wrap, so
    // -31 reads as 329 and 820 as 100.
    const struct {
        float degrees;
        int slot;
    } cases[] = {{330, 0}, {359.9F, 0}, {0, 0},      {29.9F, 0}, {30, 5},  {89.9F, 5}, {90, 4},       {150, 3},
                 {210, 2}, {270, 1},    {329.9F, 1}, {360, 0},   {-30, 0}, {-31, 1},   {720 + 100, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlotAt(c.degrees), c.slot) << c.degrees;
    }
}

TEST(Roulette, EveryAssetAppearsOnceAndTheHeavyOneLeadsByItsWeight)
{
    const std::vector<RouletteItem> items = Table({5, 1, 1, 1, 1, 1});
    engine::RandomSource random(7);
    constexpr int kDraws = 4000;
    int heavyFirst = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<int> slots = DrawPrizes(items, random);
        ASSERT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 6U);
        heavyFirst += slots.front() == 0 ? 1 : 0;
    }
    // The heavy item holds 5 of the 10 weight units, so it should come first in half the draws.
    // Over 4000 draws the standard deviation is about 0.008, which leaves the tolerance wide.
    EXPECT_NEAR(static_cast<double>(heavyFirst) / kDraws, 0.5, 0.04);
}

TEST(Roulette, NoWeightNeverShowsAndASharedAssetStoresItsFirstItem)
{
    std::vector<RouletteItem> items = Table({1, 0, 1, 1, 1, 1, 1, 1});
    // Items 2 and 7 now share an asset, and item 1 has no weight, which leaves exactly six assets
    // for six slots. The shared one must be reported as 2, its first index.
    items[7].battlePassBaseReward = items[2].battlePassBaseReward;
    engine::RandomSource random(3);
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> slots = DrawPrizes(items, random);
        ASSERT_EQ(slots.size(), 6U);
        EXPECT_EQ(std::ranges::count(slots, 1), 0);
        EXPECT_EQ(std::ranges::count(slots, 7), 0);
        EXPECT_LE(std::ranges::count(slots, 2), 1);
    }
}

TEST(Roulette, ASmallTableFillsWhatItCan)
{
    engine::RandomSource random(1);
    EXPECT_EQ(DrawPrizes(Table({2, 3}), random).size(), 2U);
    EXPECT_TRUE(DrawPrizes({}, random).empty());
}

TEST(Roulette, AKeptSetMustBeWholeAndWithinTheTable)
{
    EXPECT_TRUE(IsWholeSet(std::vector{0, 1, 2, 3, 4, 5}, 6));
    // Repeats are allowed; what counts is six entries, each from 0 up to but excluding the table
    // size. Hence index 6 fails for a table of six.
    EXPECT_TRUE(IsWholeSet(std::vector{0, 0, 0, 0, 0, 0}, 1));
    EXPECT_FALSE(IsWholeSet(std::vector{-1, -1, -1, -1, -1, -1}, 6));
    EXPECT_FALSE(IsWholeSet(std::vector{0, 1, 2, 3, 4, 6}, 6));
    EXPECT_FALSE(IsWholeSet(std::vector{0, 1, 2}, 6));
}

} // namespace
} // namespace ProjectVQ::UI::Roulette
