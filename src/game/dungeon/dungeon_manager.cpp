/*
 * Runs a dungeon from the choice of a level to its win, floor by floor, and saves the player's
 * progress. StartZone stores the level and calls QuestStartLevel, which loads the enemies if
 * needed and starts BuildFloor. That coroutine fades out, loads the scene, builds the layout,
 * places the hero and opens the floor, whose exit calls QuestStartLevel again. The static
 * m_isRunning keeps two builds from overlapping, and m_isWon carries a win that arrives during a
 * build over to OpenFloor.
 */
#include "game/dungeon/dungeon_manager.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/scene/scenes.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_potion_button.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/game_properties.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/core/ui/general_transition_ui.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/conditions/winning_condition_base.h"
#include "game/dungeon/dungeon_curses.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/dungeon/levels/zone_records.h"
#include "game/dungeon/path_finder.h"
#include "game/dungeon/points/exit_point.h"
#include "game/dungeon/weather_pfx_container.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/ui/hud/buff_bar_view.h"
#include "game/ui/hud/level_progress_view.h"
#include "game/ui/level_select/act_data.h"
#include "game/ui/menu_manager.h"
#include "game/ui/results/game_win_view.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/settings/audio_manager.h"
#include "game/ui/town/town.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"

#include <numeric>

using namespace engine;
using namespace ProjectVQ;
using Game::LevelSelectData;
using UI::GeneralLoadingScreen;
using UI::GeneralTransitionUI;
namespace Resources = ProjectZK::GameResource::GameResourceManager;

namespace {

constexpr float kFadeSeconds = 0.35F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kBannerDelay = 0.75F;
constexpr float kBossInSight = 10; ///< Metres on foot, within which the hero needs no guide.

constexpr int kDeveloperChestTier = 10;
constexpr int kDeveloperProgress = 2000;

/// Reports that the player has "Started" or "Completed" one more of the first zone's levels.
void ReportFirstZoneStep(std::string_view step)
{
    // Lists the event for every stage of the zone, whatever level is being played. For "Started"
    // the chain begins with Onboarding:Dungeon1_1_Started, then Onboarding:Dungeon1_2_Started, up
    // to zoneStages.
    std::vector<std::string> chain;
    for (int stage = 1; stage <= GameProperties::zoneStages; ++stage) {
        chain.push_back(fmt::format("Onboarding:Dungeon1_{}_{}", stage, step));
    }
    OnBoardingEventSender::SendEventChain(chain);
}

} // namespace

ENGINE_REGISTER(DungeonManager);

void DungeonManager::Describe(Type<DungeonManager>& type)
{
    type.Field("miniMap", &DungeonManager::miniMap);
    type.Field("town", &DungeonManager::town);
    type.Field("tutorial", &DungeonManager::tutorial);
    type.Field("questSettingCollection", &DungeonManager::questSettingCollection);
    type.Field("worldLayerMask", &DungeonManager::worldLayerMask);
    type.Field("enemieBubbleChance", &DungeonManager::enemieBubbleChance);
    type.Field("enemyCountPerBubble", &DungeonManager::enemyCountPerBubble);
}

void DungeonManager::OnWake()
{
    // Static methods and callbacks reach the manager through this, so it must be set before any of
    // them runs.
    instance = this;
    dungeonGenerator = GetNode().FindInChildren<DungeonGenerator>();
    miniMap->SetActive(false);
    // The applier has to sit on the same node as the manager, as its event is subscribed to on the
    // next line.
    dungeonCursesApplier = GetNode().Get<DungeonCursesApplier>();
    dungeonCursesApplier->OnSelected.Add(*this, &DungeonManager::OnCurseSelected);
}

void DungeonManager::OnUpdate()
{
    // The path to the boss is measured only while a boss exists and the guide is running, which
    // spares the search on other frames.
    if (boss && PathFinder::instance->isPathFinding &&
        CharacterUltility::CalculatePath(*Hero::Instance, boss->Position(), kBossInSight) < kBossInSight) {
        PathFinder::instance->rePath = false;
        PathFinder::instance->StopPath();
    }
    if (!GameMananger::Instance().CloseDebugInput) {
        HandleDeveloperKeys();
    }
}

void DungeonManager::HandleDeveloperKeys()
{
    if (const Ref<Town> hub = Town::Current(); hub && Input::WasPressed(Key::T)) {
        ChestSlotManager::instance->RemoveAllTreasure();
        Log::Info("{}", cycleTimes);
        ChestSlotManager::instance->NewTreasure(kDeveloperChestTier, cycleTimes);
        ChestSlotManager::instance->InitTown(hub->treasurePos);
    }
    if (Input::WasPressed(Key::D)) {
        // Fills the list with the IDs 0 to 2000, hence the one extra element.
        std::vector<int> ids(kDeveloperProgress + 1);
        std::iota(ids.begin(), ids.end(), 0);
        SetDoneDungeonTimes(kDeveloperProgress, std::move(ids));
        DungeonSave();
    }
}

void DungeonManager::StartZone(const LevelSelectData& level, const ActData& bonuses)
{
    levelSelectData = std::make_shared<LevelSelectData>(level);
    actData = std::make_shared<ActData>(bonuses);
    MenuManager::instance->SetToDungeonView(true);
    // Only a level whose ID is not yet in the finished list reports a start, so replays stay out
    // of the onboarding events.
    if (std::ranges::count(doneDungeonIds, levelSelectData->ID) == 0) {
        ReportFirstZoneStep("Started");
    }
    QuestStartLevel();
}

// Static and without arguments, so that an exit can hold it as its action. It returns before the
// floor exists, since the build goes on in a coroutine.
void DungeonManager::QuestStartLevel()
{
    if (*m_isRunning) {
        return;
    }
    GeneralLoadingScreen::Instance->root->SetActive(true);
    instance->miniMap->SetActive(true);

    // Captures nothing and looks up the instance when called, which may be much later, after the
    // enemies have loaded.
    const auto build = [] { StartOnRunner(instance->BuildFloor()); };
    if (Resources::IsLoaded(kEnemySet)) {
        build();
        return;
    }
    Resources::Init(
        kEnemySet, build,
        [](const std::string& name) {
            GeneralLoadingScreen::Instance->SetLog(Locale::Format("Loading asset: {}", name));
        },
        [] { instance->CancelFloor(); });
}

/// The enemies are loaded before the first floor, so the town still stands.
void DungeonManager::CancelFloor()
{
    // Takes back what StartZone and QuestStartLevel had already switched on: the loading screen,
    // the minimap and the dungeon view.
    GeneralLoadingScreen::Instance->Hide();
    miniMap->SetActive(false);
    MenuManager::instance->SetToDungeonView(false);
    Hero::Instance->ExitPortal();
}

Routine DungeonManager::BuildFloor()
{
    // Checked again because the flag is still false while enemies load. Two calls made in that
    // time would both get here, and the second must stop.
    if (*m_isRunning) {
        co_return;
    }
    *m_isRunning = true;
    BuffBarView::instance->RemoveAll();
    GeneralTransitionUI::Instance->FadeIn();
    // Waits out the fade, so that the scene and layout change behind a covered screen.
    co_await GameSeconds(kFadeSeconds);
    Hero::Instance->Pause();

    // Floors of one level share a scene, so it is loaded only when the name differs, as on the way
    // in from town, where the name is empty.
    if (sceneName != levelSelectData->sceneName) {
        co_await LoadLevelScene();
    }
    co_await BuildLayout();
    co_await EnterFloor();
    OpenFloor();
}

Routine DungeonManager::LoadLevelScene()
{
    BossManager::instance->OpenBossBar(levelSelectData->bios);
    sceneName = levelSelectData->sceneName;
    co_await Scenes::Load(sceneName);
    // The town stays up until the level's scene has loaded.
    DestroyTown();
    InputPotionButton::instance->Init();
    co_await NextFrame();
}

Routine DungeonManager::BuildLayout()
{
    DestroyAllModules();
    co_await NextFrame();
    // Created on the first floor and kept for the following ones, so a condition can span the
    // whole run until ForceRemoveWinningCondition takes it away.
    if (!winningConditionTicker) {
        winningConditionTicker = levelSelectData->GetWinningCondition();
    }
    // Before the build, because portals turn to the camera as they appear.
    CameraController::instance->GetNode().SetRotation(Yaw(levelSelectData->cameraRotate));
    // Each floor draws its own layout, so a level with several can repeat one. The choice is kept
    // in the member for later use on the same floor.
    dungeonLayoutItem = Random().Pick(levelSelectData->dungeonLayouts);
    dungeonGenerator->Init(dungeonLayoutItem.dungeonThemes, dungeonLayoutItem.flowAsset, dungeonLayoutItem.GridSize);
    co_await dungeonGenerator->StartBuildDungeon();
}

Routine DungeonManager::EnterFloor()
{
    co_await GameSeconds(kSettleSeconds);
    // The hero is moved and turned while still paused and before the fade is lifted.
    WarpHero(dungeonGenerator->startPoint->Position());
    Hero::Instance->GetNode().SetRotation(dungeonGenerator->startPoint->Rotation());
    GeneralTransitionUI::Instance->FadeOut();
    Hero::Instance->Resume();

    const auto objective = GetView<LevelProgressView>();
    objective->SetLevelText(levelSelectData->AddLevelProgessString);
    objective->GetNode().SetActive(true);
    co_await GameSeconds(kSettleSeconds);

    // Forgets the dead of the previous floor before the new enemies are spawned.
    ClearDeadEnemies();
    SpawnMonster();
    SetWeather();
}

void DungeonManager::OpenFloor()
{
    if (const Ref<Node> exit = dungeonGenerator->exitPoint) {
        // Closes the loop of the run: using the exit builds the next floor.
        exit->Get<ExitPoint>().SetAction(&QuestStartLevel);
        PathFinder::instance->GuideTo(exit);
    } else {
        PathFinder::instance->StopPath();
    }
    Hero::Instance->ExitPortal();
    AudioManager::instance->SwitchMusic(levelSelectData->audioID);
    *m_isRunning = false;
    *IsInDungeon = true;
    GeneralLoadingScreen::Instance->Hide();

    // Reads the flag and clears it in one step, so later floors of the same run do not schedule
    // the banner.
    if (std::exchange(m_isTownToDungeon, false)) {
        TimerManager::Schedule(kBannerDelay, &ShowQuestStart);
    }
    if (m_isWon) { // The last soul arrived while the screen faded.
        // The exit was given its action a few lines above, so a win from during the build has to
        // close it here. The winning condition is then not told of the floor, as there is nothing
        // left to win.
        CloseExit();
        BossManager::instance->MovePortalToHero();
    } else if (winningConditionTicker) {
        winningConditionTicker->OnFloorOpened();
    }
}

// Runs from a timer after the floor has opened, and reads the level through the instance because
// it is static. A level with boss groups gets the fixed boss texts, any other the texts of its own
// winning condition.
void DungeonManager::ShowQuestStart()
{
    const auto objective = GetView<LevelProgressView>();
    const LevelSelectData& level = *instance->levelSelectData;
    if (instance->CheckWinOrBoss()) {
        objective->ShowQuestStart("WinningConditionTitle_Boss", "WinningConditionDescription_Boss");
    } else {
        objective->ShowQuestStart(level.GetWinningConditionTitleTranslationKey(),
                                  level.GetWinningConditionDescriptionTranslationKey());
    }
    dungeonCursesApplier->StartRoll();
}

void DungeonManager::SetWeather()
{
    // The sand wind uses the first effect in the container, so the order of that list matters.
    switch (instance->levelSelectData->weatherPFX) {
    case LevelSelectData::WeatherPFX::sandWind:
        Log::Info("SetWEather");
        At(WeatherPFXContainer::instance->weatherPFXs, 0)->SetActive(true);
        break;
    case LevelSelectData::WeatherPFX::none:
        WeatherPFXContainer::instance->HideAll();
        break;
    }
}

void DungeonManager::OnCurseSelected(Ref<DungeonCursesBase> curse)
{
    currentPlayingCurse = curse;
    curse->Active();
}

void DungeonManager::DestroyAllModules()
{
    dungeonGenerator->Clear();
}

bool DungeonManager::CheckWinOrBoss() const
{
    // Answers from the level's data alone: it does not tell whether a boss is present or the run
    // has been won.
    return !levelSelectData->bossGroups.empty();
}

void DungeonManager::SpawnWinWithSetting(bool drop, bool updateLeaderboard)
{
    // Set first, so that a floor still being built finds the win when it opens.
    m_isWon = true;
    CloseExit();

    const bool earnsChest = !GameMananger::Instance().isSeasonEnd;
    GetView<LevelWinChestMenu>()->newTreasure = earnsChest;
    if (earnsChest) {
        // The tier must be worked out before RaiseProgress. With 5 stages to a zone, winning level
        // 4 at progress 4 gives 4 / 5 + 1 = 1; after the raise to 5 it would give 2.
        ChestSlotManager::instance->NewTreasure(doneDungeonTimes / GameProperties::zoneStages + 1, cycleTimes);
    }
    RaiseProgress();
    // Not awaited, so the results below do not wait for the save to finish.
    DungeonSave();

    // Taken while the boss handle is still set, as it is cleared at the end. A win without a boss
    // uses the hero's position.
    const Vec3 point = boss ? boss->Position() : Hero::Instance->Position();
    BossManager::instance->BossDefeated(dungeonGenerator->DungeonLayoutContainer, drop, updateLeaderboard, point);
    GetView<GameWinView>()->GetNode().SetActive(true);
    boss = nullptr;
}

void DungeonManager::CloseExit()
{
    // Some floors have no exit, and for them this does nothing.
    if (const Ref<Node> exit = dungeonGenerator->exitPoint) {
        exit->Get<ExitPoint>().Close();
    }
}

void DungeonManager::RaiseProgress()
{
    // IDs count from 0 and progress counts cleared levels. At progress 4, clearing ID 4 raises it
    // to 5, while replaying ID 2 changes nothing. Levels off the main road neither raise progress
    // nor report a completion.
    if (levelSelectData->mainRoad && levelSelectData->ID >= doneDungeonTimes) {
        doneDungeonTimes = levelSelectData->ID + 1;
        ReportFirstZoneStep("Completed");
    }
}

void DungeonManager::ForceRemoveWinningCondition()
{
    // Empties the shared handle before taking the condition down, so a second call does nothing
    // and the next BuildLayout asks the level for a new one.
    if (const auto condition = std::exchange(winningConditionTicker, nullptr)) {
        condition->SetEnabled(false); // Or it could still win in what is left of the frame.
        condition->GetNode().Destroy();
    }
}

void DungeonManager::SetDoneDungeonTimes(int times, std::vector<int> ids)
{
    // Replaces both values in memory only, and can lower them too. Storing the count takes a
    // separate DungeonSave.
    doneDungeonTimes = times;
    doneDungeonIds = std::move(ids);
}

Task<> DungeonManager::DungeonSave()
{
    // Each write is followed by a reload, so that the record matches what was stored before it is
    // used again.
    co_await DBModifier::ZoneTimesModifier::SetZoneTImes(doneDungeonTimes);
    co_await Record().ReloadZoneTimes();
    // The highest count only goes up: with 12 on record and 9 done now, the second write is
    // skipped.
    if (Record().HighestDungeonTimes() < doneDungeonTimes) {
        co_await DBModifier::ZoneTimesModifier::SetHighestDungeonTimes(doneDungeonTimes);
        co_await Record().ReloadHighestDungeonTimes();
    }
}
