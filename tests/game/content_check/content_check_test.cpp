/*
 * Tests the content checker from both sides: the shipped content must give no faults, and folders
 * broken on purpose must give the ones written down for them. The parameterised test mounts one
 * such folder over the shipped content for each row of its table and searches the resulting faults
 * for a match. Outside that table, one test feeds CheckKinds made-up data and needs no content,
 * and another writes a source file of its own and compares the faults with their lines. The
 * expected strings are pieces of the checker's output, so changing a message or moving a line in a
 * fixture means changing them here too.
 */
#include "tests/game/content_check/checks.h"
#include "tests/support/world_test.h"

#include <fstream>

namespace tests {
namespace {

using engine::Content;
namespace fs = std::filesystem;

fs::path ProjectFolder()
{
    // The shipped content lies directly inside the project folder, which is how the sources and
    // the fixtures are found from it.
    return Content::ShippedFolder().parent_path();
}

// Puts each fault on a line of its own, for the message of a failed test.
std::string Listing(const std::vector<Fault>& faults)
{
    std::string text;
    for (const Fault& fault : faults) {
        text += ToText(fault) + "\n";
    }
    return text;
}

class ContentCheck : public WorldTest {};

// Reads the real sources as well, so a term, sound or sprite that code names and the content lacks
// fails this test just as a broken content file does. The message lists all the faults, so one run
// is enough to see them.
TEST_F(ContentCheck, TheShippedContentAndTheCodeThatNamesItHaveNoFaults)
{
    MountShippedContent();
    const std::vector<Fault> faults = CheckContent(ProjectFolder() / "src");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in the content:\n" << Listing(faults);
}

// One row of the table below: a folder and one fault that it must bring out. A folder may have
// several rows, and is then mounted and checked anew for each.
struct BrokenOnPurpose {
    std::string fixture; ///< A folder of tests/content/faults, mounted over the shipped content.
    FaultKind kind;
    // A piece of the place, found anywhere in it, so a leading folder such as StaticData may be
    // left out.
    std::string where;
    // A piece of the message, searched for in the same way.
    std::string what;
    std::string endsWith = {}; ///< Where the fault lies ends so, when `where` leaves a part out.
    bool readsSources = false; ///< The fault shows only once the code is known, such as which components bind clicks.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenOnPurpose. Without it, the parameter would be printed as raw bytes.
void PrintTo(const BrokenOnPurpose& broken, std::ostream* out)
{
    *out << broken.fixture;
}

// Takes its parameter through WithParamInterface, because the fixture already gets its
// testing::Test base by way of ContentCheck.
class ContentCheckFaults : public ContentCheck, public testing::WithParamInterface<BrokenOnPurpose> {};

// One matching fault is enough, and others beside it are no failure: without the sources, for
// instance, buttons whose clicks are bound in code are not known to be bound.
TEST_P(ContentCheckFaults, FindsTheFaultWhereItLies)
{
    const BrokenOnPurpose& broken = GetParam();
    MountShippedContent();
    // Comes second, to lay the fixture over the shipped content, which stays mounted and supplies
    // the rest.
    Content::Mount(ProjectFolder() / "tests" / "content" / "faults" / broken.fixture);
    // An empty path makes ReadSources return at once, so names from the code add no faults. The
    // rows that set readsSources need the bound fields that only the sources give.
    const std::vector<Fault> faults = CheckContent(broken.readsSources ? ProjectFolder() / "src" : fs::path());
    const bool found = std::ranges::any_of(faults, [&broken](const Fault& fault) {
        // All four conditions must hold for the same fault. A row without endsWith passes that one
        // at any place. For potion_click, the place must contain "scenes/Main.yaml, node Main/"
        // and end with "/PotionButton", which leaves the nodes between them open.
        return fault.kind == broken.kind && fault.where.find(broken.where) != std::string::npos &&
               fault.where.ends_with(broken.endsWith) && fault.what.find(broken.what) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << NameOf(broken.kind) << " at " << broken.where << ": " << broken.what
                       << "\nfound:\n"
                       << Listing(faults);
}

// Line numbers and row ids here refer to the mounted files. The row for twice also depends on
// order: heroes.yaml must be listed before twice.yaml, since the first file read keeps the term
// and the later one gets the fault. Its message stops after "heroes.yaml:", so that lines may move
// in that file.
INSTANTIATE_TEST_SUITE_P(
    OneOfEachKind, ContentCheckFaults,
    testing::Values(
        BrokenOnPurpose{"dangling", FaultKind::DanglingReference, "ui/broken_panel.yaml:3",
                        "there is no content file ui/kit/no_such_badge"},
        BrokenOnPurpose{"scene", FaultKind::DanglingReference, "levels/nowhere.yaml:2",
                        "there is no content file scenes/Nowhere.yaml"},
        BrokenOnPurpose{"music", FaultKind::DanglingReference, "levels/crypt_1.yaml:2",
                        "musics has no entry 99: it has 7, counted from 0"},
        BrokenOnPurpose{"unbound", FaultKind::UnboundButton, "ui/dead_button.yaml, node dead_button/Ok",
                        "a click does nothing"},
        BrokenOnPurpose{"handler", FaultKind::UnboundButton, "ui/wrong_handler.yaml:2",
                        "unknown action \"OpenNoSuchView\""},
        BrokenOnPurpose{"english_only", FaultKind::MissingTerm, "text/en/faults.yaml:1",
                        "the term 'Fault_OnlyEnglish' has no Portuguese text"},
        BrokenOnPurpose{"twice", FaultKind::BrokenFile, "text/pt/twice.yaml:1",
                        "the term 'Common_Level' already has a text in Portuguese, at text/pt/heroes.yaml:"},
        BrokenOnPurpose{"unknown_term", FaultKind::MissingTerm, "ui/untranslated.yaml:2",
                        "the term 'Fault_NoSuchTerm' has no text in any language"},
        BrokenOnPurpose{"sprite", FaultKind::MissingSprite, "ui/no_icon.yaml:2",
                        "there is no sprites/icons/no_such_icon"},
        BrokenOnPurpose{"sound", FaultKind::MissingSound, "ui/silent_button.yaml:2",
                        "there is no sound 'event:/UI/NoSuchSound'"},
        BrokenOnPurpose{"silent", FaultKind::MissingSound, "ui/mute_button.yaml, node mute_button",
                        "a click makes no sound"},
        BrokenOnPurpose{"rows", FaultKind::MissingTableRow,
                        "LegendRuneData.json, the row with ID 1, column SubAbilities",
                        "StaticData/AbilityData.json has no row whose ID is 999"},
        BrokenOnPurpose{"lifetime", FaultKind::MissingTableRow, "items/effects/short_spark.yaml:3",
                        "StaticData/BulletData.json has no row whose Name is NoSuchLifetime"},
        BrokenOnPurpose{"character", FaultKind::MissingTableRow, "ui/stranger.yaml:1",
                        "StaticData/CharacterData.json has no row whose ID is 9999"},
        BrokenOnPurpose{"shapes", FaultKind::BrokenRule, "LegendRuneData.json, the row with ID 1",
                        "names an ability for slot 2, but its shape has 2 cells"},
        BrokenOnPurpose{"upgrades", FaultKind::MissingTableRow, "RaritySetting.json, the row with ID 1",
                        "RuneUpgradeData.json has no row for its runes of 2 cells (Rarity 1, Tiles 2)"},
        BrokenOnPurpose{"chest_name", FaultKind::MissingTerm, "ShopChestData.json, the row with ID 0, column Name",
                        "the term 'Chest_Nameless' has no text in any language"},
        BrokenOnPurpose{"cycle", FaultKind::BrokenRule, "ChestCycleData.json, the row with ID 3",
                        "ids count from 1 without gaps; this one should be 2"},
        BrokenOnPurpose{"potion_click", FaultKind::UnboundButton, "scenes/Main.yaml, node Main/",
                        "a click does nothing", "/PotionButton", true},
        BrokenOnPurpose{"name_confirm", FaultKind::UnboundButton, "scenes/Main.yaml, node Main/",
                        "a click does nothing", "/NameChangeView/Window/ConfirmName", true},
        BrokenOnPurpose{"levels", FaultKind::MissingTableRow, "StaticData/ExpData.json",
                        "it has 20 levels; the hero's experience needs rows 1 to at least 30"},
        BrokenOnPurpose{"items", FaultKind::MissingTableRow, "StaticData/EquipmentData.json",
                        "there is no row whose ID is 10, the item that stands in for one whose row is gone"},
        BrokenOnPurpose{"items", FaultKind::BrokenRule, "EquipmentData.json, the row with ID 5",
                        "its template sword is found in the PrefabName of the earlier row 0"},
        BrokenOnPurpose{"fighters", FaultKind::BrokenRule, "CharacterData.json, the row with ID 1",
                        "Defense -3 is below 0"},
        BrokenOnPurpose{"fighters", FaultKind::BrokenRule, "CharacterData.json, the row with ID 101",
                        "an enemy needs a Biomass of at least 1"},
        BrokenOnPurpose{"fighters", FaultKind::BrokenRule, "CharacterData.json, the row with ID 105",
                        "Shield \"half\" must be empty, a whole number or a percentage"},
        BrokenOnPurpose{"bullets", FaultKind::BrokenRule, "BulletData.json, the row with ID 20",
                        "ElementMultiplier is empty, which makes every hit deal 1"},
        BrokenOnPurpose{"bullets", FaultKind::BrokenRule, "BulletData.json, the row with ID 20",
                        "HitFXID 9 is not one of the 5 hitFXs of the PoolingManager"},
        BrokenOnPurpose{"modifiers", FaultKind::BrokenRule, "SpellModiferData.json, the row with ID 1",
                        "Event must be one of OnSpawn, OnHit, OnCriticalHit, OnKill"},
        BrokenOnPurpose{"modifiers", FaultKind::BrokenRule, "SpellModiferData.json, the row with ID 2",
                        "whose own row EchoShard carries its tag Storm, so that each spawn spawns it again"},
        BrokenOnPurpose{"hit_limits", FaultKind::BrokenRule, "BulletData.json, the row with ID 2",
                        "MaxHitOneTime 1 runs out for the box at effects/fault_zone.yaml, node fault_zone, a zone"},
        BrokenOnPurpose{
            "hit_limits", FaultKind::BrokenRule, "BulletData.json, the row with ID 3",
            "MaxHitOneTime 3 runs out for the box at effects/fault_shot.yaml, node fault_shot, on a pooled"},
        BrokenOnPurpose{"hit_limits", FaultKind::BrokenRule, "BulletData.json, the row with ID 4",
                        "MaxHitOneTime 0 lets the box at effects/fault_blow.yaml, node fault_blow hit nobody"},
        BrokenOnPurpose{"hit_groups", FaultKind::BrokenRule, "BulletData.json, the row with ID 2",
                        "it gives no GroupID, which reads as group 0"},
        BrokenOnPurpose{"hit_groups", FaultKind::BrokenRule, "BulletData.json, the row with ID 3",
                        "GroupID 7 with MaxEffectCharacterCount 0 lets its group strike once and then nobody"},
        BrokenOnPurpose{"hit_groups", FaultKind::BrokenRule, "BulletData.json, the row with ID 4",
                        "GroupID 8 is a group of one hit box"},
        BrokenOnPurpose{"excused", FaultKind::UnusedKind, "effect step Snowball",
                        "it is excused as unused, yet scenes/FaultSnowball.yaml:3 makes one"}),
    [](const testing::TestParamInfo<BrokenOnPurpose>& info) {
        // GoogleTest wants unique names made of letters, digits and underscores, so fixture
        // folders must be named that way. The index tells apart rows that share a folder, as in
        // items_21 and items_22; a row inserted earlier shifts the numbers after it.
        return fmt::format("{}_{}", info.param.fixture, info.index);
    });

// The counterpart to the hit_groups rows in the table above: the same folder must bring out faults
// for rows 2, 3 and 4 and none for rows 5 and 6.
TEST_F(ContentCheck, BoxesThatShareAGroupKeepIt)
{
    MountShippedContent();
    Content::Mount(ProjectFolder() / "tests" / "content" / "faults" / "hit_groups");
    // The braces make an empty path, so no sources are read.
    const std::vector<Fault> faults = CheckContent({});
    for (const std::string_view row : {"ID 5", "ID 6"}) {
        // Looks at the end of the place, so "ID 5" does not match a row with ID 15. A fault of any
        // kind or table counts, as long as its place ends with that row.
        EXPECT_TRUE(std::ranges::none_of(faults, [row](const Fault& fault) { return fault.where.ends_with(row); }))
            << Listing(faults);
    }
}

// A plain TEST, as CheckKinds works on its arguments alone. It needs a suite name other than
// ContentCheck, because GoogleTest does not let TEST and TEST_F share a suite.
TEST(ContentCheckKinds, EachKindIsMadeOrExcusedAndEachExcuseNamesAKindLeftUnused)
{
    // Together with the two lists below, these cover each case. Spark is made and not excused, and
    // Glide is excused and not made, so both pass. Haste is neither and Stun is both, so each is a
    // fault. Teleport is excused but is not among the kinds, which is the third fault.
    const std::vector<check::Kind> kinds{
        {"Spark", "effect step"}, {"Haste", "buff"}, {"Stun", "buff"}, {"Glide", "tree task"}};
    const std::map<std::string, std::string, std::less<>> made{{"Spark", "a.yaml:1"}, {"Stun", "b.yaml:4"}};
    const std::array excused{check::Excused{"Stun", "worn off"}, check::Excused{"Glide", "no wings"},
                             check::Excused{"Teleport", "gone"}};
    check::Findings findings;
    check::CheckKinds(findings, kinds, made, excused);
    const std::vector<Fault> faults = findings.Take();
    // Stands in the order in which CheckKinds adds the faults, since the loop below compares by
    // position.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"buff Haste", "no shipped content makes one"},
        {"buff Stun", "it is excused as unused, yet b.yaml:4 makes one"},
        {"Teleport", "content can name no such kind"},
    };
    // Has to be an ASSERT: the loop uses the index of a fault to read expected, and would run past
    // its end if there were more faults than expected.
    ASSERT_EQ(faults.size(), expected.size()) << Listing(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].kind, FaultKind::UnusedKind);
        EXPECT_EQ(faults[i].where, expected[i].first);
        EXPECT_THAT(faults[i].what, testing::HasSubstr(expected[i].second));
    }
}

// Covers the path from the text of a source file to a fault, with one statement for each shape of
// name that the sources are searched for here.
TEST_F(ContentCheck, FollowsTheTermsSoundsAndSpritesThatCodeNames)
{
    MountShippedContent();
    const TempFolder sources;
    // The extra folder gives the places their leading "game/", since ReadSources names files from
    // the parent of the folder that it is given. The count at the end relies on that prefix.
    fs::create_directories(sources.Path() / "game");
    std::ofstream(sources.Path() / "game" / "panel.cpp")
        << "constexpr std::array kTitles{\"Common_Level\",\n"
           "                             \"Fault_ListedTerm\"};\n"
           "void Show(int index)\n{\n"
           "    title->SetText(Locale::Translate(\"Fault_CodeTerm\"));\n"
           "    Audio::PlayOneShot(\"event:/UI/NoSuchChime\");\n"
           "    icon->SetSprite(Sprite::Find(\"icons/no_such_badge\"));\n"
           "    caption->SetText(Locale::Translate(At(kTitles, index)));\n"
           "    count->SetText(Locale::Format(\"Fault_Count {}\", index));\n"
           "    badge->SetText(fmt::format(\"Tier {}\", index));\n"
           "    season->SetText(fmt::format(\"S{}\", index));\n"
           "}\n";
    const std::vector<Fault> faults = CheckContent(sources.Path() / "game");
    const std::vector<Fault> expected{
        {FaultKind::MissingTerm, "game/panel.cpp:2", "the term 'Fault_ListedTerm' has no text in any language"},
        {FaultKind::MissingTerm, "game/panel.cpp:5", "the term 'Fault_CodeTerm' has no text in any language"},
        {FaultKind::MissingSound, "game/panel.cpp:6", "there is no sound 'event:/UI/NoSuchChime'"},
        {FaultKind::MissingSprite, "game/panel.cpp:7", "there is no sprites/icons/no_such_badge.svg"},
        {FaultKind::MissingTerm, "game/panel.cpp:9", "the term 'Fault_Count {}' has no text in any language"},
        {FaultKind::MissingTerm, "game/panel.cpp:10", "'Tier {}' is shown in English in every language"},
    };
    for (const Fault& fault : expected) {
        EXPECT_TRUE(std::ranges::any_of(faults,
                                        [&fault](const Fault& found) {
                                            // Kind and place must be equal, while the message need
                                            // only begin as expected, because the one about text
                                            // shown in English goes on with advice.
                                            return found.kind == fault.kind && found.where == fault.where &&
                                                   found.what.starts_with(fault.what);
                                        }))
            << "expected " << ToText(fault) << "\nfound:\n"
            << Listing(faults);
    }
    // Without the game's sources no component is known to bind clicks, so only the faults in this code are counted.
    EXPECT_EQ(std::ranges::count_if(faults, [](const Fault& fault) { return fault.where.starts_with("game/"); }),
              std::ssize(expected))
        << Listing(faults);
}

} // namespace
} // namespace tests
