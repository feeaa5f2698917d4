/*
 * Checks the rules that a dungeon run draws on, such as picking enemies, rolling loot and turning
 * props, as plain calls on values built in the test, without starting a run. Where chance decides,
 * the next random numbers are usually scripted, so the expected results hold only while the code
 * draws the same numbers in the same order. The sizes of piles are instead sampled many times and
 * judged by their extremes.
 */
#include "engine/base/random.h"
#include "game/core/data/combat_tables.h"
#include "game/dungeon/conditions/winning_condition_base.h"
#include "game/dungeon/layout/transform_rules.h"
#include "game/dungeon/level_select_data.h"
#include "game/dungeon/loot/item_drop_system.h"
#include "game/dungeon/pickups/currency_items.h"
#include "tests/support/world_test.h"

#include <set>

using namespace engine;
using namespace ProjectVQ;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DungeonRulesTest : public tests::WorldTest {
protected:
    /// Draws from a set of enemies "A", "B", ... of these biomasses, whose rows are named in lower case.
    static std::vector<std::string> Pick(int budget, const std::vector<int>& biomasses)
    {
        // The set begins with an entry that has no row, so the enemy of row i stands at i + 1.
        // Rows are in lower case while results come back in the set's upper case, so the match
        // must ignore case.
        EnemySet set{{"Unknown"}};
        std::vector<Data::CharacterData> rows(biomasses.size());
        std::vector<const Data::CharacterData*> pickFrom;
        for (int i = 0; i < Count(rows); ++i) {
            set.enemiesPrefabName.emplace_back(1, 'A' + i);
            rows[i].PrefabPath = static_cast<char>('a' + i);
            rows[i].Biomass = biomasses[i];
            // The pointers stay valid because the rows were sized up front and do not grow in this
            // loop.
            pickFrom.push_back(&rows[i]);
        }
        return set.PickEnemy(budget, pickFrom);
    }
};

TEST_F(DungeonRulesTest, AGroupFavoursTheLightAndEndsOnceItsBudgetIsSpent)
{
    // The results fit odds that fall with biomass: 1 against 1/2 gives A two thirds, so 0.66 is
    // still A while 0.67 and 1 are B. The sum goes 1, 3, 5 and stops once it reaches 4, so the
    // last pick may overshoot.
    Random().ScriptFloats({0.66F, 0.67F, 1});
    EXPECT_THAT(Pick(4, {1, 2}), ElementsAre("A", "B", "B"));
    EXPECT_THAT(Pick(1, {50}), ElementsAre("A"));
    EXPECT_THAT(Pick(0, {1}), IsEmpty());
    EXPECT_THAT(Pick(4, {}), IsEmpty());
    // A single biomass of 0 empties the whole pick, even with a usable enemy beside it.
    EXPECT_THAT(Pick(4, {1, 0}), IsEmpty());
}

TEST_F(DungeonRulesTest, ManyHeavyEnemiesKeepTheirEvenOdds)
{
    // Eight equal enemies take an eighth of the range each: 0.51 * 8 is 4.08, the fifth, and 0.99
    // * 8 is 7.92, the eighth. Three of 16 spend the 48 exactly.
    Random().ScriptFloats({0, 0.51F, 0.99F});
    EXPECT_THAT(Pick(48, std::vector(8, 16)), ElementsAre("A", "E", "H"));
}

TEST_F(DungeonRulesTest, SoulOrbsFollowTheRoll)
{
    struct Case {
        int biomass;
        bool elite;
        int roll;
        int orbs;
    };
    // An ordinary enemy gives double below 5, its biomass up to 14 and nothing from 15. For an
    // elite the roll is a percentage, rounded up: 120 on a biomass of 1 is 1.2, hence 2.
    for (const auto [biomass, elite, roll, orbs] : {Case{3, false, 4, 6},
                                                    {3, false, 5, 3},
                                                    {3, false, 14, 3},
                                                    {3, false, 15, 0},
                                                    {1, true, 120, 2},
                                                    {1, true, 200, 2},
                                                    {5, true, 120, 6},
                                                    {5, true, 200, 10}}) {
        Random().ScriptInts({roll});
        EXPECT_EQ(DungeonWinningCondition::RollSoulOrbs(biomass, elite), orbs) << biomass << " at " << roll;
    }
}

TEST_F(DungeonRulesTest, MagnifyingMovesTheEmptyShareOntoTheItems)
{
    // The weights add up to 100 and still do after each change: at 30 the items hold 99 and the
    // empty share keeps 1. Larger values change nothing more.
    const DropWeight row{10, 5, 2, 3, 1, 79};
    EXPECT_EQ(row.copyDropWeight(0), row);
    EXPECT_EQ(row.copyDropWeight(1), (DropWeight{11, 5, 2, 3, 1, 78}));
    EXPECT_EQ(row.copyDropWeight(15), (DropWeight{28, 14, 6, 8, 3, 41}));
    EXPECT_EQ(row.copyDropWeight(30), (DropWeight{47, 23, 10, 14, 5, 1}));
    EXPECT_EQ(row.copyDropWeight(500), row.copyDropWeight(30));

    // With no item weight there is nothing to share out in proportion, so the row comes back as it
    // was.
    const DropWeight nothing{.none = 7};
    EXPECT_EQ(nothing.copyDropWeight(15), nothing);
}

TEST_F(DungeonRulesTest, ALootRollFallsIntoItsBucket)
{
    using enum DropType;
    // The weights are laid end to end: 0 and 1 are gold, 2 a key, 3 and 4 a rune, 5 a hammer, 6 to
    // 9 nothing. The second weight is 0 and takes up no roll.
    const DropWeight row{2, 0, 1, 2, 1, 4};
    for (const auto& [roll, outcome] :
         {std::pair{0, Gold}, {1, Gold}, {2, Key}, {3, Rune}, {4, Rune}, {5, Hammer}, {6, None}, {9, None}}) {
        Random().ScriptInts({roll});
        EXPECT_EQ(ItemDropSystem::DropChanceCal(row), outcome) << roll;
    }
    // Without weights, or with a sum of 0, there is nothing to roll on and the result falls back
    // to gold.
    EXPECT_EQ(ItemDropSystem::DropChanceCal(std::nullopt), Gold);
    EXPECT_EQ(ItemDropSystem::DropChanceCal(DropWeight{}), Gold);
}

TEST_F(DungeonRulesTest, PilesGrowWithTheLevelAndTheBonus)
{
    // Returns the smallest and largest of a thousand unscripted rolls, which the ordered set keeps
    // at its two ends. The sample is large so that neither end of these short ranges is likely to
    // be missed.
    const auto spread = [](auto roll, int enhance, int bonus) {
        std::set<int> amounts;
        for (int i = 0; i < 1000; ++i) {
            amounts.insert(roll(enhance, bonus));
        }
        return std::pair(*amounts.begin(), *amounts.rbegin());
    };
    EXPECT_EQ(spread(RollGoldAmount, 100, 1), std::pair(2, 3));
    EXPECT_EQ(spread(RollGoldAmount, 200, 1), std::pair(2, 4));
    // A double bonus doubles the top from 3 to 6 but lifts the bottom only from 2 to 3.
    EXPECT_EQ(spread(RollGoldAmount, 100, 2), std::pair(3, 6));
    EXPECT_EQ(spread(RollGoldAmount, 1100, 1), std::pair(4, 9));
    EXPECT_EQ(spread(RollHammerAmount, 1100, 1), std::pair(3, 6));
}

TEST_F(DungeonRulesTest, TheTutorialHasAGoalButNoTitle)
{
    Game::LevelSelectData level{.m_type = Game::LevelSelectData::LevelType::Tutorial};
    EXPECT_EQ(level.GetWinningConditionTitleTranslationKey(), "");
    EXPECT_EQ(level.GetWinningConditionDescriptionTranslationKey(), "WinningConditionDescription_Normal");

    level.m_type = Game::LevelSelectData::LevelType::QuestPoleWithTimeLimit;
    EXPECT_EQ(level.GetWinningConditionTitleTranslationKey(), "WinningConditionTitle_QuestPoleWithTimeLimit");
}

TEST_F(DungeonRulesTest, ScatteringKeepsAPropsTiltAndHeight)
{
    PropPose pose{.position = {4, 1, 4}, .rotation = FromEuler({20, 10, 0})};
    // The draws are taken as the new heading, then the shift in x and in z: 4 - 1 is 3 and 4 + 0.5
    // is 4.5. The heading of 90 replaces the old 10 instead of adding to it, while the tilt of 20
    // stays.
    Random().ScriptFloats({90, -1, 0.5F});
    TransformRuleScatterWithRandomYRot().Adjust(pose);
    EXPECT_THAT(pose.position, tests::IsNear({3, 1, 4.5F}));
    EXPECT_LT(Angle(pose.rotation, FromEuler({20, 90, 0})), 0.1F);
}

} // namespace
