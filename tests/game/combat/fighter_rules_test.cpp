/*
 * Pins down the arithmetic behind fighters with fixed inputs. The rules are plain functions called
 * directly; the elite roll draws on chance, so its test repeats it or scripts the draw.
 */
#include "engine/base/random.h"
#include "game/combat/characters/fighter_rules.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using namespace ProjectVQ;
using FighterRules = WorldTest;

TEST_F(FighterRules, AShieldIsANumberOrAShareOfTheHealth)
{
    EXPECT_EQ(ShieldFromText("40", 250), 40);
    EXPECT_EQ(ShieldFromText("30%", 250), 75);
    EXPECT_EQ(ShieldFromText("", 250), std::nullopt);
    EXPECT_ANY_THROW(ShieldFromText("thick", 250));
}

TEST_F(FighterRules, BothChancesCountTowardAStagger)
{
    // 50% of 50% is 25%, and the roll must lie below it, so a chance of 0 fails even on a roll of
    // 0.
    EXPECT_TRUE(Staggers(50, 50, 24.9F));
    EXPECT_FALSE(Staggers(50, 50, 25));
    EXPECT_FALSE(Staggers(100, 0, 0));
}

TEST_F(FighterRules, ElitesComeWithProgress)
{
    const auto kindsAfter = [](int levelsCleared) {
        std::set<std::optional<int>> kinds;
        for (int i = 0; i < 100; ++i) {
            kinds.insert(RollEliteKind(49, levelsCleared));
        }
        return kinds;
    };
    EXPECT_THAT(kindsAfter(2), testing::ElementsAre(std::nullopt));
    EXPECT_THAT(kindsAfter(4), testing::ElementsAre(0, 1));
    EXPECT_THAT(kindsAfter(5), testing::ElementsAre(0, 1, 2));

    engine::Random().ScriptInts({11});
    EXPECT_EQ(RollEliteKind(10, 5), std::nullopt);
}

TEST_F(FighterRules, ExperienceIsCutInSinglePrecision)
{
    EXPECT_EQ(KillExperience(10, 150, 2, 50), 45);
    // Exactly 10 * 1.2 * 2 * 1.25 is 30, but single precision falls just short and is cut to 29.
    EXPECT_EQ(KillExperience(10, 120, 2, 25), 29);
}

TEST_F(FighterRules, LevellingStopsWhereTheTableEnds)
{
    const auto table = [](int level) { return level <= 3 ? std::optional(level * 100) : std::nullopt; };
    EXPECT_EQ(SpendExperience({1, 99}, table), (LevelProgress{1, 99}));
    EXPECT_EQ(SpendExperience({1, 300}, table), (LevelProgress{3, 0}));
    // Levels 1 to 3 cost 100, 200 and 300, which leaves 4400 unspent at level 4.
    EXPECT_EQ(SpendExperience({1, 5000}, table), (LevelProgress{4, 4400}));
}

} // namespace
} // namespace tests
