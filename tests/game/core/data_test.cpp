/*
 * Feeds small JSON tables and hand-built records to the game's data layer and checks rows, list
 * cells, rolled ability values, rune shapes, address checks and time texts. The table tests share
 * a fixture that registers JSON under one file name and loads it into the game data manager, so a
 * later load in the same test replaces the earlier one. The rune and utility tests build their own
 * input and use no fixture.
 */
#include "engine/device/device.h"
#include "game/core/data/item_records.h"
#include "game/core/data/rune_data.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework.h"
#include "game/core/tools/utility.h"
#include "tests/support/world_test.h"

namespace ProjectVQ::Data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public tests::WorldTest {
protected:
    // m_folder is already constructed when this body runs, although it is declared further down,
    // so its path is valid here.
    Tables() { engine::Device::CurrentFacts().dataFolder = m_folder.Path(); }

    template <class Row>
    static void Load(std::string json)
    {
        engine::Content::AddFile("table.json", std::move(json));
        GameManager::Instance().GameDataManager.LoadGameData<Row>("table", true);
    }

    tests::TempFolder m_folder;
};

TEST_F(Tables, TheFirstRowOfAnIdCountsAndOutlivesAReload)
{
    EXPECT_FALSE(FindRow<ExpData>(1));
    EXPECT_TRUE(TookError("ExpData can't be found, use LoadGameData first"));
    // Both rows carry ID 1. The first one wins, so the lookup gives 10 and the 20 is ignored.
    Load<ExpData>(R"([{"ID": 1, "Require": 10}, {"ID": 1, "Require": 20}])");
    const ExpData& row = GetRow<ExpData>(1);
    Load<ExpData>("[]");
    EXPECT_FALSE(FindRow<ExpData>(1));
    // The reference was taken before the table was emptied. A lookup now finds nothing, yet a row
    // already handed out must stay readable with its old value.
    EXPECT_EQ(row.Require, 10);
}

TEST_F(Tables, AMalformedTableNamesRowAndColumn)
{
    // Rows are counted from 1 in the messages, so the bad MinGold in the second object is reported
    // as row 2. An unknown column is an error as well, which catches misspelt names.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ID": 1})", "table: a table is an array"},
        {R"([{"ID": 1},)", "table: "},
        {R"([{"ID": 1}, {"MinGold": "lots"}])", "table, row 2: MinGold"},
        {R"([{"ChestType": "Huge"}])", "table, row 1: ChestType"},
        {R"([{"GuaranteedCards": "1;;2"}])", "table, row 1: GuaranteedCards"},
        {R"([{"MinGlod": 1}])", "table, row 1: MinGlod: there is no such column"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([json] { Load<ChestData>(json); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

TEST_F(Tables, ATableThatIsNotShippedComesFromTheDataFolder)
{
    auto& store = GameManager::Instance().GameDataManager;
    EXPECT_THROW(store.LoadGameData<ExpData>("ExpData"), engine::Error);
    EXPECT_TRUE(TookError("Can't find json file at ExpData or"));
    // The inner braces hold the ID, so these are row 1 with 10 and row 2 with 30. The same table
    // name that failed above is found once it has been saved.
    store.SaveData(std::vector<ExpData>{{{1}, 10}, {{2}, 30}});
    EXPECT_EQ(store.LoadGameData<ExpData>("ExpData", 2, false)->Require, 30);
}

TEST_F(Tables, ListsInCellsKeepTheirConventions)
{
    // Empty and non-numeric pieces are dropped here, whereas the similar list "1;;2" in
    // GuaranteedCards is refused as malformed.
    EXPECT_THAT(LenientIntegers("3;;x;5"), ElementsAre(3, 5));
    Load<RaritySetting>(R"([{"QualityName": ";b"}])");
    // The empty piece before the separator keeps its place. Dropping it would move "b" to index 0.
    EXPECT_EQ(GetRow<RaritySetting>(0).GetQualityName(1), "b");
    Load<SpellModiferData>(R"([{"Tags": "Fire;"}])");
    EXPECT_TRUE(GetRow<SpellModiferData>(0).ContainsTag(std::vector<std::string>{"Ice", "Fire"}));
    // The trailing separator in "Fire;" must not leave an empty tag that an empty query would
    // match.
    EXPECT_FALSE(GetRow<SpellModiferData>(0).ContainsTag(""));
}

TEST_F(Tables, ACellIsWorthItsRollLevelAndChain)
{
    Load<AbilityData>(R"([{"ID": 1, "MinValueString": "5", "MaxValueString": "10", "AddPerLevel": 2},
                          {"ID": 2, "MinValueString": "2.5", "MaxValueString": "4"}])");
    // Half way from 5 to 10 is 7.5, which becomes 8. At level 3 two steps of 2 are added and the
    // sum is doubled: (8 + 4) * 2 = 24. Rounding comes before the multiplication, otherwise the
    // result would be 23. Half way from 2.5 to 4 is 3.25, which becomes 3.
    const std::pair<AbilityInstance, int> cases[] = {
        {{.AbilitySourceID = 1, .InstancePersent = 0.5F}, 8},
        {{.AbilitySourceID = 1, .InstancePersent = 1}, 10},
        {{.AbilitySourceID = 1, .InstancePersent = 0.5F, .Mutiply = 2, .Level = 3}, 24},
        {{.AbilitySourceID = 2, .InstancePersent = 0.5F}, 3},
    };
    for (const auto& [cell, total] : cases) {
        EXPECT_EQ(cell.GetTotal(), total);
    }
}

TEST(RuneData, MeasuresItsCellsAndCopiesThemDeeply)
{
    RuneData rune;
    for (const CoordinateData offset : {CoordinateData{0, 0}, {-1, 0}, {1, 0}, {0, -1}}) {
        rune.AbilityInstance.push_back(std::make_shared<AbilityInstance>(AbilityInstance{.CoordinateData = offset}));
    }
    // x runs from -1 to 1 and y from -1 to 0, hence width 3 and height 2. The left length is a
    // positive distance, while the up length keeps its minus sign.
    EXPECT_THAT((std::array{rune.GetLeftLength(), rune.GetUpLength(), rune.GetWidth(), rune.GetHeight()}),
                ElementsAre(1, -1, 3, 2));
    // With its centre at (2, 2), the rune covers (2, 1) through its offset (0, -1).
    EXPECT_TRUE(rune.IsUsing({2, 2}, {2, 1}));
    EXPECT_TRUE(rune.MatchShape(std::array{CoordinateData{1, 0}}));
    EXPECT_FALSE(rune.MatchShape(std::array{CoordinateData{0, 1}}));

    const auto copy = rune.GetCopy();
    // The cells are shared pointers, so a shallow copy would raise the level of the original too.
    copy->AbilityInstance[0]->Level = 4;
    EXPECT_EQ(rune.AbilityInstance[0]->Level, 1);
    EXPECT_FALSE(copy->InPageCoordinate);
}

TEST(Utility, ChecksAddressesAndKeys)
{
    for (const char* address : {"a.b-c@my-host.com", "жук@почта.рф", "a@b.cdefg.hijklm"}) {
        EXPECT_TRUE(Utility::MailAddressValidation(address)) << address;
    }
    for (const char* address : {"a@host", "a@b.cdefghijklm", "a b@c.de", "a@b.c\n", "\xff@b.c"}) {
        EXPECT_FALSE(Utility::MailAddressValidation(address)) << address;
    }
    EXPECT_TRUE(Utility::ValidateDatabasePathWord("a$b"));
    EXPECT_FALSE(Utility::ValidateDatabasePathWord("ab1"));
    // The result is what remains after letters, digits and underscores are taken out, not a yes or
    // no.
    EXPECT_EQ(Utility::WeirdSymbolValidation("Жa_1 ★!"), " ★!");
    EXPECT_EQ(Utility::WierdLanguageCharacterFilter("aజߊЖ"), "aЖ");
}

TEST(Utility, WritesSpansAndTimestamps)
{
    EXPECT_EQ(Utility::FormatTimeSpan(59.5, TimeSpanFormat::LargestUnit), "59s");
    // The plain version drops the fraction, this one rounds it up: 3599.5 becomes 3600 seconds, a
    // full hour.
    EXPECT_EQ(Utility::FormatTimeSpanCeil(3599.5, TimeSpanFormat::LargestUnit), "1h");
    EXPECT_EQ(Utility::FormatTimeSpan(90000, TimeSpanFormat::ThreeLargestUnit), "1d1h0m");
    // The stopwatch form has no days, so its hours run past 24.
    EXPECT_EQ(Utility::FormatTimeSpan(90061, TimeSpanFormat::StopWatch), "25:01:01");
    for (const char* json : {"{}", R"({"a": 1})"}) {
        EXPECT_EQ(engine::Json::Parse(Utility::JsonInsertServerTimestamp("at", json))["at"][".sv"].Text(), "timestamp");
    }
}

} // namespace
} // namespace ProjectVQ::Data
