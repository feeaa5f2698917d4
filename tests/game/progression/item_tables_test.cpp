/*
 * Checks the shipped item and rune tables against one another and against the content they name.
 * The fixture mounts the shipped content first and then loads the static tables, so the tests read
 * real rows and not made-up ones. The tests walk the tables row by row and follow the names, ids
 * and paths in a row to what they stand for: a sprite, a text, a bullet, a template or a row of
 * another table. EXPECT lets one run report many bad rows, while ASSERT stands where the following
 * lines dereference what was found.
 */
#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/hits/spell_modifiers.h"
#include "game/combat/items/weapon.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"
#include "game/core/data/rune_tables.h"
#include "game/core/data/static_tables.h"
#include "game/core/framework.h"
#include "tests/support/world_test.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::Data;

/// The rules that the shipped item and rune tables must keep between them, which no single row can show.
class ShippedItemTables : public tests::WorldTest {
protected:
    ShippedItemTables()
    {
        MountShippedContent();
        LoadStaticTables();
    }

    static bool HasBullet(const std::string& name)
    {
        const auto rows = AllRows<BulletData>();
        return std::ranges::any_of(rows, [&name](const BulletData& row) { return row.Name == name; });
    }

    /// Whether every language has the term.
    static std::vector<std::string> LanguagesLacking(const std::string& term)
    {
        // A lookup goes through the selected language, so the languages are selected in turn. The
        // last of them stays selected afterwards. Returning the codes, not a bool, lets a failed
        // check print which languages lack the term.
        std::vector<std::string> lacking;
        for (const Locale::Language& language : Locale::Languages()) {
            Locale::SetLanguage(language.code);
            if (!Locale::Find(term)) {
                lacking.push_back(language.code);
            }
        }
        return lacking;
    }

    // Reads a list such as "4;7;12". An entry that does not parse as an integer is dropped without
    // an error, so "4;x;7" gives 4 and 7; callers that care about the number of entries must
    // compare it themselves.
    static std::vector<int> Ints(std::string_view list)
    {
        std::vector<int> values;
        for (const std::string& entry : Split(list, ';')) {
            if (const std::optional<int> value = ParseInt(entry)) {
                values.push_back(*value);
            }
        }
        return values;
    }
};

TEST_F(ShippedItemTables, EveryItemHasItsRowsPictureAndTexts)
{
    const std::set<std::string> kinds{"Weapon", "Shield", "Talisman", "Helmet", "Armor", "Pet"};
    std::set<std::string> names;
    std::set<int> rarities;
    for (const EquipmentData& row : AllRows<EquipmentData>()) {
        SCOPED_TRACE(row.Name);
        // The insert reports false for a name that is already in the set, which is how a duplicate
        // shows. Names must be unique because the text keys below are built from them.
        EXPECT_TRUE(names.insert(row.Name).second) << "a second item of that name";
        EXPECT_TRUE(kinds.contains(row.EquipmentType)) << row.EquipmentType;
        EXPECT_TRUE(Content::Has("sprites/" + row.EquipmentImagePath, ".svg"));
        EXPECT_THAT(LanguagesLacking("Equipments/EquipmentName_" + row.Name), testing::IsEmpty());
        EXPECT_THAT(LanguagesLacking("Equipments/EquipmentAbilityDesc_" + row.Name), testing::IsEmpty());
        // The row with ID 0 goes through the other checks but does not count towards the rarities,
        // so it cannot stand in for a rarity that no other item has.
        if (row.ID != 0) {
            rarities.insert(row.Rarity);
        }
        const bool levels =
            std::ranges::any_of(AllRows<EquipmentLevelUpData>(),
                                [&row](const EquipmentLevelUpData& up) { return up.RarityID == row.Rarity; });
        EXPECT_TRUE(levels) << "no level-up rows for rarity " << row.Rarity;

        // "_None" within the name marks an item without a special attack. Its bullet, icon and
        // mana cost are then left unchecked, since nothing has to stand behind them.
        if (row.SpecialAttackName.find("_None") == std::string::npos) {
            EXPECT_THAT(LanguagesLacking("Equipments/" + row.SpecialAttackName), testing::IsEmpty());
            EXPECT_TRUE(HasBullet(row.SpecialAttackBulletID)) << row.SpecialAttackBulletID;
            EXPECT_TRUE(Content::Has("sprites/" + row.SpecialAttackIconPath, ".svg"));
            EXPECT_GT(row.SpecialAttackManaCost, 0);
        }
        // The same marker works for the normal attack. Its name is already the whole text key,
        // whereas the special attack's name needs the "Equipments/" prefix.
        if (row.NormalAttackName.find("_None") == std::string::npos) {
            EXPECT_THAT(LanguagesLacking(row.NormalAttackName), testing::IsEmpty());
            EXPECT_TRUE(HasBullet(row.NormalAttackBulletID)) << row.NormalAttackBulletID;
        }
        for (const int ability : Ints(row.RecommendedRunes)) {
            EXPECT_TRUE(FindRow<AbilityData>(ability)) << "recommends rune ability " << ability;
        }
    }
    // Comparing whole sets fails both when one of the four rarities has no item and when an item
    // has a rarity outside 0 to 3.
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
    const EquipmentData& tutorialCard = GetRow<EquipmentData>(5);
    EXPECT_EQ(tutorialCard.Rarity, 0);
    EXPECT_EQ(tutorialCard.Position, "OffHand");
}

TEST_F(ShippedItemTables, TwoHandedItemsUseTheSlotsOfBothHandsAndOnlyOrbsCast)
{
    using Slot = Weapon::EquipSlot;
    // The slots that a "TwoHand" row may use. A new kind of two-handed weapon has to be added here
    // as well, or its row fails below.
    const std::set<Slot> bothHands{Slot::twoHandedSword, Slot::bow, Slot::twoHandedStaff};
    int twoHanded = 0;
    for (const EquipmentData& row : AllRows<EquipmentData>()) {
        SCOPED_TRACE(row.Name);
        const Ref<Weapon> item = Content::Template<Weapon>(row.PrefabName);
        // The slot is read through this reference further down, so the test stops here if the
        // prefab is not found.
        ASSERT_TRUE(item);
        if (row.Position == "TwoHand") {
            ++twoHanded;
            EXPECT_TRUE(bothHands.contains(item->equipSlot));
        }
        if (row.Position == "OffHand") {
            EXPECT_EQ(row.EquipmentType, "Shield") << "the off hand's badge";
            // Whether an off-hand item is an orb or a shield follows from its special attack
            // alone: a name with "_None" demands the shield slot, and another name demands the orb
            // slot. Both kinds carry the type "Shield".
            const bool casts = row.SpecialAttackName.find("_None") == std::string::npos;
            EXPECT_EQ(item->equipSlot, casts ? Slot::orb : Slot::shield);
        }
    }
    // Guards against a walk that passes because it met no two-handed rows, for instance after the
    // value in Position was renamed.
    EXPECT_GE(twoHanded, 3);
}

TEST_F(ShippedItemTables, RuneAbilitiesCanFillEveryRarityAndLegendRunesFillTheirShapes)
{
    for (const AbilityData& ability : AllRows<AbilityData>()) {
        SCOPED_TRACE(ability.AbilityName);
        EXPECT_TRUE(Content::Has("sprites/" + ability.IconPath, ".svg"));
        EXPECT_THAT(LanguagesLacking("Abilities/" + ability.AbilityName), testing::IsEmpty());
        EXPECT_THAT(LanguagesLacking("Abilities/" + ability.Describtion), testing::IsEmpty());
        if (ability.IsSpecial()) {
            // One special ability may list several containers, separated by semicolons, and each
            // path has to load as one.
            for (const std::string& path : Split(ability.SOPaths, ';')) {
                EXPECT_TRUE(Content::Load<SpecialAbilityCommand::SpecialAbilityCommandContainer>(path)) << path;
            }
        }
    }
    for (const RaritySetting& rarity : AllRows<RaritySetting>()) {
        if (rarity.ID == 5) {
            continue; // Legend runes take their abilities from their own table.
        }
        SCOPED_TRACE(rarity.ID);
        // The longest shape in the rarity's pool sets how many abilities a single rune may need at
        // once.
        int largest = 0;
        for (const int shape : Ints(rarity.RuneShapePool)) {
            largest = std::max(largest, GetRow<RuneShapeData>(shape).GetLength());
        }
        const auto rows = AllRows<AbilityData>();
        // Counts the abilities open to this rarity from the start: they have a positive roll
        // weight, ask for an item level of 1 at most and match the rarity.
        const auto listing = std::ranges::count_if(rows, [&rarity](const AbilityData& ability) {
            return ability.RollChanceWeight > 0 && ability.RequireItemLevel <= 1 && ability.IsMatchRarity(rarity.ID);
        });
        // Matching alone is not enough here, since IsMatchRarity may also accept abilities of
        // another rarity. At least one ability that can roll must carry this very rarity.
        const bool ownRarity = std::ranges::any_of(rows, [&rarity](const AbilityData& ability) {
            return ability.RollChanceWeight > 0 && ability.Rarity == rarity.ID && ability.IsMatchRarity(rarity.ID);
        });
        EXPECT_TRUE(ownRarity);
        // Keeps a margin over the largest shape. If that shape has 4 cells, the count must exceed
        // 6, so at least 7 abilities must be open.
        EXPECT_GT(listing, largest + 2);
    }
    for (const LegendRuneData& legend : AllRows<LegendRuneData>()) {
        SCOPED_TRACE(legend.ID);
        const std::vector<int> cells = Ints(legend.SubAbilities);
        // A legend rune names one ability for each cell of its shape. As Ints drops entries that
        // do not parse, a misspelt id also shows up here as a wrong count.
        EXPECT_EQ(static_cast<int>(cells.size()), GetRow<RuneShapeData>(legend.RuneShapeID).GetLength());
        for (const int ability : cells) {
            EXPECT_TRUE(FindRow<AbilityData>(ability)) << ability;
        }
    }
}

TEST_F(ShippedItemTables, EveryRuneThatCanRollHasItsHammerCosts)
{
    // Pairs of rarity and cell count that a rune can have. Being a set, it keeps one pair for
    // several shapes of the same length, so the costs are looked up once per pair.
    std::set<std::pair<int, int>> reachable;
    for (const RaritySetting& rarity : AllRows<RaritySetting>()) {
        for (const int shape : Ints(rarity.RuneShapePool)) {
            reachable.emplace(rarity.ID, GetRow<RuneShapeData>(shape).GetLength());
        }
    }
    for (const LegendRuneData& legend : AllRows<LegendRuneData>()) {
        // Legend runes name their shape in their own table, so their pairs are added under rarity
        // 5 besides those that the rarity pools yield.
        reachable.emplace(5, GetRow<RuneShapeData>(legend.RuneShapeID).GetLength());
    }
    for (const auto& [rarity, cells] : reachable) {
        // The rows are kept in a local because the iterator found next, and the end it is compared
        // with, must come from the same container.
        const auto rows = AllRows<RuneUpgradeData>();
        const auto row = std::ranges::find_if(
            rows, [&](const RuneUpgradeData& upgrade) { return upgrade.Rarity == rarity && upgrade.Tiles == cells; });
        ASSERT_NE(row, rows.end()) << "rarity " << rarity << ", " << cells << " cells";
        // Both lists need exactly five entries; a shorter or a longer one fails.
        EXPECT_EQ(row->GetUpgradeList().size(), 5);
        EXPECT_EQ(row->GetSalvageList().size(), 5);
    }
}

TEST_F(ShippedItemTables, SpellModifiersExistAndNeverSetThemselvesOff)
{
    for (const SpellModiferData& modifier : AllRows<SpellModiferData>()) {
        SCOPED_TRACE(modifier.Name);
        const Ref<SpellMechanicModifier> original = Content::Template<SpellMechanicModifier>(modifier.Name);
        ASSERT_TRUE(original);
        // A modifier can bring hit boxes of its own. If the tags of one of their bullets were
        // among those the modifier reacts to, its own hit would call it up again, and so on
        // without end.
        for (const Ref<HitBox>& box : original->GetNode().FindAllInChildren<HitBox>(Search::All)) {
            const std::vector<std::string> tags = Split(box->BulletData().BulletTag, ';');
            EXPECT_FALSE(modifier.ContainsTag(tags)) << box->sourceName << " would spawn the modifier again";
        }
    }
}

} // namespace
