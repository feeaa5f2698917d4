/*
 * Builds combat units from short lists of tags and values and checks how fields limit changes, how
 * a unit adds up its fields and how an attack spends shield and health. Listeners record each
 * value a field passes through, so steps in between are checked along with the end result.
 */
#include "game/core/framework.h"
#include "game/core/stats/combat_utility.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using Stats = tests::WorldTest;
namespace CombatUtility = Pellorin::GameCore::Ingame::CombatUtility;

CombatUnit UnitWith(std::initializer_list<std::pair<const char*, int>> stats)
{
    CombatUnit::Fields fields;
    for (const auto& [tag, value] : stats) {
        fields.push_back(std::make_shared<StatsField>(tag, value));
    }
    return CombatUnit(fields);
}

TEST_F(Stats, AFieldLimitsItsChangesAndReportsEachOne)
{
    StatsField field("HP", 98);
    std::vector<int> seen;
    field.OnValueChanged.Add([&seen](int value) { seen.push_back(value); });
    // 98 + 5 is cut to 100, and adding 0 is still reported. With a maximum of 3 below a minimum of
    // 7 the minimum wins. 7 * -0.5 = -3.5 becomes -3, and adding 1 to the largest value wraps to
    // the smallest.
    field.Add(5, 100, 0).Add(0).Add(0, 3, 7).Multiply(-0.5F).Set(StatsField::kNoMax).Add(1);
    EXPECT_THAT(seen, ElementsAre(100, 100, 7, -3, StatsField::kNoMax, StatsField::kNoMin));
}

TEST_F(Stats, AValueSumsTheBaseAndTemporaryFields)
{
    CombatUnit unit = UnitWith({{"Attack", 10}, {"Attack", 99}});
    EXPECT_TRUE(TookError("duplicated tag=Attack"));
    const std::string bonus = unit.AddTempStats("Attack", 5);
    unit.AddTempStats("Attack", -3);
    // The preview keeps 10 + 5 - 3 = 12. Its base field must be a copy, or the 100 added to the
    // unit below would show up here.
    const CombatUnit preview(unit.GetAllBaseStatsFields(true), unit.GetAllTempFields(false));

    EXPECT_TRUE(unit.RemoveTempStatsByUID(bonus));
    EXPECT_FALSE(unit.RemoveTempStatsByUID(bonus));
    unit.Base("Attack").Add(100);
    EXPECT_EQ(unit.GetValue("Attack"), 107);
    EXPECT_EQ(preview.GetValue("Attack"), 12);
}

TEST_F(Stats, TheShieldAbsorbsFirst)
{
    CombatUnit attacker = UnitWith({{"Attack", 17}});
    CombatUnit defender = UnitWith({{"HP", 100}, {"Shield", 20}, {"Defense", 2}});
    std::vector<int> shield;
    defender.Base("Shield").OnValueChanged.Add([&shield](int value) { shield.push_back(value); });
    CombatUtility::Attack(attacker, defender);
    CombatUtility::Attack(attacker, defender);
    // Each hit does 17 - 2 = 15. The first leaves 5 shield. The second takes it to -10, then the
    // missing 10 come off HP and the shield is set to 0.
    EXPECT_THAT(shield, ElementsAre(5, -10, 0));
    EXPECT_EQ(defender.GetValue("HP"), 90);
}

} // namespace
