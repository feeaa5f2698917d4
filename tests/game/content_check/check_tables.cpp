/*
 * Checks the JSON tables of StaticData against one another, against the content templates and
 * against what other content uses, and records each fault as a finding rather than stopping at the
 * first. CheckTables is the way in: it builds a Tables, which parses the files once and then
 * serves rows to the separate checks. The checks talk to each other and to the caller through
 * Uses. FollowLinks adds the rows, sprites and terms that cells name, and CheckRowUses has to come
 * after it to look those rows up. The bullet checks read lists and boxes from Uses that no
 * function here fills, so the caller has to supply them first.
 */
#include "engine/assets/compose.h"
#include "engine/assets/content.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "game/core/data/static_tables.h"
#include "tests/game/content_check/checks.h"

#include <fmt/ranges.h>

#include <numeric>
#include <optional>
#include <regex>

namespace tests::check {
namespace {

using engine::Content;
using engine::Json;

// Also the part that is cut from listed paths: "StaticData/BulletData" loses this name and the
// slash after it, which leaves the table name "BulletData".
constexpr std::string_view kFolder = "StaticData";
constexpr int kRuneLevels = 5;   ///< Each rune level needs an upgrade and a salvage entry.
constexpr int kLegendRarity = 5; ///< Its runes take their shapes from the legend runes, not from a pool.
// Agrees with the columns AbilityID_1 to AbilityID_9 in kLinks; a tenth card needs a link there as
// well.
constexpr int kHeroCards = 9;
// The columns run from Slot0 to Slot5.
constexpr int kShapeSlots = 6;

/// What a cell names.
enum class Target { Row, Sprite, Template, Term };

/// A column whose cells name something elsewhere. A list cell names one thing with each of its ";" entries.
struct Link {
    std::string_view table;
    std::string_view column;
    Target target;
    std::string_view to = {}; ///< "Table.Column" of a row, or the prefix of a term.
    // When false, the cell is taken whole, so a ";" in it becomes part of the one name.
    bool isList = false;
    std::string_view unless = {}; ///< A cell that contains this names nothing.
};

// A column may stand here more than once when its cell names several things: the Name "Axe" in
// EquipmentData asks for both the term "Equipments/EquipmentName_Axe" and the term
// "Equipments/EquipmentAbilityDesc_Axe". Table and column names are looked up as plain text, so a
// link from a misspelt table finds no rows and checks nothing, without any finding.
constexpr std::array kLinks{
    Link{"AbilityData", "RarityIDs", Target::Row, "RaritySetting.ID", true},
    Link{"AbilityData", "IconPath", Target::Sprite},
    Link{"AbilityData", "SOPaths", Target::Template, {}, true},
    Link{"AbilityData", "AbilityName", Target::Term, "Abilities/"},
    Link{"AbilityData", "Describtion", Target::Term, "Abilities/"},
    Link{"RaritySetting", "RuneShapePool", Target::Row, "RuneShapeData.ID", true},
    Link{"RaritySetting", "RarityName", Target::Term},
    Link{"RaritySetting", "QualityName", Target::Term, {}, true},
    Link{"LegendRuneData", "RuneShapeID", Target::Row, "RuneShapeData.ID"},
    Link{"LegendRuneData", "SubAbilities", Target::Row, "AbilityData.ID", true},
    Link{"RuneUpgradeData", "Rarity", Target::Row, "RaritySetting.ID"},
    Link{"HeroAbilityData", "AbilityID_1", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_2", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_3", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_4", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_5", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_6", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_7", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_8", Target::Row, "AbilityData.ID"},
    Link{"HeroAbilityData", "AbilityID_9", Target::Row, "AbilityData.ID"},
    Link{"CharacterData", "CharacterImagePath", Target::Sprite},
    Link{"EquipmentData", "PrefabName", Target::Template},
    Link{"EquipmentData", "EquipmentImagePath", Target::Sprite},
    Link{"EquipmentData", "NormalAttackIconPath", Target::Sprite},
    Link{"EquipmentData", "SpecialAttackIconPath", Target::Sprite},
    Link{"EquipmentData", "Name", Target::Term, "Equipments/EquipmentName_"},
    Link{"EquipmentData", "Name", Target::Term, "Equipments/EquipmentAbilityDesc_"},
    Link{"EquipmentData", "NormalAttackName", Target::Term, {}, false, "_None"},
    Link{"EquipmentData", "SpecialAttackName", Target::Term, "Equipments/", false, "_None"},
    Link{"EquipmentData", "CastControlString", Target::Term},
    Link{"EquipmentData", "NormalAttackBulletID", Target::Row, "BulletData.Name"},
    Link{"EquipmentData", "SpecialAttackBulletID", Target::Row, "BulletData.Name"},
    Link{"EquipmentData", "RecommendedRunes", Target::Row, "AbilityData.ID", true},
    Link{"EquipmentData", "Rarity", Target::Row, "EquipmentLevelUpData.RarityID"},
    Link{"ChestData", "Name", Target::Term},
    Link{"ShopChestData", "Name", Target::Term},
    Link{"BattlePassChestData", "Name", Target::Term},
    Link{"BattlePassChestData", "ChestImagePath", Target::Sprite},
    Link{"ChestCycleData", "ChestType", Target::Row, "ChestData.ChestType"},
    Link{"SpellModiferData", "Name", Target::Template},
};

constexpr std::array kDropSources{"Enemy", "Boss", "Pot", "Treasure", "ReturnPortal"};
constexpr std::array kDropWeights{"None", "Gold", "HealthPotion", "Rune", "Key", "Hammer"};
constexpr std::array kChestTypes{"Small", "Medium", "Large", "Legendary"};
constexpr std::array kEquipmentTypes{"Weapon", "Shield", "Talisman", "Helmet", "Armor", "Pet", "Hero"};
constexpr std::array kPositions{"MainHand", "OffHand", "TwoHand", "Talisman", "Pet",
                                "Armor",    "Helm",    "Helmet",  "Boots"};
constexpr std::array kChestTables{"ChestData", "ShopChestData", "BattlePassChestData"};
constexpr std::array kFormulas{"DamageBase", "DamageMultiplier", "ElementMultiplier", "SkillMutliplier"};
constexpr int kNoGroup = -1;
// Compared for equality, so 98 or 100 counts as a real limit that can run out.
constexpr int kUnlimitedHits = 99;
constexpr std::array kModifierEvents{"OnSpawn", "OnHit", "OnCriticalHit", "OnKill"};
constexpr int kHeroLevels = 30; ///< The hero's levels that experience reaches.

/// A row that the game asks for by its id, whatever the content names.
struct NeededRow {
    std::string_view table;
    std::string_view column;
    // Text, because HasRow compares text: "5" does not match a cell written "05".
    std::string_view value;
    // Ends the sentence of the finding, after a comma, so it is written as a phrase without a full
    // stop.
    std::string_view why;
};
// CheckNeededRows looks these up. Nothing in the tables points at them, so following the links
// alone would not notice that one was deleted.
constexpr std::array kNeededRows{
    NeededRow{"EquipmentData", "ID", "0", "the item a hero holds with empty hands"},
    NeededRow{"EquipmentData", "ID", "10", "the item that stands in for one whose row is gone"},
    NeededRow{"HeroAbilityData", "ID", "0", "the cards of heroes without their own"},
    NeededRow{"CharacterData", "ID", "105", "the tutorial's boss"},
    NeededRow{"AbilityData", "ID", "5", "an ability that the tutorial's rune gives"},
    NeededRow{"AbilityData", "ID", "102", "an ability that the tutorial's rune gives"},
    NeededRow{"RaritySetting", "ID", "3", "the rarity of the tutorial's rune"},
    NeededRow{"BulletData", "Name", "Default", "the row of thorn damage"},
};

// Works for the constant arrays of literals and for vectors of strings alike, since either kind of
// element compares with a string_view by its characters. Letter case counts.
template <class List>
bool Holds(const List& list, std::string_view value)
{
    return std::ranges::find(list, value) != std::end(list);
}

// An empty result is what the checks take to mean "not a whole number".
std::optional<int> ReadInt(std::string_view text)
{
    return engine::ParseInt(text);
}

// An empty cell gives no entries at all, so callers can use the size as the number of things
// listed. Single entries may still be empty, and callers that care test for that themselves.
std::vector<std::string> Entries(const std::string& cell)
{
    return cell.empty() ? std::vector<std::string>{} : engine::Split(cell, ';');
}

/// The tables as written, so that one broken cell does not hide the rest.
class Tables {
public:
    // Each file has its own try block, so a broken one costs only its own rows. Such a table then
    // looks empty: loops over it do nothing, while uses that name one of its rows are still
    // reported by CheckRowUses. A file that gives no text is read as "[]", an empty table and not
    // a fault. The findings are kept by reference and must outlive this object.
    explicit Tables(Findings& findings) : m_findings(findings)
    {
        for (const std::string& path : Content::List(kFolder, ".json")) {
            const std::string name = path.substr(kFolder.size() + 1);
            try {
                m_rows[name] = Json::Parse(Content::ReadFile(path, ".json").value_or("[]")).Items();
            } catch (const std::exception& error) {
                Fail(FaultKind::BrokenFile, path + ".json", error.what());
            }
        }
    }

    // An unknown or broken table gives a shared empty list, so callers loop without asking first.
    // The reference stays good as long as the Tables object, because nothing changes the map after
    // the constructor; CheckEquipment relies on this when it keeps pointers to rows.
    const Json::Array& Rows(std::string_view table) const
    {
        static const Json::Array none;
        const auto rows = m_rows.find(table);
        return rows == m_rows.end() ? none : rows->second;
    }

    /// Whether some row of `table` holds `value` in `column`, compared as text.
    bool HasRow(std::string_view table, std::string_view column, std::string_view value) const
    {
        return std::ranges::any_of(Rows(table), [&](const Json& row) { return row[column].Text() == value; });
    }

    // Names a row by its ID even where other tables refer to it by another column, as they do with
    // BulletData.Name.
    static std::string Where(std::string_view table, const Json& row)
    {
        return fmt::format("{}/{}.json, the row with ID {}", kFolder, table, row["ID"].Text());
    }

    // Const although it records something: the member is a reference, so checks can take the
    // tables as const and still report.
    void Fail(FaultKind kind, std::string where, std::string what) const
    {
        m_findings.Add(kind, std::move(where), std::move(what));
    }

    // For a rule that one row breaks by itself. Rows that are absent and names that lead nowhere
    // go through Fail with their own kind.
    void Break(std::string_view table, const Json& row, std::string what) const
    {
        Fail(FaultKind::BrokenRule, Where(table, row), std::move(what));
    }

private:
    Findings& m_findings;
    // Keyed by file name without folder or extension. std::less<> lets find take a string_view
    // without building a string first.
    std::map<std::string, Json::Array, std::less<>> m_rows;
};

// Templates are checked on the spot, since Content can answer at once. Rows, sprites and terms are
// only collected in uses, each with the place that names it, and are judged later.
void FollowLinks(const Tables& tables, Uses& uses)
{
    for (const Link& link : kLinks) {
        for (const Json& row : tables.Rows(link.table)) {
            const std::string cell = row[link.column].Text();
            // The marker may stand anywhere in the cell: with "_None", a cell "Axe_None" is
            // skipped whole. An empty cell names nothing and is no fault here, whatever the
            // column.
            if (cell.empty() || (!link.unless.empty() && cell.find(link.unless) != std::string::npos)) {
                continue;
            }
            const std::string where = fmt::format("{}, column {}", Tables::Where(link.table, row), link.column);
            // The cell "3;7" becomes two uses, "3" and "7", in a list column, but a single use
            // named "3;7" in any other.
            for (const std::string& entry : link.isList ? Entries(cell) : std::vector{cell}) {
                if (entry.empty()) {
                    continue;
                }
                switch (link.target) {
                case Target::Row: {
                    // "BulletData.Name" has its dot at 10, so characters 0 to 9 give the table and
                    // those from 11 on give the column. A Row link therefore needs a dot in its
                    // target.
                    const std::size_t dot = link.to.find('.');
                    uses.rows.push_back(
                        {std::string(link.to.substr(0, dot)), std::string(link.to.substr(dot + 1)), {entry, where}});
                    break;
                }
                case Target::Sprite:
                    uses.sprites.push_back({entry, where});
                    break;
                case Target::Template:
                    if (!Content::Has(entry)) {
                        tables.Fail(FaultKind::DanglingReference, where,
                                    fmt::format("there is no content file {}.yaml", entry));
                    }
                    break;
                case Target::Term:
                    // The prefix is empty for terms whose cell already holds the full key, so the
                    // entry then goes in unchanged.
                    uses.terms.push_back({std::string(link.to) + entry, where});
                    break;
                }
            }
        }
    }
}

/// The game opens what a table's cell names by its path, alone or among the entries of a list.
void NoteOpened(const Tables& tables, Uses& uses)
{
    // Goes through the columns of all tables, not just those in kLinks, so a path in a column
    // without a link is noted too.
    for (const std::string& path : Content::List(kFolder, ".json")) {
        for (const Json& row : tables.Rows(path.substr(kFolder.size() + 1))) {
            for (const auto& [column, cell] : row.Members()) {
                // Cells that are not text, such as numbers, give no entries.
                for (const std::string& entry : cell.IsText() ? Entries(cell.Text()) : std::vector<std::string>{}) {
                    // Most text is not a path. Only an entry that names existing content is noted,
                    // and a path that leads nowhere is not reported here.
                    if (!entry.empty() && Content::Has(entry)) {
                        uses.opened.insert(entry);
                    }
                }
            }
        }
    }
}

// Looks up what FollowLinks gathered along with any rows the caller had put in before. Each use
// gets its own finding, so a missing row named from three places is reported three times, once
// with each place.
void CheckRowUses(const Tables& tables, const std::vector<RowUse>& rows)
{
    for (const RowUse& row : rows) {
        if (!tables.HasRow(row.table, row.column, row.use.name)) {
            tables.Fail(
                FaultKind::MissingTableRow, row.use.where,
                fmt::format("{}/{}.json has no row whose {} is {}", kFolder, row.table, row.column, row.use.name));
        }
    }
}

/// Heroes are templates; an enemy is found in its sets by the name of its file, in any letter case. Those that stand
/// on a floor or in a chest show their names.
void CheckCharacters(const Tables& tables, Uses& uses)
{
    std::set<std::string> fileNames;
    for (const std::string& path : Content::List("")) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
        // "Enemies/Slime" becomes "slime".
        fileNames.insert(engine::ToLowerAscii(path.substr(path.rfind('/') + 1)));
    }
    for (const Json& row : tables.Rows("CharacterData")) {
        const std::string prefab = row["PrefabPath"].Text();
        // Such a row has no template to find, and its Name is not required as a term either.
        if (prefab.empty() || prefab == "Default") {
            continue;
        }
        const std::string where = Tables::Where("CharacterData", row);
        uses.terms.push_back({row["Name"].Text(), where + ", column Name"});
        // Camp 0, which is also how a missing Camp reads, means a hero: PrefabPath must be a full
        // content path. Any other camp needs only a file of that name in some folder, so "SLIME"
        // is satisfied by "Enemies/Slime".
        if (row["Camp"].Or(0) == 0 && !Content::Has(prefab)) {
            tables.Fail(FaultKind::DanglingReference, where + ", column PrefabPath",
                        fmt::format("there is no hero template {}.yaml", prefab));
        } else if (row["Camp"].Or(0) != 0 && !fileNames.contains(engine::ToLowerAscii(prefab))) {
            tables.Fail(FaultKind::DanglingReference, where + ", column PrefabPath",
                        fmt::format("no content file is named {}", prefab));
        }
    }
}

/// Ids that count positions: 1, 2, 3 and so on.
void CheckCounted(const Tables& tables, std::string_view table)
{
    // Compares each row with its place in the file, so the order of rows matters as well as their
    // ids. The count goes on after a mismatch: ids 1, 2, 4, 5 report 4 (should be 3) and 5 (should
    // be 4), so one missing row marks all that follow it.
    int expected = 1;
    for (const Json& row : tables.Rows(table)) {
        if (row["ID"].Or(0) != expected) {
            tables.Break(table, row, fmt::format("ids count from 1 without gaps; this one should be {}", expected));
        }
        ++expected;
    }
}

/// A shape's cells, or none when the shape is broken.
std::optional<std::vector<std::pair<int, int>>> CellsOf(const Tables& tables, const Json& shape)
{
    std::vector<std::pair<int, int>> cells;
    // Set by the first empty slot. With Slot0 "0;0", Slot1 empty and Slot2 "1;0", the fault is
    // reported at Slot2, because the filled slots must come first and without a gap.
    bool ended = false;
    for (int slot = 0; slot < kShapeSlots; ++slot) {
        const std::string cell = shape[fmt::format("Slot{}", slot)].Text();
        if (cell.empty()) {
            ended = true;
            continue;
        }
        const std::vector<std::string> halves = engine::Split(cell, ';');
        // The size is tested before either half is read, so a cell such as "1" or "1;2;3" leaves
        // both numbers unset and is refused below.
        const auto x = halves.size() == 2 ? ReadInt(halves[0]) : std::nullopt;
        const auto y = halves.size() == 2 ? ReadInt(halves[1]) : std::nullopt;
        // The order of the tests matters: x and y are dereferenced for the duplicate search only
        // once both are known to hold a number.
        if (ended || !x || !y || std::ranges::find(cells, std::pair(*x, *y)) != cells.end()) {
            tables.Break("RuneShapeData", shape,
                         fmt::format("Slot{} must be a new cell \"x;y\" right after the filled slots", slot));
            // The first bad slot ends the reading, and the cells found so far are dropped, so
            // callers cannot mistake part of a shape for a smaller one.
            return std::nullopt;
        }
        cells.emplace_back(*x, *y);
    }
    if (cells.empty()) {
        tables.Break("RuneShapeData", shape, "Slot0 must be filled");
        return std::nullopt;
    }
    return cells;
}

// Counts the cells of the first shape with this id. Both an unknown id and a broken shape give 0,
// a length that no good shape has.
int ShapeLength(const Tables& tables, std::string_view id)
{
    for (const Json& shape : tables.Rows("RuneShapeData")) {
        if (shape["ID"].Text() == id) {
            return static_cast<int>(CellsOf(tables, shape).value_or(std::vector<std::pair<int, int>>{}).size());
        }
    }
    return 0;
}

/// Every rune that the rarities can make finds its costs, its name, and a place for each ability.
void CheckRunes(const Tables& tables)
{
    for (const Json& shape : tables.Rows("RuneShapeData")) {
        // Called only for its findings, so that shapes which no rarity or legend rune uses are
        // checked too.
        CellsOf(tables, shape);
    }
    // The different sizes of rune that a rarity can make. A set, so that ten shapes of 4 cells
    // lead to one check of size 4 and not ten. For the legend rarity the row's own RuneShapePool
    // is ignored.
    const auto sizesOf = [&tables](const Json& rarity) {
        std::set<int> sizes;
        if (rarity["ID"].Or(0) == kLegendRarity) {
            for (const Json& legend : tables.Rows("LegendRuneData")) {
                sizes.insert(ShapeLength(tables, legend["RuneShapeID"].Text()));
            }
        } else {
            for (const std::string& shape : Entries(rarity["RuneShapePool"].Text())) {
                sizes.insert(ShapeLength(tables, shape));
            }
        }
        // Drops the mark for shapes that are unknown or broken. Those get their findings
        // elsewhere, and a rune of 0 cells needs neither a name nor a cost.
        sizes.erase(0);
        return sizes;
    };
    for (const Json& rarity : tables.Rows("RaritySetting")) {
        const std::set<int> sizes = sizesOf(rarity);
        const int names = static_cast<int>(Entries(rarity["QualityName"].Text()).size());
        for (const int size : sizes) {
            // The number of names must reach the largest size: with three names, runes of 2 and 3
            // cells pass and runes of 4 are reported.
            if (size > names) {
                tables.Break("RaritySetting", rarity,
                             fmt::format("QualityName needs a name for runes of {} cells", size));
            }
            // Costs are found by rarity and size together. Rarity 2 with shapes of 3 and 4 cells
            // needs two rows, one with Tiles 3 and one with Tiles 4.
            const bool costed = std::ranges::any_of(tables.Rows("RuneUpgradeData"), [&](const Json& row) {
                return row["Rarity"].Or(0) == rarity["ID"].Or(0) && row["Tiles"].Or(0) == size;
            });
            if (!costed) {
                tables.Fail(FaultKind::MissingTableRow, Tables::Where("RaritySetting", rarity),
                            fmt::format("{}/RuneUpgradeData.json has no row for its runes of {} cells (Rarity {}, "
                                        "Tiles {})",
                                        kFolder, size, rarity["ID"].Text(), size));
            }
        }
    }
    for (const Json& row : tables.Rows("RuneUpgradeData")) {
        for (const std::string_view column : {"Upgrade", "Salvage"}) {
            const std::vector<std::string> entries = Entries(row[column].Text());
            // More than five entries are accepted, but all of them must be whole numbers:
            // "10;20;30;40" is too short, and "10;20;30;40;50;x" fails on its last entry.
            if (static_cast<int>(entries.size()) < kRuneLevels ||
                !std::ranges::all_of(entries, [](const auto& entry) { return ReadInt(entry).has_value(); })) {
                tables.Break("RuneUpgradeData", row,
                             fmt::format("{} needs {} whole numbers, one for each rune level", column, kRuneLevels));
            }
        }
    }
    for (const Json& legend : tables.Rows("LegendRuneData")) {
        const std::vector<std::string> abilities = Entries(legend["SubAbilities"].Text());
        const int length = ShapeLength(tables, legend["RuneShapeID"].Text());
        // Starts at the first slot beyond the shape. With 3 cells and abilities in entries 0 to 3,
        // slot 3 is reported; an empty entry there would pass. Fewer abilities than cells are no
        // fault. An unknown or broken shape has length 0, so each ability named for it is
        // reported.
        for (int slot = length; slot < static_cast<int>(abilities.size()); ++slot) {
            if (!abilities[static_cast<std::size_t>(slot)].empty()) {
                tables.Break(
                    "LegendRuneData", legend,
                    fmt::format("SubAbilities names an ability for slot {}, but its shape has {} cells", slot, length));
            }
        }
    }
}

/// Levels of one equipment rarity follow each other, each with a cost.
void CheckEquipment(const Tables& tables)
{
    // Holds pointers into the rows of tables, which stay in place for the whole check.
    std::map<int, std::vector<const Json*>> byRarity;
    for (const Json& row : tables.Rows("EquipmentLevelUpData")) {
        byRarity[row["RarityID"].Or(0)].push_back(&row);
        // A missing RequireCount reads as 0 and is reported, while a missing Price reads as 0 and
        // passes as free.
        if (row["RequireCount"].Or(0) <= 0 || row["Price"].Or(0) < 0) {
            tables.Break("EquipmentLevelUpData", row, "a level-up needs at least one copy and a price of 0 or more");
        }
    }
    for (const auto& [rarity, rows] : byRarity) {
        std::vector<int> levels;
        for (const Json* row : rows) {
            levels.push_back((*row)["Level"].Or(0));
        }
        // Sorted first, so rows may stand in any order in the file. Neighbours must then differ by
        // exactly 1: 1, 2, 2 fails on the repeat and 1, 2, 4 on the gap. Where the levels begin is
        // not checked, so 3, 4, 5 passes.
        std::ranges::sort(levels);
        if (std::adjacent_find(levels.begin(), levels.end(), [](int a, int b) { return b != a + 1; }) != levels.end()) {
            // One finding covers the whole rarity and is placed on its first row in file order;
            // only the copied levels were sorted, not the rows.
            tables.Break("EquipmentLevelUpData", *rows.front(),
                         fmt::format("the levels of rarity {} must follow each other without gaps or repeats", rarity));
        }
    }
    for (const Json& item : tables.Rows("EquipmentData")) {
        if (!Holds(kEquipmentTypes, item["EquipmentType"].Text())) {
            tables.Break("EquipmentData", item,
                         fmt::format("EquipmentType must be one of {}", fmt::join(kEquipmentTypes, ", ")));
        }
        if (!Holds(kPositions, item["Position"].Text())) {
            tables.Break("EquipmentData", item, fmt::format("Position must be one of {}", fmt::join(kPositions, ", ")));
        }
    }
}

void CheckChests(const Tables& tables)
{
    for (const std::string_view table : kChestTables) {
        for (const Json& chest : tables.Rows(table)) {
            std::vector<int> guaranteed;
            for (const std::string& entry : Entries(chest["GuaranteedCards"].Text())) {
                // Marks an entry that is not a whole number, and keeps its place so that the sizes
                // can still be compared: "10;x;2" becomes 10, -1, 2. A cell that really says -1 is
                // refused in the same way.
                guaranteed.push_back(ReadInt(entry).value_or(-1));
            }
            const std::size_t extras = Entries(chest["ExtraCardRarity"].Text()).size();
            if (extras != guaranteed.size() || std::ranges::find(guaranteed, -1) != guaranteed.end()) {
                tables.Break(table, chest, "GuaranteedCards and ExtraCardRarity hold as many whole numbers");
            }
            // Guarantees of 10, 2 and 1 add up to 13 and need TotalCards of 13 or more. A marker
            // of -1 lowers the sum by one, but its row has been reported already.
            if (std::accumulate(guaranteed.begin(), guaranteed.end(), 0) > chest["TotalCards"].Or(0)) {
                tables.Break(table, chest, "it guarantees more cards than TotalCards");
            }
            if (chest["MinGold"].Or(0) > chest["MaxGold"].Or(0)) {
                tables.Break(table, chest, "MinGold is above MaxGold");
            }
            // A ChestType that is a whole number passes as well as the four names.
            if (!Holds(kChestTypes, chest["ChestType"].Text()) && !ReadInt(chest["ChestType"].Text())) {
                tables.Break(table, chest, "ChestType must be Small, Medium, Large or Legendary");
            }
        }
    }
    CheckCounted(tables, "ChestCycleData");
}

void CheckDrops(const Tables& tables)
{
    for (const Json& row : tables.Rows("DropRateData")) {
        if (!Holds(kDropSources, row["Name"].Text())) {
            tables.Break("DropRateData", row,
                         fmt::format("Name must be a drop source: {}", fmt::join(kDropSources, ", ")));
        }
        int total = 0;
        for (const std::string_view weight : kDropWeights) {
            // A missing weight reads as 0, so a row need only give the weights it uses.
            const int value = row[weight].Or(0);
            total += value;
            if (value < 0) {
                tables.Break("DropRateData", row, fmt::format("the weight {} is below 0", weight));
            }
        }
        // "None" counts like the other weights, so a row with nothing but None 100 passes. Weights
        // of 5 and -5 give two findings: one for the negative weight and one for the sum of 0.
        if (total <= 0) {
            tables.Break("DropRateData", row, "its weights add up to nothing");
        }
    }
}

void CheckHeroes(const Tables& tables)
{
    for (const Json& row : tables.Rows("HeroAbilityData")) {
        const std::vector<std::string> unlock = Entries(row["Unlock"].Text());
        // Exactly nine here, unlike the costs of rune levels, where extra entries are allowed.
        if (static_cast<int>(unlock.size()) != kHeroCards ||
            !std::ranges::all_of(unlock, [](const auto& entry) { return ReadInt(entry).has_value(); })) {
            tables.Break("HeroAbilityData", row, fmt::format("Unlock needs {} whole numbers, one a card", kHeroCards));
        }
        // Row 0 holds the cards of heroes without their own, so it belongs to no character and is
        // let through.
        if (row["ID"].Or(0) != 0 && !tables.HasRow("CharacterData", "ID", row["ID"].Text())) {
            tables.Fail(FaultKind::MissingTableRow, Tables::Where("HeroAbilityData", row),
                        fmt::format("{}/CharacterData.json has no hero with this ID", kFolder));
        }
    }
    // Together with the size test below this ensures that levels 1 to 30 are there: the ids count
    // up from 1, and there are at least 30 of them.
    CheckCounted(tables, "ExpData");
    for (const Json& level : tables.Rows("ExpData")) {
        if (level["Require"].Or(0) <= 0) {
            tables.Break("ExpData", level, "a level must need some experience");
        }
    }
    if (const auto levels = tables.Rows("ExpData").size(); levels < kHeroLevels) {
        tables.Fail(
            FaultKind::MissingTableRow, fmt::format("{}/ExpData.json", kFolder),
            fmt::format("it has {} levels; the hero's experience needs rows 1 to at least {}", levels, kHeroLevels));
    }
}

/// Each needed row is present in a table that has rows at all.
void CheckNeededRows(const Tables& tables)
{
    for (const NeededRow& needed : kNeededRows) {
        // Skips an empty table, which is also what a broken file leaves behind. Otherwise an
        // unreadable EquipmentData would add two findings about missing rows to the one about the
        // file.
        if (!tables.Rows(needed.table).empty() && !tables.HasRow(needed.table, needed.column, needed.value)) {
            tables.Fail(FaultKind::MissingTableRow, fmt::format("{}/{}.json", kFolder, needed.table),
                        fmt::format("there is no row whose {} is {}, {}", needed.column, needed.value, needed.why));
        }
    }
}

/// A shield is empty, a whole number or a percentage of the HP; an enemy that drops loot is worth something; no
/// defence heals the one it is meant to shield.
void CheckFighters(const Tables& tables)
{
    // regex_match has to cover the whole cell, so "60" and "60%" pass while "-5", "7.5" and "60 %"
    // do not. Static, so that the pattern is built once.
    static const std::regex shield(R"(\d+%?)");
    for (const Json& row : tables.Rows("CharacterData")) {
        const std::string cell = row["Shield"].Text();
        if (!cell.empty() && !std::regex_match(cell, shield)) {
            tables.Break(
                "CharacterData", row,
                fmt::format("Shield \"{}\" must be empty, a whole number or a percentage such as \"60%\"", cell));
        }
        if (row["Defense"].Or(0) < 0) {
            tables.Break("CharacterData", row, fmt::format("Defense {} is below 0", row["Defense"].Text()));
        }
        // Only Camp 1 with a template counts as an enemy here, whereas CheckCharacters treats each
        // camp other than 0 alike. A missing Biomass reads as 0 and is reported.
        const bool isEnemy = row["Camp"].Or(0) == 1 && !row["PrefabPath"].Text().empty();
        if (isEnemy && row["Biomass"].Or(0) < 1) {
            tables.Break("CharacterData", row,
                         "an enemy needs a Biomass of at least 1: its loot, experience and soul share come from it");
        }
    }
}

/// The damage of a hit multiplies four formulas, and its spark is one of the pool's hit effects.
void CheckBullets(const Tables& tables, const Uses& uses)
{
    // The length of the list comes from the caller through uses. If the list is absent, the length
    // is 0 and each bullet row is reported, whatever its HitFXID.
    const auto listed = uses.lists.find("hitFXs");
    const int hitEffects = listed == uses.lists.end() ? 0 : static_cast<int>(listed->second);
    for (const Json& row : tables.Rows("BulletData")) {
        for (const std::string_view formula : kFormulas) {
            // Trimmed first, so a cell of nothing but spaces counts as empty too.
            if (engine::Trim(row[formula].Text()).empty()) {
                tables.Break(
                    "BulletData", row,
                    fmt::format("{} is empty, which makes every hit deal 1: write \"1\" for no change", formula));
            }
        }
        const int effect = row["HitFXID"].Or(0);
        // With 5 effects the allowed numbers are 0 to 4. A missing HitFXID reads as 0, the first
        // effect.
        if (effect < 0 || effect >= hitEffects) {
            tables.Break("BulletData", row,
                         fmt::format("HitFXID {} is not one of the {} hitFXs of the PoolingManager, counted from 0",
                                     effect, hitEffects));
        }
    }
}

/// A box hits until its count reaches the row's limit, and its count starts again only when some swing ends: a zone
/// and a pooled copy need no limit at all.
void CheckHitLimits(const Tables& tables, const std::vector<BoxUse>& boxes)
{
    // Goes by box and not by row, so a row that no box uses is not judged, and a row used by two
    // boxes can be reported for each of them.
    for (const BoxUse& box : boxes) {
        for (const Json& row : tables.Rows("BulletData")) {
            if (row["Name"].Text() != box.row) {
                continue;
            }
            // A limit of 3 is fine for an ordinary box but is reported for a zone or a pooled
            // copy; 99 passes for all of them; 0, or no value at all, is reported for any box.
            const int limit = row["MaxHitOneTime"].Or(0);
            if (limit < 1) {
                tables.Break("BulletData", row,
                             fmt::format("MaxHitOneTime {} lets the box at {} hit nobody", limit, box.where));
            } else if (limit != kUnlimitedHits && (box.isZone || box.isPooled)) {
                tables.Break("BulletData", row,
                             fmt::format("MaxHitOneTime {} runs out for the box at {}, {}: write {} for no limit",
                                         limit, box.where,
                                         box.isZone ? "a zone, which strikes whoever stays inside again and again"
                                                    : "on a pooled copy, which keeps its count from one flight to "
                                                      "the next",
                                         kUnlimitedHits));
            }
            // Only the first row of that name counts. A box whose row does not exist gets no
            // finding from this check.
            break;
        }
    }
}

/// Boxes of one group share their list of whom they hit, so a group is for boxes that share a limit: several rows,
/// or one row on several boxes or on pooled copies. Every other row stands alone with -1; 0 is a group like any other.
void CheckHitGroups(const Tables& tables, const std::vector<BoxUse>& boxes)
{
    // The boxes of all rows are added up before any row is judged, because rows of one group may
    // stand anywhere in the table.
    std::map<int, int> boxesOfGroup;
    for (const Json& row : tables.Rows("BulletData")) {
        const auto named = [&row](const BoxUse& box) { return box.row == row["Name"].Text(); };
        const auto pooled = [&named](const BoxUse& box) { return named(box) && box.isPooled; };
        // One pooled box stands for several copies at run time, so it counts as at least 2 and its
        // group is not taken for a group of one.
        const int copies = std::ranges::any_of(boxes, pooled) ? 2 : 0;
        // Rows A and B with one plain box each in group 4 add 1 + 1 = 2, a real group. Row C alone
        // in group 7 with one plain box gives 1 and is reported below; were that box pooled,
        // max(2, 1) would give 2. A row that no box names adds 0.
        boxesOfGroup[row["GroupID"].Or(0)] += std::max(copies, static_cast<int>(std::ranges::count_if(boxes, named)));
    }
    for (const Json& row : tables.Rows("BulletData")) {
        const int group = row["GroupID"].Or(0);
        // Has is needed because Or(0) gives the same 0 for a missing GroupID as for one that says
        // 0. Only the missing one is refused for that.
        if (!row.Has("GroupID")) {
            tables.Break("BulletData", row,
                         fmt::format("it gives no GroupID, which reads as group 0, shared with every row that gives "
                                     "none: write {} for no group",
                                     kNoGroup));
            continue;
        }
        if (group == kNoGroup) {
            continue;
        }
        if (const int count = row["MaxEffectCharacterCount"].Or(0); count < 1) {
            tables.Break("BulletData", row,
                         fmt::format("GroupID {} with MaxEffectCharacterCount {} lets its group strike once and then "
                                     "nobody until the swing ends",
                                     group, count));
        }
        // Only a count of exactly 1 is a fault. A count of 0 means that no known box uses the
        // group, which is left alone.
        if (boxesOfGroup[group] == 1) {
            tables.Break("BulletData", row,
                         fmt::format("GroupID {} is a group of one hit box, which shares its limit with nobody: "
                                     "write {} for no group",
                                     group, kNoGroup));
        }
    }
}

/// The rows that the hit boxes of a template name.
std::set<std::string> SourcesIn(const engine::Value& value)
{
    // Walks the whole tree, through keyed entries and list items, so a box is found at any depth
    // of the template. A sourceName that is not a plain value is not taken as a name but is still
    // searched. The set keeps a row once even if several boxes name it.
    std::set<std::string> sources;
    for (const engine::Value::Entry& entry : value.entries) {
        if (entry.key == "sourceName" && entry.value.kind == engine::Value::Kind::Scalar) {
            sources.insert(entry.value.text);
        }
        sources.merge(SourcesIn(entry.value));
    }
    for (const engine::Value& item : value.items) {
        sources.merge(SourcesIn(item));
    }
    return sources;
}

/// A modifier that spawns with a box whose row carries one of its own tags spawns itself again without end.
void CheckSpawningModifier(const Tables& tables, const Json& modifier)
{
    // Follows the loop in three steps: the modifier's template names the rows of its boxes, those
    // rows carry tags, and a tag that the modifier also has closes the circle. With Tags
    // "Fire;Bolt" and a box whose row has BulletTag "Bolt", the modifier is reported.
    const std::vector<std::string> tags = Entries(modifier["Tags"].Text());
    std::set<std::string> sources;
    try {
        sources = SourcesIn(engine::Compose(modifier["Name"].Text()));
    } catch (const std::exception&) {
        return; // A missing template is a dangling reference, found with the links.
    }
    for (const Json& bullet : tables.Rows("BulletData")) {
        if (!sources.contains(bullet["Name"].Text())) {
            continue;
        }
        for (const std::string& tag : Entries(bullet["BulletTag"].Text())) {
            // Empty tags are left out, since an empty entry on both sides would otherwise look
            // like a shared tag.
            if (!tag.empty() && Holds(tags, tag)) {
                tables.Break("SpellModiferData", modifier,
                             fmt::format("it spawns on {}, whose own row {} carries its tag {}, so that each spawn "
                                         "spawns it again without end",
                                         modifier["Name"].Text(), bullet["Name"].Text(), tag));
            }
        }
    }
}

/// Each spell modifier listens for an event that a hit raises, and no template name is found in an earlier item's.
void CheckModifiersAndItems(const Tables& tables)
{
    for (const Json& row : tables.Rows("SpellModiferData")) {
        if (!Holds(kModifierEvents, row["Event"].Text())) {
            tables.Break("SpellModiferData", row,
                         fmt::format("Event must be one of {}", fmt::join(kModifierEvents, ", ")));
        }
        // Only a modifier that reacts to spawning is followed into its template; the other events
        // are not examined for loops.
        if (row["Event"].Text() == "OnSpawn") {
            CheckSpawningModifier(tables, row);
        }
    }
    const Json::Array& items = tables.Rows("EquipmentData");
    // Compares each item with those before it, because the order decides which row is found. With
    // "Items/AxeBig" first and "Items/Axe" later, "Axe" is found in the earlier path and the later
    // row is reported; the other way round both pass. Two items with the same template are
    // reported as well.
    for (auto later = items.begin(); later != items.end(); ++later) {
        const std::string prefab = (*later)["PrefabName"].Text();
        const std::string name = prefab.substr(prefab.rfind('/') + 1);
        // An empty name is found in any text, so without the test for it an item without a
        // template would clash with each row before it.
        for (auto earlier = items.begin(); earlier != later && !name.empty(); ++earlier) {
            // Searches the whole earlier path, so a folder that contains the name counts as a
            // match too.
            if ((*earlier)["PrefabName"].Text().find(name) != std::string::npos) {
                tables.Break("EquipmentData", *later,
                             fmt::format("its template {} is found in the PrefabName of the earlier row {}, so that "
                                         "row would stand for it",
                                         name, (*earlier)["ID"].Text()));
            }
        }
    }
}

} // namespace

void CheckTables(Findings& findings, Uses& uses)
{
    try {
        // Runs the game's own loader as well, to catch what it refuses. Its failure is recorded
        // and the checks go on, since Tables reads the files by itself.
        ProjectVQ::Data::LoadStaticTables();
    } catch (const std::exception& error) {
        findings.Add(FaultKind::BrokenFile, std::string(kFolder), error.what());
    }
    const Tables tables(findings);
    FollowLinks(tables, uses);
    NoteOpened(tables, uses);
    CheckCharacters(tables, uses);
    CheckRunes(tables);
    CheckEquipment(tables);
    CheckChests(tables);
    CheckDrops(tables);
    CheckHeroes(tables);
    CheckNeededRows(tables);
    CheckFighters(tables);
    CheckBullets(tables, uses);
    CheckHitLimits(tables, uses.boxes);
    CheckHitGroups(tables, uses.boxes);
    CheckModifiersAndItems(tables);
    // Comes last, when FollowLinks has added its rows to those that were in uses on entry.
    CheckRowUses(tables, uses.rows);
}

} // namespace tests::check
