/*
 * Checks how runes are rolled from tables of abilities, legends, rarities and shapes. The first
 * fixture uses tiny tables, and scripted random numbers where the outcome depends on a draw, so
 * each result can be worked out by hand. The second loads the shipped tables and rolls many runes,
 * to find rows that yield no rune or lack a place, a price, a text or an icon.
 */
#include "engine/locale/locale.h"
#include "engine/render/sprite.h"
#include "game/core/data/static_tables.h"
#include "game/core/framework.h"
#include "game/progression/runes/inventory_creator.h"
#include "game/progression/runes/inventory_utility.h"
#include "game/progression/runes/rune_equiper.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::Data;

// Every ability gets weight 10, so scripted draws fall into even bands. The rarity list names the
// rarity settings that may roll the ability, separated by semicolons.
AbilityData Ability(int id, int rarity, std::string rarityIDs, std::string type = "Attack")
{
    AbilityData ability;
    ability.ID = id;
    ability.Rarity = rarity;
    ability.RarityIDs = std::move(rarityIDs);
    ability.Type = std::move(type);
    ability.RollChanceWeight = 10;
    return ability;
}

class RuneRolls : public tests::WorldTest {
protected:
    std::shared_ptr<RuneData> Create(int rarity, int itemLevel = 1) const
    {
        return InventoryCreator(m_abilities, m_legends, m_rarities, m_shapes)
            .CreateNewRune({.itemLevel = itemLevel, .targetRaritySettingID = rarity, .raritySettingPool = {}});
    }

    /// Each cell as its ability and its X offset.
    static std::vector<std::pair<int, int>> CellsOf(const std::shared_ptr<RuneData>& rune)
    {
        std::vector<std::pair<int, int>> cells;
        for (const auto& cell : rune->AbilityInstance) {
            cells.emplace_back(cell->AbilitySourceID, cell->Offset().X);
        }
        return cells;
    }

    std::vector<AbilityData> m_abilities{Ability(1, 1, "1;2"), Ability(2, 2, "2"), Ability(3, 3, "2", "Special")};
    // This row belongs to rarity 5 and needs item level 2; at level 1 it is out of reach.
    std::vector<LegendRuneData> m_legends{{1, 2, 7, "2;;1", 5}};
    // Apart from rarity 2, these rows prepare special cases: rarity 3 names shape 8, which has no
    // row, no ability lists rarity 4, and rarity 5 has no shape because its runes come from the
    // legend row.
    std::vector<RaritySetting> m_rarities{{1, "", "7", "", 3, 0},
                                          {2, "", "7", "", 0, 0},
                                          {3, "", "8", "", 5, 0},
                                          {4, "", "7", "", 0, 0},
                                          {5, "", "", "", 0, 0}};
    std::vector<RuneShapeData> m_shapes{{7, "0;0", "1;0", "2;0"}};
};

// A draw equal to the running sum still belongs to the row. With weights 3, 0 and 5, draws 0 to 3
// take rarity 1, which is four chances, and 4 to 7 take rarity 3. Rarity 2 adds nothing to the sum
// and is passed over.
TEST_F(RuneRolls, TheFirstRowHasOneChanceMoreThanItsWeight)
{
    for (const auto [draw, id] : {std::pair(0, 1), {3, 1}, {4, 3}, {7, 3}}) {
        Random().ScriptInts({draw});
        EXPECT_EQ(InventoryUtility::RollRaritySetting(m_rarities)->ID, id) << draw;
    }
}

TEST_F(RuneRolls, TheFirstCellIsOfTheRarityNoneRepeatsAndASpecialMovesToTheFront)
{
    // The first cell can only be ability 2, the one whose own rarity is 2. Draw 15 lands on it
    // again and is thrown away, 25 gives ability 3 and 0 gives ability 1. The special ability
    // moves to the front of the list but keeps its offset 1.
    Random().ScriptInts({0, 0, 15, 25, 0}); // The shape, then abilities 2, 2 again, 3 and 1.
    EXPECT_THAT(CellsOf(Create(2)), testing::ElementsAre(std::pair(3, 1), std::pair(2, 0), std::pair(1, 2)));
}

TEST_F(RuneRolls, ALegendFillsTheSlotsThatItsRowNames)
{
    // The row reads "2;;1": ability 2 takes the first slot, the empty part skips the second, and
    // ability 1 takes the third, at offset 2.
    EXPECT_THAT(CellsOf(Create(5, 2)), testing::ElementsAre(std::pair(2, 0), std::pair(1, 2)));
}

TEST_F(RuneRolls, TablesThatYieldNoRuneSayWhy)
{
    // Rarity 9 has no row. Rarity 1 has one fitting ability for three cells, so the retries for a
    // second, different one run into the limit of 100.
    const std::pair<int, std::vector<const char*>> cases[] = {
        {9, {"_raritySetting == null"}},
        {3, {"_targetShapeData == null"}},
        {5, {"_instances == null"}},
        {1, {"m_recursiveTimes >= 100", "_instance == null"}},
        {4, {"_result == null, raritySetting.ID=4", "_instance == null"}},
    };
    for (const auto& [rarity, lines] : cases) {
        EXPECT_FALSE(Create(rarity));
        for (const char* line : lines) {
            EXPECT_TRUE(TookError(line));
        }
    }
    // The same tables do yield a rune for rarity 2, so the failures above come from the rarity
    // chosen.
    EXPECT_TRUE(Create(2));
}

class RuneTables : public tests::WorldTest {
protected:
    RuneTables()
    {
        MountShippedContent();
        LoadStaticTables();
    }
};

TEST_F(RuneTables, EveryRarityYieldsRunesThatFitTheGridAndHavePrices)
{
    const InventoryCreator creator(AllRows<AbilityData>(), AllRows<LegendRuneData>(), AllRows<RaritySetting>(),
                                   AllRows<RuneShapeData>());
    for (const RaritySetting& rarity : AllRows<RaritySetting>()) {
        for (int count = 0; count < 200; ++count) {
            // Item levels cycle through 1, 2 and 3, because the level affects which rows can be
            // rolled.
            const auto rune = creator.CreateNewRune(
                {.itemLevel = 1 + count % 3, .targetRaritySettingID = rarity.ID, .raritySettingPool = {}});
            ASSERT_TRUE(rune);
            const int cells = Count(rune->AbilityInstance);
            ASSERT_TRUE(RuneEquiper::TryGetFirstCoordinate(rune, {4, 5}, 0, {}));
            ASSERT_TRUE(Locale::Find(rarity.GetQualityName(cells - 1)) && Locale::Find(rarity.RarityName));
            // Prices are looked up by rarity and number of cells, so each size that can be rolled
            // needs its own row.
            ASSERT_TRUE(std::ranges::any_of(
                AllRows<RuneUpgradeData>(),
                [&](const RuneUpgradeData& row) { return row.Rarity == rarity.ID && row.Tiles == cells; }))
                << rarity.ID << " with " << cells;
        }
    }
}

TEST_F(RuneTables, EveryAbilityHasItsIconAndTexts)
{
    for (const AbilityData& ability : AllRows<AbilityData>()) {
        // An ability with a level-up format takes its description from the character stats,
        // another from the abilities.
        const std::string topic = ability.LevelUpFormat.empty() ? "Abilities/" : "CharacterStats/";
        EXPECT_TRUE(ability.GetIcon()) << ability.ID;
        EXPECT_TRUE(Locale::Find("Abilities/" + ability.AbilityName)) << ability.ID;
        EXPECT_TRUE(Locale::Find(topic + ability.Describtion)) << ability.ID;
    }
}

} // namespace
