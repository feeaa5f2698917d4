/*
 * Runs the tutorial level, from its hidden enemies to the walk into town. At the start it collects
 * and hides the enemies and the boss, ties the exit to GoToTown and begins the movement lesson;
 * InitCharacter wakes both lists. The guide path advances by one entry with each OpenNextPath and
 * stops when the hero nears the boss. Once OpenExitPoint has put the exit in place, using it
 * stores the chest, records the lesson as done, clears the run and destroys the level.
 */
#include "game/ui/tutorial/tutorial.h"

#include "engine/base/random.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/path_finder.h"
#include "game/dungeon/points/exit_point.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/ui/results/game_win_view.h"
#include "game/ui/tutorial/tutorial_manager.h"

using namespace engine;
using ProjectVQ::Enemy;
using ProjectVQ::Hero;

ENGINE_REGISTER(Tutorial);

namespace {

constexpr float kBossSightDistance = 10; ///< Metres.

std::vector<Ref<Enemy>> HideEnemiesUnder(const Node& container)
{
    auto enemies = container.FindAllInChildren<Enemy>(Search::All);
    for (const Ref<Enemy>& enemy : enemies) {
        enemy->GetNode().SetActive(false);
    }
    return enemies;
}

void Awaken(const std::vector<Ref<Enemy>>& enemies)
{
    for (const Ref<Enemy>& enemy : enemies) {
        enemy->GetNode().SetActive(true);
        GameManager::Instance().Initial(*enemy);
        enemy->SetStatsWithData();
    }
}

int BiomassOf(const std::vector<Ref<Enemy>>& enemies)
{
    int sum = 0;
    for (const Ref<Enemy>& enemy : enemies) {
        sum += GetRow<ProjectVQ::Data::CharacterData>(enemy->dataSourceID).Biomass;
    }
    return sum;
}

} // namespace

void Tutorial::Describe(Type<Tutorial>& type)
{
    type.Field("startPoint", &Tutorial::startPoint);
    type.Field("endPoint", &Tutorial::endPoint);
    type.Field("exitPoint", &Tutorial::exitPoint);
    type.Field("enemyContainer", &Tutorial::enemyContainer);
    type.Field("bossContainer", &Tutorial::bossContainer);
    type.Field("paths", &Tutorial::paths);
    type.Field("lastBoss", &Tutorial::lastBoss);
    type.Field("pickRuneHint", &Tutorial::pickRuneHint);
    type.Field("pickRunetutorialWall", &Tutorial::pickRunetutorialWall);
}

Ref<Tutorial> Tutorial::Current()
{
    // The level is held in the same slot as the town, and Find tells which of the two stands.
    const bool stands = DungeonManager::instance && DungeonManager::instance->townInstance;
    return stands ? DungeonManager::instance->townInstance->Find<Tutorial>() : Ref<Tutorial>();
}

void Tutorial::OnStart()
{
    characters = HideEnemiesUnder(*enemyContainer);
    boss = HideEnemiesUnder(*bossContainer);
    exitPoint->SetAction(IfAlive(*this, [this] { GoToTown(); }));
    exitPoint->GetNode().SetActive(false);
    TutorialManager::instance->ShowDragToMoveTutorial();
}

void Tutorial::OnUpdate()
{
    if (seeBoss || !Hero::Instance || boss.empty() || !boss.front()) {
        return;
    }
    if (glm::distance(Hero::Instance->GetNode().Position(), boss.front()->GetNode().Position()) < kBossSightDistance) {
        // Latched, so that nearing the boss stops the path only once: otherwise each frame close
        // to the boss would also stop a path opened later.
        seeBoss = true;
        StopPath();
    }
}

void Tutorial::InitCharacter()
{
    Awaken(characters);
    Awaken(boss);
}

int Tutorial::GetBiosMass() const
{
    const int withoutBoss = BiomassOf(characters);
    // With 30 biomass in the enemies and 20 in the boss, the bounds are 31 and 50: above what the
    // enemies give, within what all give together. The boss must be worth at least 1, or the
    // bounds cross.
    return Random().Int(withoutBoss + 1, withoutBoss + BiomassOf(boss));
}

void Tutorial::OpenNextPath()
{
    if (!Hero::Instance) {
        return;
    }
    // With two paths, the first two calls lead to paths[0] and paths[1]; later calls only clear
    // the guide.
    if (pathIndex < Count(paths)) {
        PathFinder::instance->NewPathFind(paths[pathIndex++]);
    } else {
        StopPath();
    }
}

void Tutorial::StopPath() const
{
    PathFinder::instance->StopPath();
}

void Tutorial::OpenExitPoint()
{
    exitPoint->GetNode().SetPosition(endPoint->Position());
    exitPoint->GetNode().SetActive(true);
    GetView<GameWinView>()->GetNode().SetActive(true);
    OpenNextPath();
}

Task<> Tutorial::GoToTown()
{
    Log::Info("GoToTown");
    StopPath();
    GetView<GameWinView>()->Button_Back(); // The way out is near the guard, and the banner would outlast the walk.
    // The chest is stored before the lesson counts as done: a quit in between then plays the lesson again, where the
    // other way round the town would open without its chest.
    co_await ChestSlotManager::instance->NewTutorialTreasure();
    // Writes and reads back until the record shows the lesson as done, so a write that did not
    // take is repeated before the level is given up.
    while (Record().Tutorial() == 0) {
        co_await DBModifier::TutorialStatsModifier::ChangeState(1);
        co_await Record().ReloadTutorialStats();
    }

    const Ref<DungeonManager> run = DungeonManager::instance;
    BossManager::instance->InitBossContent();
    run->ForceRemoveWinningCondition();
    run->enemies.clear();
    // What lies uncollected in the hall would otherwise lie about the town, as a run's leftovers never do.
    run->DestroyAllModules();
    // Can be started ahead of the town, as its routine waits until the player no longer counts as
    // in the dungeon.
    TutorialManager::instance->ShowOpenChestTutorial();
    run->StartCoroutineTown();
    GetNode().Destroy();
}
