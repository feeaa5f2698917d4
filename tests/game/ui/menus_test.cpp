// The menus in the real game, in the situations that a playtest cannot bring about.

#include "engine/base/date.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_starter.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/leaderboard/leaderboard_view.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/level_select/act_view.h"
#include "game/ui/level_select/level_select_button.h"
#include "game/ui/menu_manager.h"
#include "game/ui/pause/pause_view.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/tutorial.h"
#include "services/preferences.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::GameStarter;
using ProjectVQ::UI::GeneralLoadingScreen;
using services::RequestFilter;
using services::RequestKind;
using services::Service;

// Starts each test in town with the tutorial behind it. Play, WinAndReturn, Claim and PressBack
// also run the time that their step needs, so a test can check the screen as soon as they return.
// The helpers look up the current instances on every call, which keeps them usable after a scene
// has been loaded again.
class Menus : public tests::GameTest {
protected:
    Menus()
    {
        OpenPastTutorial();
        WaitForTown();
    }

    // For use after Restart, when the constructor's town is gone. It opens the scene directly, so
    // whatever was seeded beforehand is what the game starts with.
    static void StartGame()
    {
        Scenes::Open("Main");
        WaitForTown();
    }

    static void WaitForTown()
    {
        // Both conditions are needed, as the town can exist while the loading screen still covers
        // it. A timeout is recorded as a failure but doesn't stop the test.
        EXPECT_TRUE(RunUntil([] { return Town::Current() && !GeneralLoadingScreen::Instance->root->IsActive(); }));
        RunSeconds(1);
    }

    static MenuManager& Menu() { return *MenuManager::instance; }
    static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::FindNode(name)); }

    static void PressBack()
    {
        Input::Post(InputEvent::KeyDown(Key::Escape));
        // The release makes the next call a new press instead of a key that is still held.
        Input::Post(InputEvent::KeyUp(Key::Escape));
        RunFrames(2);
    }

    static LevelSelectButton& Level(int index)
    {
        // The level select is opened first because the buttons come from the act view it shows.
        // The index therefore counts within that act: with 27 levels done, index 0 is the level
        // with ID 25.
        Menu().SetLevelSelectView(true);
        return *At(ActManager::instance->GetCurrentView()->levelSelectButtons, index);
    }

    static void Play(LevelSelectButton& level)
    {
        level.LevelButtonPressed();
        RunSeconds(3);
        EXPECT_TRUE(Menu().IsInDoungeon);
    }

    static void WinAndReturn(int level)
    {
        Play(Level(level));
        // The win is brought about directly, with no fighting. The helper ends in town with the
        // results still open, so a test that goes on from there calls Claim.
        DungeonManager::instance->SpawnWinWithSetting(false, true);
        RunSeconds(5);
        DungeonManager::LoadTown();
        WaitForTown();
    }

    static void Claim()
    {
        // The button must be on screen, since the lookup is dereferenced without a check.
        Scenes::FindNode("Claim")->Get<Button>().Click();
        RunSeconds(1);
    }

    /// Makes the season that the player joined an earlier one.
    static void EndSeason()
    {
        // The stored time is set just before the start time, and the record is then told to read
        // it again; seeding alone would leave the value it already holds.
        SeedSaved("LAST_SEASON_TIME", kStartTime - 1);
        Await(Record().ReloadLastSeasonTime());
    }
};

TEST_F(Menus, TheBackKeyClosesADialogThenTheShopThenTheGame)
{
    // Two views are stacked so that the order of closing shows: each press may take away only the
    // topmost one. Quitting is asked for only once nothing is left to close.
    Menu().SetShopView(true);
    Menu().SetChestMenu(true);
    PressBack();
    EXPECT_FALSE(Shows("ChestMenu"));
    EXPECT_TRUE(Shows("Shop"));
    EXPECT_FALSE(Shows("MenuButtons"));
    PressBack();
    EXPECT_FALSE(Shows("Shop"));
    EXPECT_TRUE(Shows("MenuButtons"));
    EXPECT_FALSE(Runtime::Current().IsQuitRequested());
    PressBack();
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
}

TEST_F(Menus, InADungeonTheBackKeyAndALossOfFocusPause)
{
    Play(Level(0));
    PressBack();
    EXPECT_TRUE(Shows("PauseView"));
    EXPECT_EQ(Time::Scale(), kModalTimeScale);
    PressBack();
    EXPECT_FALSE(Shows("PauseView"));
    EXPECT_EQ(Time::Scale(), 1);

    // The level-up view is open when the focus goes, so the pause has to replace it, not lie over
    // it. No frame runs before the checks, so the change must happen within the call.
    Menu().SetLevelUpView(true);
    Runtime::Current().SetFocused(false);
    EXPECT_FALSE(Shows("LevelUpView"));
    EXPECT_TRUE(Shows("PauseView"));
    EXPECT_EQ(Time::Scale(), kModalTimeScale);
}

TEST_F(Menus, ADeathBlocksTheBackKeyAndLeadsToTownWithoutResults)
{
    Play(Level(0));
    ProjectVQ::Hero::Instance->OnDied();
    ASSERT_TRUE(RunUntil([] { return Shows("GameOverView"); }));
    // The back key is blocked while the game-over view is up. The block has to be lifted on the
    // way to town, or the key would stay dead there, which the last check guards.
    PressBack();
    EXPECT_FALSE(Shows("PauseView"));

    Scenes::FindNode("GameOverView")->FindDescendant("Close")->Get<Button>().Click();
    WaitForTown();
    EXPECT_FALSE(Shows("GameOverView"));
    EXPECT_FALSE(Shows("Results"));
    EXPECT_FALSE(Menu().isBlockBack);
}

TEST_F(Menus, AWatchedAdMultipliesTheRunsGoldOnce)
{
    DungeonManager::instance->dungeonFormation.goldGet = 20;
    // By the rule that RollGoldOffer follows, a first draw of 0 makes an offer and a second of 100
    // makes it the fivefold one. The run's 20 gold then becomes 20 * 5 = 100.
    Random().ScriptFloats({0, 100});
    Await(GetView<LevelWinChestMenu>()->OpenLevelWinChestMenu());
    EXPECT_FALSE(Shows("Prize")) << "no chest was earned";

    Services().Ads().Script(services::AdOutcome::Watched);
    Scenes::FindNode("Times5Gold")->Get<Button>().Click();
    EXPECT_TRUE(RunUntil([] { return Record().Gold() == 100; }));
    // The button is gone after the reward, so the same run can't be multiplied twice.
    EXPECT_FALSE(Shows("Times5Gold"));
}

TEST_F(Menus, TheLevelSelectWaitsForTheTownsViews)
{
    // The town's views are already loaded, so there is nothing to wait for and the result is
    // empty.
    EXPECT_FALSE(Menu().LoadTownUI());
    Await(*Menu().UnloadTownUI());
    // The request is made while the views are unloaded. It must be kept until they are back, as
    // nothing asks for the level select again.
    Menu().SetLevelSelectView(true);
    RunFrames(5);
    Await(*Menu().LoadTownUI());
    RunFrames(2);
    EXPECT_TRUE(Shows("LevelSelect"));
    EXPECT_FALSE(GetTownView<TownUI>()) << "views are found by their exact class";
}

TEST_F(Menus, TheLevelSelectPagesAcrossDifficultiesAndFollowsAProgressThatShrank)
{
    const auto progress = [](int zoneTimes) {
        SeedSaved("ZoneTimes", zoneTimes);
        // The reload makes the record take over the seeded number.
        Await(Record().ReloadZoneTimes());
    };
    const auto shown = [] {
        const ActManager& pager = *ActManager::instance;
        return std::tuple(pager.CurrentAct, pager.CurrentUsingActViewIndex, pager.CurrentDifficultyIndex);
    };
    ActManager& pager = *ActManager::instance;
    const auto part = [&pager](std::string_view name) -> Node& { return *pager.GetNode().FindDescendant(name); };
    // The expected values fit five levels to an act and five acts to a difficulty: 27 / 5 gives
    // act 5, which is view 5 % 5 = 0 of difficulty 5 / 5 = 1. Its first level has ID 5 * 5 = 25
    // and counts as completed because 25 is below 27.
    progress(27);
    const LevelSelectButton& first = Level(0);
    EXPECT_EQ(shown(), std::tuple(5, 0, 1));
    EXPECT_EQ(part("DifficultyHint").Get<Text>().GetText(), "Difficulty 102%");
    EXPECT_EQ(first.levelSelectData.ID, 25);
    EXPECT_EQ(first.levelSelectData.FinalMonsterEnhancePercentage, 737);
    EXPECT_EQ(first.levelState, LevelSelectButton::LevelState::completed);
    EXPECT_FALSE(part("NextAct").IsActiveSelf());

    // One act back crosses into the lower difficulty, to its last view: act 4 is view 4 of
    // difficulty 0. Of the two steps forward, only the first may have an effect.
    pager.AddCurrentDungeonTimes(-1);
    EXPECT_EQ(shown(), std::tuple(4, 4, 0));
    pager.AddCurrentDungeonTimes(1);
    pager.AddCurrentDungeonTimes(1);
    EXPECT_EQ(shown(), std::tuple(5, 0, 1)) << "no paging beyond the highest act reached";

    // A new season takes the progress back: the pager starts over at the highest act.
    Menu().SetLevelSelectView(false);
    progress(0);
    Menu().SetLevelSelectView(true);
    EXPECT_EQ(shown(), std::tuple(0, 0, 0));
    EXPECT_TRUE(part("Page1").Get<Button>().IsInteractable());
    EXPECT_FALSE(part("Page2").Get<Button>().IsInteractable());
    EXPECT_EQ(pager.GetCurrentView()->levelSelectButtons[0]->levelState, LevelSelectButton::LevelState::selectable);
}

TEST_F(Menus, TheTutorialCannotBeLeftThroughThePauseView)
{
    // The tutorial is added disabled, so its mere presence in the town instance has to hold the
    // player back. Had the button worked, the run would count as failed or the loading screen
    // would be up.
    DungeonManager::instance->townInstance->Add<Tutorial>([](Tutorial& tutorial) { tutorial.SetEnabled(false); });
    GetView<PauseView>()->Button_BackToTown();
    EXPECT_FALSE(GetView<LevelWinChestMenu>()->fail);
    EXPECT_FALSE(GeneralLoadingScreen::Instance->root->IsActive());
}

TEST_F(Menus, ALevelsBonusLastsADayAndDoublesOneGainOfTheRun)
{
    LevelSelectButton& level = Level(0);
    // The saved text is no date. It must be treated like a missing one and replaced with today's,
    // not stop the bonus for good.
    services::Preferences().SetText("LevelSelectButton_lastSaveTime_0", "soon");
    level.SetBonusIndex();
    EXPECT_EQ(services::Preferences().GetText("LevelSelectButton_lastSaveTime_0"), "1/1/2026");
    EXPECT_EQ(level.skipBouns, 1);

    // Exactly one day later a new bonus is due. The second call falls on the same day and must
    // leave the first one's draw as it is.
    WallClock::Set(kStartTime + kMillisecondsPerDay);
    Random().ScriptInts({1, 29});
    level.SetBonusIndex();
    level.SetBonusIndex();
    EXPECT_TRUE(level.GetNode().FindChild("GoldBonus")->IsActive());

    Play(level);
    EXPECT_EQ(DungeonManager::instance->actData->goldBonus, 2);
    EXPECT_EQ(DungeonManager::instance->actData->expBonus, 1);
}

TEST_F(Menus, TheRatingIsAskedForAfterTheFirstBossOnlyAndTheBackKeyClosesIt)
{
    // The cases build on each other: level 1 is won twice, and only the first win may bring up the
    // question.
    for (const auto& [level, asked] : {std::pair(0, false), std::pair(1, true), std::pair(1, false)}) {
        WinAndReturn(level);
        ASSERT_TRUE(Shows("Results"));
        Claim();
        EXPECT_EQ(Shows("GameReviewView"), asked);
        if (asked) {
            PressBack();
            EXPECT_FALSE(Shows("GameReviewView"));
        }
    }
    // The back key was used up by the rating view and didn't go on to ask for quitting.
    EXPECT_FALSE(Runtime::Current().IsQuitRequested());
}

TEST_F(Menus, AnUnreachableLeaderboardHoldsNothingUp)
{
    // Every matching request fails for the rest of the test, so the win below also has to reach
    // its results without the leaderboard.
    Services().Requests().Fail({.path = "leaderBoard", .count = RequestFilter::kAll});
    bool ended = false;
    Await(LeaderboardView::StartUpdateLeaderboard([&ended] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(GeneralLoadingScreen::Instance->simplePanelRoot->IsActive());

    WinAndReturn(0);
    EXPECT_TRUE(Shows("Results"));
}

TEST_F(Menus, ASeasonThatEndedDuringAWinIsShownOnceHoweverTheRunIsLeft)
{
    EndSeason();
    Play(Level(0));
    DungeonManager::instance->SpawnWinWithSetting(false, true);
    RunSeconds(5);
    // This run is left through the pause view, while WinAndReturn below leaves through LoadTown.
    // The season's result must appear after the first and not again after the second.
    GetView<PauseView>()->Button_BackToTown();
    WaitForTown();
    ASSERT_TRUE(Shows("SeasonResult"));
    Scenes::FindNode("SeasonResult")->Get<TownUI>().Close();

    GameStarter::ResetSeasonEnd();
    WaitForTown();
    WinAndReturn(0);
    Claim();
    EXPECT_FALSE(Shows("SeasonResult"));
    EXPECT_FALSE(GameMananger::Instance().isSeasonEnd);
}

TEST_F(Menus, JoiningASeasonWipesWhatIsSeasonalAndKeepsTheRest)
{
    // These entries must be gone afterwards, so they are compared with an empty Json. The three
    // rune entries together make up the one rune that is counted before the wipe.
    const Json::Object wiped{{"HeroSkillData/1/Level", 3},
                             {"HeroLevelData/1/LevelStatsDatas/1/Level", 2},
                             {"OwingRune/r/InPageIndex", 0},
                             {"OwingRune/r/RaritySettingID", 1},
                             {"OwingRune/r/InPageCoordinateString", R"({"X":0,"Y":0})"}};
    // These must come through unchanged. The highest dungeon count stays at 9 although ZoneTimes,
    // seeded with the same 9, goes back to 0.
    const Json::Object kept{{"Gold", 70},
                            {"Gem", 5},
                            {"Key", 4},
                            {"HighestDungeonTimes", 9},
                            {"Shop/Special/All", "pack"},
                            {"ChestCycleTimes", 3},
                            {"TimedChest/All", "0"},
                            {"TimedChest/0/ID", 1},
                            {"TimedChest/0/SlotState", 2},
                            {"AdTimer/LastGoldTime", 2},
                            {"Act/Tutorial", 1},
                            {"Name", "Ilse"}};
    // What the wipe sets back rather than removes, with the value it leaves.
    const std::vector<std::tuple<std::string, Json, Json>> reset{
        {"Hammer", 12, 0},
        {"ZoneTimes", 9, 0},
        {"LevelSelect/All", "1,2", ""},
        {"Shop/Special/SeasonReset", "pass", ""},
        {"HeroLevelData/2/Level", 4, 1},
        {"HeroLevelData/2/Exp", 30, 0},
    };
    // Kept apart because its saved value isn't compared: the hero's level is checked through the
    // cache at the end, where 6 must have become 1.
    const Json::Object progress{{"HeroLevelData/1/Level", 6}};
    for (const auto& [path, before, after] : reset) {
        SeedSaved(path, before);
    }
    for (const Json::Object& values : {wiped, kept, progress}) {
        for (const auto& [path, value] : values) {
            SeedSaved(path, value);
        }
    }
    EndSeason();
    // The seeds are written to the save behind the game's back, so a fresh start is needed to load
    // them. The two assertions after it make sure that there is something to wipe.
    Restart();
    StartGame();
    ASSERT_TRUE(GameMananger::Instance().isSeasonEnd);
    ASSERT_EQ(Record().GetAllRuneCount(), 1);

    GameStarter::ResetSeasonEnd();
    WaitForTown();
    EXPECT_FALSE(GameMananger::Instance().isSeasonEnd);
    for (const auto& [path, value] : wiped) {
        EXPECT_EQ(Saved(path), Json()) << path;
    }
    for (const auto& [path, value] : kept) {
        EXPECT_EQ(Saved(path), value) << path;
    }
    for (const auto& [path, before, after] : reset) {
        EXPECT_EQ(Saved(path), after) << path;
    }
    // The loaded copies have to follow the save, or the old progress would live on until the next
    // start.
    EXPECT_EQ(ProjectVQ::Hero::Instance->HeroLevelDataCache()->Level, 1);
    EXPECT_TRUE(Record().GetAllHeroSkillDatas().empty());
    EXPECT_TRUE(Record().GetSeaseonResetShopDataCopy().empty());
    EXPECT_EQ(DungeonManager::instance->doneDungeonTimes, 0);
}

TEST_F(Menus, AWipeThatFailsLiftsTheOverlayAndCanBeTriedAgain)
{
    EndSeason();
    Await(GameStarter::SetSeasonEnd());
    // The filter names no count, and the second try below succeeds without lifting it, so it
    // stands for one failure.
    Services().Requests().Fail({.kind = RequestKind::Set, .path = "/ZoneTimes"});
    GameStarter::ResetSeasonEnd();
    WaitForTown();
    EXPECT_TRUE(TookError("Joining the season failed"));
    // The flag has to survive the failure, since it is what still marks the season as one to be
    // left.
    EXPECT_TRUE(GameMananger::Instance().isSeasonEnd);

    GameStarter::ResetSeasonEnd();
    WaitForTown();
    EXPECT_FALSE(GameMananger::Instance().isSeasonEnd);
}

TEST_F(Menus, ASeasonThatCannotBeReadCountsAsRunning)
{
    // The player's season is made an earlier one first. Without that, the answer would be the same
    // for a season that can be read, and the test would show nothing.
    EndSeason();
    Restart();
    Services().Seed("currentSeason", "unknown", Service::SeasonDatabase);
    StartGame();
    EXPECT_FALSE(GameMananger::Instance().isSeasonEnd);

    Services().Requests().Fail({.path = "currentSeason"});
    EXPECT_FALSE(Await(GameStarter::IsSeasonEnded()));
}

} // namespace
