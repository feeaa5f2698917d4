/*
 * Remembers which navigation obstacles under a prop were active, so that switching them off can be
 * undone.
 */
#include "game/dungeon/layout/dungeon_obstacle.h"

#include "engine/navigation/nav_obstacle.h"

using namespace engine;

ENGINE_REGISTER(DungeonObstacle);

void DungeonObstacle::OnStart()
{
    navMeshObstacles = GetNode().FindAllInChildren<NavObstacle>();
}

void DungeonObstacle::TempClose()
{
    // Clearing first keeps entry i here matched to obstacle i, the pairing `Resume` relies on.
    navMeshObstaclesBool.clear();
    for (const Ref<NavObstacle>& obstacle : navMeshObstacles) {
        navMeshObstaclesBool.push_back(obstacle->GetNode().IsActiveSelf());
        obstacle->GetNode().SetActive(false);
    }
}

void DungeonObstacle::Resume()
{
    for (std::size_t i = 0; i < navMeshObstaclesBool.size(); ++i) {
        navMeshObstacles[i]->GetNode().SetActive(navMeshObstaclesBool[i]);
    }
}
