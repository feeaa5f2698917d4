// How the run controller builds the town and the tutorial, and returns to town from a run.

#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/conditions/winning_condition_base.h"
#include "game/dungeon/dungeon_curses.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/horde_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/dungeon/path_finder.h"
#include "game/dungeon/weather_pfx_container.h"
#include "game/progression/heroes/choose_heroes_view.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/ui/hud/buff_bar_view.h"
#include "game/ui/hud/level_progress_view.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/settings/audio_manager.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "services/preferences.h"

using namespace engine;
using namespace ProjectVQ;
using Game::LevelSelectData;
using UI::GeneralLoadingScreen;

namespace {

constexpr int kTownMusic = 0;
constexpr int kTutorialRunning = 0;
constexpr int kTutorialFinished = 1;

/// `instance` is a singleton's own static, which is looked at anew each frame.
template <class T>
Wait CheckedIn(const Ref<T>& instance)
{
    return Until([&instance] {
        if (instance) {
            Log::Info("Check Town: {}.instance checked", ShortName(typeid(T)));
        }
        return static_cast<bool>(instance);
    });
}

// Dereferences the current town, so PlaceTown must have run before this is called.
HeroResetPoint& HeroSwitch()
{
    return Town::Current()->heroResetPoint->Get<HeroResetPoint>();
}

void ReloadBattlePass()
{
    if (const auto pass = GetTownView<BattlePassUIView>()) {
        pass->Reload();
    }
}

// The record is reloaded only after the change has been written, so that it is not read back with
// the old state.
Task<> SaveTutorialState(int state)
{
    co_await DBModifier::TutorialStatsModifier::ChangeState(state);
    co_await Record().ReloadTutorialStats();
}

} // namespace

void DungeonManager::Initial()
{
    DestroyTown();
    DestroyAllModules();
    ForceRemoveWinningCondition();
    BossManager::instance->InitBossContent();
    *IsInDungeon = false;
}

// Builds the town without a run to wind up. The town is placed first, since the later steps read
// its points, and the hero is moved only after the bake, when there is a mesh for the agent to
// stand on.
Routine DungeonManager::StartTown()
{
    MenuManager::instance->SetToDungeonView(false);
    sceneName.clear();
    PlaceTown();
    MatchHeroToRecord();
    co_await Until([] { return static_cast<bool>(ActManager::instance); });
    ActManager::instance->InitAllActViewWithSave();
    co_await BakeBetweenFrames();

    WarpHero(Town::Current()->initPoint->Position());
    ChestSlotManager::instance->InitTown(Town::Current()->treasurePos);
    Hero::Instance->ExitPortal();
    AudioManager::instance->SwitchMusic(kTownMusic);
    ReloadBattlePass();
    OnBoardingEventSender::SendEventChain({"Onboarding:TutorialTownLoaded"});
}

void DungeonManager::StartCoroutineTown()
{
    StartRoutine(StartTown());
}

Routine DungeonManager::StartTutorial()
{
    // With no tutorial to copy, the lesson is recorded as finished and the player goes straight to
    // town.
    if (!tutorial) {
        TutorialManager::instance->ForceEndAllTutorial();
        co_await SaveTutorialState(kTutorialFinished);
        co_await StartTown();
        co_return;
    }
    TutorialManager::ForceResetAllTutorialState();
    Log::Info("StartTutorial");
    // Not awaited, unlike the finished state above, so building the tutorial does not wait for the
    // save.
    SaveTutorialState(kTutorialRunning);
    co_await NextFrame();

    DestroyTown();
    DestroyAllModules();
    // The tutorial takes the town's place in `townInstance`, so DestroyTown removes whichever of
    // the two is standing.
    townInstance = tutorial->Copy({.parent = GetNode()});
    co_await BakeBetweenFrames();
    OpenTutorial();
}

// Needs `townInstance` to hold the tutorial and the mesh to be baked, since it warps the hero to
// the lesson's start.
void DungeonManager::OpenTutorial()
{
    // The tutorial is not chosen from a level list, so it gets fresh level data of its own type,
    // from which the winning condition below is made.
    levelSelectData = std::make_shared<LevelSelectData>();
    levelSelectData->m_type = LevelSelectData::LevelType::Tutorial;

    auto& lessons = townInstance->Get<Tutorial>();
    lessons.InitCharacter();
    WarpHero(lessons.GetStartPoint());
    MenuManager::instance->SetToTutorialView();
    AudioManager::instance->SwitchMusic(kTownMusic);
    BossManager::instance->OpenBossBar(lessons.GetBiosMass());
    // A condition that is already there is kept, so opening the tutorial again does not put a
    // second one in its place.
    if (!winningConditionTicker) {
        winningConditionTicker = levelSelectData->GetWinningCondition();
    }
    *IsInDungeon = true;
    GetView<LevelProgressView>()->ShowTutorial();
}

void DungeonManager::LoadTown()
{
    Time::SetScale(1);
    // The exchange returns the old flag while setting it. The first call starts the return;
    // further calls before it ends reset the time scale and do nothing else.
    if (!std::exchange(instance->m_isReturning, true)) {
        StartOnRunner(instance->ReturnToTown());
    }
}

// Uses `m_isRunning` as a lock: it waits until the flag is free, holds it while the run is taken
// down and the town built, and frees it once the menu is back in its town state. The loading
// screen covers the work in between.
Routine DungeonManager::ReturnToTown()
{
    co_await Until([] { return !*m_isRunning; });
    *m_isRunning = true;
    EndRun();

    GeneralLoadingScreen::Instance->Show("Back to town...");
    DestroyAllModules();
    miniMap->SetActive(false);
    BossManager::instance->HideBossHpBar();
    CameraController::instance->GetNode().SetRotation({});
    // Must come before InitTown, which clears `sceneName`.
    co_await Scenes::Unload(sceneName);

    co_await InitTown();
    co_await WelcomeHeroBack();
    co_await NextFrame();

    MenuManager::instance->SetToDungeonView(false);
    *m_isRunning = false;
    WeatherPFXContainer::instance->HideAll();
    co_await NextFrame();
    GeneralLoadingScreen::Instance->Hide();
    // Cleared last, so LoadTown cannot start a second return while this one is still under way.
    m_isReturning = false;
}

// Resets what a run leaves behind: its winning condition, the loaded enemy set, the flags, the
// horde thresholds, the active curse and the temporary saves. It runs before the scene is
// unloaded.
void DungeonManager::EndRun()
{
    ForceRemoveWinningCondition();
    ProjectZK::GameResource::GameResourceManager::Unload(kEnemySet);
    m_isTownToDungeon = true;
    m_isWon = false;
    *IsInDungeon = false;
    isQuestPoleMode = false;
    HordeManager::instance->Reset();
    Hero::Instance->ExitPortal();
    if (currentPlayingCurse) {
        currentPlayingCurse->Deactive();
        currentPlayingCurse->GetNode().Destroy();
    }
    // The temporary health, potion and shield values belong to the run that has just ended and
    // must not carry over.
    for (const char* key : {Const::TEMPSAVE_HP, Const::TEMPSAVE_POTION, Const::TEMPSAVE_SHIELD}) {
        services::Preferences().Delete(key);
    }
}

// The menu manager is awaited because the first step uses it. Old modules go before the town is
// placed, and the hero data is reset after that, since the reset point belongs to the town.
Routine DungeonManager::InitTown()
{
    co_await CheckedIn(MenuManager::instance);
    MenuManager::instance->SetToDungeonView(false);
    sceneName.clear();
    DestroyAllModules();
    PoolingManager::instance->DestroyNullGameObject();

    PlaceTown();
    // Off the spot where the run ended before the town's triggers can touch it: it may be where the portal stands.
    if (Hero::Instance) {
        WarpHero(Town::Current()->initPoint->Position());
    }
    HeroSwitch().ResetHeroResetDatas(*ChooseHeroesView::chooseHeroTownDatas);
    MatchHeroToRecord();

    // The boss manager is waited for separately, as the town can be placed without it.
    co_await CheckedIn(BossManager::instance);
    BossManager::instance->InitBossContent();
    co_await BakeBetweenFrames();
    Buff::BuffTicker::StopAllTickers();
}

Routine DungeonManager::WelcomeHeroBack()
{
    co_await CheckedIn(Hero::Instance);
    co_await CheckedIn(TownUIContainer::Instance);
    co_await CheckedIn(ActManager::instance);
    Hero::Instance->Revive();
    // InitTown moved the hero before the mesh was baked; this second warp puts the agent on the
    // finished one.
    WarpHero(Town::Current()->initPoint->Position());
    Hero::Instance->RefillItem();
    GetView<LevelWinChestMenu>()->OpenLevelWinChestMenu();
    ActManager::instance->InitAllActViewWithSave();
    Hero::Instance->ExitPortal();
    Hero::Instance->SetTintColor(kWhite);
    BuffBarView::instance->RemoveAll();

    co_await CheckedIn(AudioManager::instance);
    AudioManager::instance->SwitchMusic(kTownMusic);
    ReloadBattlePass();
    PathFinder::instance->StopPath();
}

// Takes down whatever stands in `townInstance` before copying the new town, then sets up its
// characters and zone text.
void DungeonManager::PlaceTown()
{
    DestroyTown();
    townInstance = town->Copy({.parent = GetNode(), .position = Vec3(0)});
    Town::Current()->InitCharacter();
    ReloadTownText();
}

void DungeonManager::DestroyTown()
{
    if (townInstance) {
        townInstance->Destroy();
    }
}

void DungeonManager::ReloadTownText()
{
    if (const Ref<Town> hub = Town::Current()) {
        hub->SetZone(doneDungeonTimes);
    }
}

// The stored hero wins over the one in play: with 3 stored and 1 on the field, this calls
// ChangeHero(1, 3). Equal IDs cause no swap. Both a town and a hero must exist.
void DungeonManager::MatchHeroToRecord()
{
    const int stored = DBModifier::HeroLevelDataModifier::GetCurrentHeroIDWithoutMode();
    if (stored != Hero::Instance->dataSourceID) {
        HeroSwitch().ChangeHero(Hero::Instance->dataSourceID, stored);
    }
}

/// The first frame takes away what was destroyed, and in the second the agents settle on the new mesh.
Routine DungeonManager::BakeBetweenFrames()
{
    co_await NextFrame();
    dungeonGenerator->BakeDungeon();
    co_await NextFrame();
}

// Requires a living Hero::Instance. It moves the hero through the agent, so that the agent does
// not stay behind at the old place.
void DungeonManager::WarpHero(const Vec3& position)
{
    Hero& hero = *Hero::Instance;
    hero.walkSmokePFX->SetActive(false); // Or it would be drawn out along the jump.
    hero.agent->Warp(position);
    hero.walkSmokePFX->SetActive(true);
}
