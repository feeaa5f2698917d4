/*
 * Checks equipment from its formulas to the stats of the hero who wears it. Saved values are
 * seeded first and loaded by StartAgain; the equipment screen then equips, removes or upgrades
 * items, and the tests compare the hero's stats with values read beforehand. The upgrade test sets
 * the stored record against the cached balance, because the two may differ. Other tests cover the
 * preview films, which are cached on disk under a name and version, and the small rules for hero
 * ranks and portrait levels.
 */
#include "engine/assets/content.h"
#include "engine/base/color.h"
#include "game/combat/characters/hero.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/progression/equipment/equipment_upgrade_view.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/equipment/weapon_previewer.h"
#include "game/progression/heroes/hero_ranks.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/progression/heroes/player_portrait_level.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town.h"
#include "services/preferences.h"
#include "tests/game/town_test.h"

#include <random>

namespace {

using namespace engine;
using namespace ProjectVQ;

using Equipment = tests::TownTest;

// Semicolons separate terms that are added, and asterisks join factors within a term. With Attack
// 15, "Attack*2;10" gives 15 * 2 + 10 = 40. A stat that the unit lacks counts as 0, so "Missing*4"
// is 0 and not an error.
TEST(EquipmentFormulas, SumTermsOfNumbersAndStats)
{
    const CombatUnit unit({std::make_shared<StatsField>("Attack", 15)});
    const std::vector<std::pair<std::string, float>> cases{
        {"Attack*2;10", 40}, {"Attack", 15}, {"0.5*Attack*2", 15}, {"3;4;5", 12}, {"Missing*4", 0}};
    for (const auto& [formula, expected] : cases) {
        EXPECT_FLOAT_EQ(EquipmentViewUI::ApplyMutiplier(formula, unit), expected) << formula;
    }
}

// A colour that does not parse, or an empty one, leaves the bare value, so no broken tag reaches
// the screen.
TEST(EquipmentFormulas, ColourOnlyWithAColourThatParses)
{
    EXPECT_EQ(EquipmentViewUI::MixDescriptionValueAndColor("12", "#ffc531"), "<color=#ffc531>12</color>");
    EXPECT_EQ(EquipmentViewUI::MixDescriptionValueAndColor("12", "ffc531x"), "12");
    EXPECT_EQ(EquipmentViewUI::MixDescriptionValueAndColor("12", ""), "12");
}

// From 12 to 15.5 the gain is 3.5, and the current value then has one decimal too. From 12.25 to
// 12.3 the gain is 0.05, less than a tenth, so the value stands alone and keeps its own digits.
TEST(EquipmentFormulas, AnUpgradeShowsWhatAnAttackGainedOnlyBeyondATenth)
{
    const Color green = *Color::Parse("#7dff6a");
    EXPECT_EQ(EquipmentUpgradeView::ValueText(12, 15.5F, green), "12.0 <color=#7DFF6A>+3.5</color>");
    EXPECT_EQ(EquipmentUpgradeView::ValueText(12.25F, 12.3F, green), "12.25");
    EXPECT_EQ(EquipmentUpgradeView::ValueText(12, 12, green), "12");
}

TEST_F(Equipment, LevelRowsEndAtTheTopOfTheirRarity)
{
    ASSERT_NE(EquipmentLevelRow(0, 1), nullptr);
    EXPECT_EQ(EquipmentLevelRow(0, 1)->Price, 20);
    // A row describes the step up from its level. Rarity 0 ends at level 10, so there is no row at
    // 10 and callers must expect null there.
    EXPECT_EQ(EquipmentLevelRow(0, 10), nullptr);
    EXPECT_EQ(MaxEquipmentLevel(0), 10);
    ASSERT_NE(LowestEquipmentLevelRow(1), nullptr);
    // Levels need not begin at 1: the first row of rarity 1 is for level 2.
    EXPECT_EQ(LowestEquipmentLevelRow(1)->Level, 2);
    EXPECT_EQ(LowestEquipmentLevelRow(99), nullptr);
}

TEST_F(Equipment, WornTalismansComeOffByNameWithTheirStats)
{
    EquipmentViewUI& screen = *GetView<EquipmentViewUI>();
    const int attack = Hero::Instance->GetValueFromCombatUnit(Const::Attack);
    screen.EquipWeapon(Content::Template("emberstone"));
    screen.EquipWeapon(Content::Template("emberstone"));
    EXPECT_GT(Hero::Instance->GetValueFromCombatUnit(Const::Attack), attack);
    EXPECT_EQ(Hero::Instance->allTalisman.size(), 2U);

    // One call takes off both copies, since talismans are matched by name and not by the single
    // item.
    screen.UnEquipTalisman("emberstone");
    EXPECT_TRUE(Hero::Instance->allTalisman.empty());
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit(Const::Attack), attack);
}

TEST_F(Equipment, RemountingTheLoadoutNeverStacksItsStats)
{
    // Both values must be stored before StartAgain, which loads them and puts the items on.
    SeedSaved("Equipment/50", Json::Parse(R"({"Level": 4, "Progress": 1})"));
    SeedSaved("EquipedEquipment", "21,50");
    StartAgain();
    EquipmentViewUI& screen = *GetView<EquipmentViewUI>();
    // This value already includes the loadout mounted at the start, so mounting it twice more has
    // to leave it unchanged.
    const int defense = Hero::Instance->GetValueFromCombatUnit(Const::Defense);
    screen.ReequipAll();
    screen.ReequipAll();
    RunSeconds(0.1F);
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit(Const::Defense), defense);
    screen.UnEquipAll();
    EXPECT_FALSE(Hero::Instance->armor);
    EXPECT_LT(Hero::Instance->GetValueFromCombatUnit(Const::Defense), defense);
}

TEST_F(Equipment, ALevelUpIsPaidForFirstAndARefusedOrFailedOneGivesNothingAndBlocksNothing)
{
    SeedSaved("Equipment/21", Json::Parse(R"({"Level": 1, "Progress": 5})"));
    SeedSaved("Gold", 100);
    StartAgain();
    // Reads the stored record and not the cached one, so the checks see what was really written.
    const auto Stored = [](const std::string& path) { return Saved(path).As<int>(); };
    EquipmentViewUI& screen = *GetView<EquipmentViewUI>();
    MenuManager::instance->SetEquipmentView(true);
    RunFrames(2);
    const Ref<EquipmentCard> blade = screen.GetNode().FindDescendant("MainHand")->FindInChildren<EquipmentCard>();
    // Clicking the card's info selects the blade as the item that StartUpgrade works on.
    screen.TraitCard_OnInfoClicked(blade);
    const int attack = Hero::Instance->GetValueFromCombatUnit(Const::Attack);

    SeedSaved("Gold", 10); // The cached balance still shows 100.
    Await(screen.StartUpgrade());
    EXPECT_EQ(Stored("Equipment/21/Level"), 1);
    EXPECT_EQ(Stored("Equipment/21/Progress"), 5);
    EXPECT_EQ(Record().Gold(), 10) << "reloaded";

    SeedSaved("Gold", 100);
    // The refusal reloaded the cache to 10, so it is brought back in line with the 100 just
    // stored.
    Await(Record().ReloadGold());
    // The write of the new level fails after copies and gold were charged, so both must be given
    // back. The failure is used up by this attempt; the next one succeeds without any reset.
    Services().Requests().Fail({.path = "Equipment/21/Level"});
    Await(screen.StartUpgrade());
    EXPECT_EQ(Stored("Equipment/21/Level"), 1);
    EXPECT_EQ(Stored("Equipment/21/Progress"), 5) << "the copies come back";
    EXPECT_EQ(Stored("Gold"), 100) << "the gold comes back";
    // A loading panel left open after the failure would keep covering the screen.
    EXPECT_FALSE(ProjectVQ::UI::GeneralLoadingScreen::Instance->simplePanelRoot->IsActive());

    // Level 1 costs 2 copies and 20 gold: progress goes from 5 to 3 and gold from 100 to 80.
    Await(screen.StartUpgrade());
    EXPECT_EQ(Stored("Equipment/21/Level"), 2) << "a failed level-up must not keep the next one from running";
    EXPECT_EQ(Stored("Equipment/21/Progress"), 3);
    EXPECT_EQ(Stored("Gold"), 80);
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit(Const::Attack), attack + 2) << "the blade is worn anew";
}

// Applies random equipment changes and hero switches, and now and then strips the hero to see
// whether the stats return to their bare values. A bonus added twice or removed once too often
// would show up as a difference.
TEST_F(Equipment, RandomGearAndHeroSwitchesLeaveNoStatBehind)
{
    const std::vector<std::string> items{"items/worn_sword", "items/dawnblade", "items/sunfang", "items/ironcap",
                                         "items/mailcoat",   "emberstone",      "frostshard"};
    const std::vector<std::string> stats{Const::Attack, Const::Defense, Const::MaxHP};
    EquipmentViewUI& screen = *GetView<EquipmentViewUI>();
    const auto bare = [&] {
        screen.UnEquipAll();
        std::vector<int> values;
        for (const std::string& stat : stats) {
            values.push_back(Hero::Instance->GetValueFromCombatUnit(stat));
        }
        return values;
    };
    // The first entry is measured before any step and assumes that the game starts with hero 1.
    std::map<int, std::vector<int>> bareByHero{{1, bare()}};
    // The fixed seed repeats the same steps on every run, so the step number in a failure message
    // can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 120; ++step) {
        // Of nine values, 0 to 4 equip an item, 5 removes, 6 mounts the loadout again, 7 switches
        // the hero and 8 compares. Equipping is frequent so that several items are usually worn
        // when a comparison comes.
        const int choice = static_cast<int>(random() % 9);
        if (choice < 5) {
            screen.EquipWeapon(Content::Template(items[random() % items.size()]));
        } else if (choice == 5) {
            // The choice ignores what is worn, so removing an absent weapon or talisman has to be
            // harmless.
            screen.UnEquipMainHand();
            screen.UnEquipTalisman(random() % 2 == 0 ? "emberstone" : "frostshard");
        } else if (choice == 6) {
            screen.ReequipAll();
        } else if (choice == 7) {
            const int hero = Hero::Instance->dataSourceID;
            // The heroes are 1 and 2, so 3 - hero names the other one.
            Town::Current()->heroResetPoint->Get<HeroResetPoint>().ChangeHero(hero, 3 - hero);
            RunSeconds(0.5F);
        } else {
            const int hero = Hero::Instance->dataSourceID;
            const std::vector<int> values = bare();
            // Keeps the first values measured for a hero. For hero 2 the first comparison is
            // therefore with itself, and later ones are with that measurement.
            const auto [known, added] = bareByHero.try_emplace(hero, values);
            EXPECT_EQ(values, known->second) << "after step " << step << " with hero " << hero;
        }
        RunFrames(1);
    }
}

WeaponPreviewer& Previewer()
{
    return GetView<EquipmentViewUI>()->GetNode().FindDescendant("Preview")->Get<WeaponPreviewer>();
}

// Names and versions become part of a path on disk. Letters, digits, dots, underscores and hyphens
// pass, while an empty name, a space, a colon or a slash of either kind is refused.
TEST(WeaponPreview, OnlyPlainNamesBecomePartOfAFilesName)
{
    for (const std::string_view name : {"1", "Sword", "v2.5_b-1"}) {
        EXPECT_TRUE(WeaponPreviewer::IsSafeName(name)) << name;
    }
    for (const std::string_view name : {"", "../1", "a/b", "1 2", "C:1", "..\\x"}) {
        EXPECT_FALSE(WeaponPreviewer::IsSafeName(name)) << name;
    }
}

TEST_F(Equipment, AFilmIsFetchedOnceAndAgainOnlyForANewVersion)
{
    WeaponPreviewer& previewer = Previewer();
    previewer.Play("Sword");
    // The preference holds the version that is on disk. It is what tells a later Play whether the
    // film must be fetched again.
    EXPECT_TRUE(RunUntil([] { return services::Preferences().GetText("VideoCache_Sword") == "2"; }, 3));
    EXPECT_TRUE(std::filesystem::exists(WeaponPreviewer::GetFilePath("Sword", "2")));
    previewer.Play("Sword");
    EXPECT_EQ(previewer.playingType, "Sword") << "a second film waits for the first to stop";

    // The film has to be stopped first, because another one does not start while one is playing.
    previewer.Button_StopPlay();
    Services().Seed("GameData/VideoVersionCode/Sword", "3");
    // The new version reuses the bytes of version 2; the test cares about the file's name, not its
    // pictures.
    Services().SeedObject("Video/Sword/V3.mp4", Content::ReadFile("storage/Video/Sword/V2", ".mp4").value());
    previewer.Play("Sword");
    EXPECT_TRUE(RunUntil([] { return services::Preferences().GetText("VideoCache_Sword") == "3"; }, 3));
    // Storing version 3 removes the file of version 2, so one film does not pile up old copies.
    EXPECT_FALSE(std::filesystem::exists(WeaponPreviewer::GetFilePath("Sword", "2")));
    EXPECT_TRUE(std::filesystem::exists(WeaponPreviewer::GetFilePath("Sword", "3")));
}

TEST_F(Equipment, AFilmStoppedBeforeItsVersionArrivesIsNeverFetched)
{
    WeaponPreviewer& previewer = Previewer();
    previewer.Play("Sword");
    // Stops the film while the request for its version is still under way. The answer arrives
    // during the following second and must be dropped, which leaves the version at "-1".
    previewer.Button_StopPlay();
    RunSeconds(1);
    EXPECT_EQ(previewer.playingType, WeaponPreviewer::kNone);
    EXPECT_EQ(previewer.versionCode, "-1") << "the late answer was taken";
    EXPECT_FALSE(services::Preferences().Has("VideoCache_Sword"));
    EXPECT_FALSE(std::filesystem::exists(WeaponPreviewer::GetFilePath("Sword", "2")));
}

TEST_F(Equipment, AVersionThatIsNoPlainNameIsAFailedRead)
{
    // The version comes from the service and would end up in a path, so it must pass the same name
    // rule. Otherwise playing ends as after a failed read and nothing is cached.
    Services().Seed("GameData/VideoVersionCode/Sword", "../../escape");
    WeaponPreviewer& previewer = Previewer();
    previewer.Play("Sword");
    RunSeconds(1);
    EXPECT_EQ(previewer.playingType, WeaponPreviewer::kNone);
    EXPECT_FALSE(services::Preferences().Has("VideoCache_Sword"));
}

// The stage follows the floor up to 5 and stays there: floor 3 is "1-3", and floor 12 is still
// "1-5".
TEST(BestPlayer, FloorsFromTheFifthOnShowTheFifthStageOfTheFirstZone)
{
    EXPECT_EQ(PlayerPortraitLevel::ZoneStageOf(1), "1-1");
    EXPECT_EQ(PlayerPortraitLevel::ZoneStageOf(3), "1-3");
    EXPECT_EQ(PlayerPortraitLevel::ZoneStageOf(5), "1-5");
    EXPECT_EQ(PlayerPortraitLevel::ZoneStageOf(12), "1-5");
}

TEST(HeroRanks, LockedCardsOpenOneARankAndCostTheirEntry)
{
    // A zero marks a card that is open from the start; another number is the cost of unlocking
    // that card. Cards 4, 6 and 8 are locked here, and each rank opens the next of them in order.
    const std::vector<int> unlock{0, 0, 0, 0, 5, 0, 10, 0, 20};
    EXPECT_EQ(HeroRanks::Costs(unlock), (std::vector<int>{5, 10, 20}));
    const auto shown = [&](int rank) {
        std::vector<std::size_t> cards;
        // Index 9 lies one past the nine entries, so IsCardShown has to answer false beyond the
        // end of the list.
        for (std::size_t index = 0; index < 10; ++index) {
            if (HeroRanks::IsCardShown(unlock, index, rank)) {
                cards.push_back(index);
            }
        }
        return cards;
    };
    EXPECT_EQ(shown(0), (std::vector<std::size_t>{0, 1, 2, 3, 5, 7}));
    EXPECT_EQ(shown(1), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(shown(3), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
