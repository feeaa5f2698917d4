/*
 * Follows the hero's progress through the town's own classes into the saved data: runes, avatar,
 * stat points and the choice of hero. Where loading matters, a test seeds or saves the data and
 * then calls StartAgain, so that what it reads next comes from the record and not from objects in
 * memory. Stores run in the background, so tests await them or let frames pass before looking.
 * Hero::Instance is read anew each time, since a reset, a restart or a switch can replace the
 * hero.
 */
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/heroes/choose_heroes_view.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/progression/heroes/portrait_select_view.h"
#include "game/progression/runes/inventory_creator.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;

using Progress = tests::TownTest;

TEST_F(Progress, ARuneThatWasSavedOutlastsAHeroResetAndARestart)
{
    GameMananger& game = GameMananger::Instance();
    const auto rune = game.InventoryCreator->CreateNewRune({.targetRaritySettingID = 1, .raritySettingPool = {}});
    // The first cell is set to a known ability, so that the rune is sure to raise attack whatever
    // was rolled.
    rune->AbilityInstance[0]->AbilitySourceID = 1;
    const int attack = Hero::Instance->GetValueFromCombatUnit(Const::Attack);
    // The rune joins the list before it is equipped, because the save writes out the runes of this
    // list.
    game.Equiper->info->AllRunes.push_back(rune);
    ASSERT_TRUE(game.Equiper->Equip(rune, {0, 0}, Record().GetLockedSlotIndex()));
    const int withRune = Hero::Instance->GetValueFromCombatUnit(Const::Attack);
    EXPECT_GT(withRune, attack);
    Await(game.Equiper->info->SaveAllPageAndEquiped());

    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    // Saving once more after the reset would carry any loss of the rune into the record, where the
    // restart then shows it.
    Await(game.Equiper->info->SaveAllPageAndEquiped());
    StartAgain();

    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit(Const::Attack), withRune);
    // Fetched after the restart, and refreshed before it is read, so that it draws the loaded
    // rune.
    UI::InventoryUI& screen = *GetView<UI::InventoryUI>();
    screen.RefreshEquipRune();
    screen.RefreshStatsText();
    EXPECT_EQ(screen.DrawnRunes().size(), 1U);
    EXPECT_THAT(screen.StatLines(), testing::Contains(testing::Field(&UI::InventoryUI::StatsUIInfo::target, withRune)));
}

TEST_F(Progress, AChosenAvatarIsStoredAndCached)
{
    GetView<PortraitSelectView>()->ChangePortrait(2);
    // The new avatar reaches the record only after a while, so the test polls for it up to a
    // limit.
    EXPECT_TRUE(RunUntil([] { return Record().AvatarID() == 2; }, 3));
}

TEST_F(Progress, AHeroSwitchedToBringsOnlyItsOwnStatPointsAlsoBeforeTheChoiceIsStored)
{
    // Hero 1 has four levels in one stat and hero 2 has none. Seeding comes before StartAgain,
    // which is when the hero takes up the points.
    SeedSaved("HeroLevelData/1", Json::Parse(R"({"Level": 3, "Exp": 0, "LevelStatsDatas": {"207": {"Level": 4}}})"));
    SeedSaved("HeroLevelData/2", Json::Parse(R"({"Level": 2, "Exp": 0})"));
    StartAgain();
    const int aim = Hero::Instance->GetValueFromCombatUnit("CriticalHitChance");
    ASSERT_EQ(Hero::Instance->HeroLevelDataCache()->HeroCharacterID, 1);

    // Holds back the request that stores the choice, so that the checks up to Release see the
    // switched hero while the old choice is still on record.
    Services().Requests().Hold({.path = "CurrentHeroID"});
    Town::Current()->heroResetPoint->Get<HeroResetPoint>().ChangeHero(1, 2);
    RunFrames(3);
    ASSERT_EQ(Hero::Instance->dataSourceID, 2);
    // The four levels of hero 1 are worth 4 in this stat. A result of aim would mean that its
    // points were carried over to hero 2.
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit("CriticalHitChance"), aim - 4) << "the knight's points";
    ASSERT_TRUE(Hero::Instance->HeroLevelDataCache());
    EXPECT_EQ(Hero::Instance->HeroLevelDataCache()->HeroCharacterID, 2);
    EXPECT_EQ(Hero::Instance->HeroLevelDataCache()->GetRemainingStatsPoint(), 5);

    Services().Requests().Release();
    RunSeconds(1);
    EXPECT_EQ(Saved("HeroLevelData/CurrentHeroID").As<std::string>(), "2");
    // Checked again because the arrival of the stored choice must not bring the first hero's
    // points back.
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit("CriticalHitChance"), aim - 4);
}

TEST_F(Progress, SwitchingHeroesSwapsTheStatuesAndStoresTheChoice)
{
    // The two rows differ in HP only, so a maximum of 300 proves that row 2 was used.
    Content::AddFile("table.json", R"([{"ID": 1, "HP": 200}, {"ID": 2, "HP": 300}])");
    GameManager::Instance().GameDataManager.LoadGameData<Data::CharacterData>("table", true);
    Content::AddFile("second.yaml", "{extends: heroes/knight, Hero: {dataSourceID: 2}}");
    const std::string layout = R"(
        HeroResetPoint:
          heroResetDatas:
            - {instanceHero: !template heroes/knight, townPrefab: First}
            - {instanceHero: !template second, townPrefab: Second}
        children: {First: {active: false}, Second: {position: [4, 0, 0]}})";
    // Becomes false once the hero it refers to is destroyed, which shows below that the switch did
    // not leave the first hero behind.
    const Ref<Hero> first = Hero::Instance;

    Build(layout).Get<HeroResetPoint>().ChangeHero(1, 2);
    RunSeconds(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Hero::Instance->GetValueFromCombatUnit(Const::MaxHP), 300);
    EXPECT_TRUE(Hero::Instance->mainHand);
    EXPECT_EQ(Saved("HeroLevelData/CurrentHeroID").As<std::string>(), "2");

    Node& nextTown = Build(layout);
    // A town built later starts from the layout again, with First hidden. Given the chosen hero's
    // data, it must show First, for the hero not being played, at the place {4, 0, 0} where Second
    // stands in the layout.
    nextTown.Get<HeroResetPoint>().ResetHeroResetDatas(ChooseHeroesView::GetChooseHeroTownDatas());
    EXPECT_TRUE(nextTown.Child(0).IsActive() && !nextTown.Child(1).IsActive());
    EXPECT_THAT(nextTown.Child(0).Position(), tests::IsNear({4, 0, 0}));
}

TEST_F(Progress, TheHeroSwitchOpensTheChooserOnlyOnceTheTownsViewsAreThere)
{
    Build("{position: [50, 0, 50], HeroResetPoint: , SphereCollider: {isTrigger: true}}");
    Node& walker = Build("{tag: Player, position: [60, 0, 50], SphereCollider: }");
    // Steps out to x = 60 and back to 50, with frames in between, so that the trigger sees a fresh
    // entry on each call and not a walker who is already inside.
    const auto walkIn = [&] {
        for (const float x : {60.0F, 50.0F}) {
            walker.SetPosition({x, 0, 50});
            RunFrames(2);
        }
    };
    // Takes the views away for the first entry only. That entry must pass without opening the
    // chooser, and the next one must still open it.
    const Ref<TownUIContainer> views = std::exchange(TownUIContainer::Instance, nullptr);
    walkIn();
    TownUIContainer::Instance = views;
    EXPECT_FALSE(GetTownView<ChooseHeroesView>()->IsOpening);
    walkIn();
    EXPECT_TRUE(GetTownView<ChooseHeroesView>()->IsOpening);
}

} // namespace
