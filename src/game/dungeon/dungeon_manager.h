#pragma once

#include "engine/base/slot.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/dungeon/level_select_data.h"

class DungeonGenerator;
struct ActData;
struct QuestSettingCollection;

namespace ProjectVQ {
class DungeonCursesApplier;
class DungeonCursesBase;
class Enemy;
} // namespace ProjectVQ

/// What the player gained in a run, for the results screen.
struct DungeonFormation {
    void Init() { *this = {}; }

    int goldGet = 0;
    int enemyKill = 0;
    int runeGet = 0;
    int expGet = 0;
};

/// Owns the current run and the player's progress, and switches the world between the town, the tutorial and the
/// floors of a level.
class DungeonManager : public engine::Component {
public:
    using Enemies = std::vector<engine::Ref<ProjectVQ::Enemy>>;

    static constexpr char kEnemySet[] = "Enemies"; ///< The label of the templates that a run keeps loaded.

    static inline engine::Ref<DungeonManager> instance;
    static inline engine::Ref<ProjectVQ::DungeonCursesApplier> dungeonCursesApplier;
    static inline engine::Ref<ProjectVQ::DungeonCursesBase> currentPlayingCurse;
    static inline engine::Ref<ProjectVQ::DungeonWinningCondition::DungeonWinningConditionBase> winningConditionTicker;
    static inline engine::Slot<bool> m_isRunning; ///< A floor or the town is being built.
    static inline engine::Slot<bool> IsInDungeon; ///< In a run or the tutorial.

    static void Describe(engine::Type<DungeonManager>& type);

    // The run

    /// Keeps copies of both.
    void StartZone(const ProjectVQ::Game::LevelSelectData& level, const ActData& bonuses);
    /// Builds the run's next floor.
    static void QuestStartLevel();
    static void ShowQuestStart();
    static void SetWeather();
    /// Whether a full soul bar calls a boss, rather than winning at once.
    bool CheckWinOrBoss() const;
    void SpawnWin() { SpawnWinWithSetting(true, true); }
    void SpawnWinWithSetting(bool drop, bool updateLeaderboard);
    void ForceRemoveWinningCondition();
    void OnCurseSelected(engine::Ref<ProjectVQ::DungeonCursesBase> curse);
    void DestroyAllModules();

    // The town and the tutorial

    /// Leaves whatever stands, so that start-up can build the town or the tutorial anew.
    void Initial();
    /// The first town after a sign-in or the tutorial.
    engine::Routine StartTown();
    void StartCoroutineTown();
    engine::Routine StartTutorial();
    /// Ends the run. It waits for a floor that is being built, and is ignored on the way back to town.
    static void LoadTown();
    void ReloadTownText();

    // Progress

    void SetDoneDungeonTimes(int times, std::vector<int> ids);
    void SetChestCycleTimes(int times) { cycleTimes = times; }
    engine::Task<> DungeonSave();
    int TempDoneDungeonTimes() const { return doneDungeonTimes; }
    int TempCycleTimes() const { return cycleTimes; }
    const std::vector<int>& GetDungeonIds() const { return doneDungeonIds; }

    // Enemies. The three queries answer the same list, which holds until the next query.

    const Enemies& GetAliveEnemies();
    const Enemies& GetAliveEnemiesByID(int id);
    const Enemies& GetDeadEnemiesByID(int id);
    void RemoveDeadEnemy(engine::Ref<ProjectVQ::Enemy> ai);
    void ClearDeadEnemies() { deadEnemies.clear(); }
    void SpawnMonster();
    void SpawnBoss();
    void StartBossRoom();

    engine::Ref<DungeonGenerator> dungeonGenerator;
    engine::Ref<engine::Node> townInstance; ///< The town or the tutorial; none during a run.
    DungeonLayoutItem dungeonLayoutItem;    ///< The recipe of this floor.
    Enemies enemies;                        ///< The living, who enter themselves.
    Enemies deadEnemies;                    ///< Until they dissolve.
    engine::Ref<ProjectVQ::Enemy> boss;
    std::shared_ptr<ProjectVQ::Game::LevelSelectData> levelSelectData; ///< Of the latest run; null before the first.
    std::shared_ptr<ActData> actData;                                  ///< Likewise.
    std::string sceneName;                                             ///< Of the level; empty in town.
    int doneDungeonTimes = 0;                                          ///< Main-road levels cleared.
    int cycleTimes = 0;                                                ///< The place in the cycle of chests.
    std::vector<int> doneDungeonIds;
    DungeonFormation dungeonFormation;
    bool isQuestPoleMode = false; ///< Quest points raise their flags.

private:
    void OnWake() override;
    void OnUpdate() override;
    void HandleDeveloperKeys();

    void CancelFloor();
    engine::Routine BuildFloor();
    engine::Routine LoadLevelScene();
    engine::Routine BuildLayout();
    engine::Routine EnterFloor();
    void OpenFloor();
    void CloseExit();
    void RaiseProgress();

    engine::Routine ReturnToTown();
    void EndRun();
    engine::Routine InitTown();
    void OpenTutorial();
    void PlaceTown();
    void DestroyTown();
    engine::Routine BakeBetweenFrames();
    static void WarpHero(const engine::Vec3& position);
    static void MatchHeroToRecord();
    engine::Routine WelcomeHeroBack();

    const Enemies& SelectByID(const Enemies& from, int id);
    void ChooseFloorSets();
    bool RollBubble() const;
    std::vector<std::string> PickGroup(int budget);
    Enemies SpawnGroup(const std::vector<std::string>& names, const engine::Node& marker);
    engine::Vec3 SpawnPosition(const engine::Node& marker, int groupSize) const;

    engine::Ref<engine::Node> miniMap;
    engine::Ref<engine::Node> town;
    engine::Ref<engine::Node> tutorial;
    std::shared_ptr<QuestSettingCollection> questSettingCollection;
    engine::LayerMask worldLayerMask; ///< The ground that enemies are put on.
    float enemieBubbleChance = 100;   ///< Percent that a spawn marker gets a group.
    int enemyCountPerBubble = 1;      ///< The biomass of a group, before the level's density.

    std::vector<EnemySet> tempEnemySets; ///< Every set of the level, shuffled.
    std::vector<EnemySet> currentEnemySets;
    Enemies tempEnemies;
    bool m_isTownToDungeon = true; ///< The next floor is a run's first.
    bool m_isWon = false;
    bool m_isReturning = false; ///< From `LoadTown` until the town stands.
};
