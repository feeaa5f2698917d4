#pragma once

#include "engine/layout/layout_generator.h"

class DungeonObstacle;

namespace engine {
class NavSurface;
} // namespace engine

/// Builds and clears the floors: their layout, their navigation mesh, and the containers of all that stands on them.
class DungeonGenerator : public engine::Component {
public:
    void Init(std::vector<std::shared_ptr<engine::LayoutTheme>> dungeonThemes,
              std::shared_ptr<engine::LayoutFlow> flowAsset, const engine::Vec3& gridSize);
    /// Builds the layout, bakes it and finds its markers.
    engine::Routine StartBuildDungeon();
    void BuildDungeon();
    /// Bakes whatever stands in the world, be it a floor or the town.
    void BakeDungeon();
    void GetAllDungeonItems();
    /// Takes effect at the end of the frame.
    void Clear();

    /// A hand-made room in place of a generated floor.
    void Init(engine::Ref<engine::Node> room);
    engine::Routine StartBuildBoss();
    void GetAllBossItems();

    engine::Ref<engine::Node> GetLayoutContainer() const { return DungeonLayoutContainer; }
    engine::Ref<engine::Node> GetDungeonEnemyContainer() const { return DungeonEnemyContainer; }
    engine::Ref<engine::Node> GetDungoenDropItemContainer() const { return DungoenDropItemContainer; }
    engine::Ref<engine::Node> GetStartPoint() const { return startPoint; }
    engine::Ref<engine::Node> GetExitPoint() const { return exitPoint; }
    const std::vector<engine::Ref<engine::Node>>& GetEnemySpawnPoints() const { return enemySpawnPoints; }
    const std::vector<engine::Ref<DungeonObstacle>>& GetDungeonObstacles() const { return dungeonObstacles; }

    engine::Ref<engine::Node> DungeonLayoutContainer;
    engine::Ref<engine::Node> DungeonEnemyContainer;
    engine::Ref<engine::Node> DungeonBulletContainer;
    engine::Ref<engine::Node> DungoenDropItemContainer;
    std::vector<engine::Ref<engine::Node>> enemySpawnPoints;
    engine::Ref<engine::Node> startPoint;
    engine::Ref<engine::Node> exitPoint; ///< A floor may have none.
    std::vector<engine::Ref<DungeonObstacle>> dungeonObstacles;

private:
    void OnWake() override;

    engine::Ref<engine::LayoutGenerator> dungeon;
    engine::Ref<engine::LayoutGrid> gridFlowDungeonConfig;
    engine::Ref<engine::LayoutSpawner> pooledDungeonSceneProvider; ///< Makes every prop under the layout container.
    std::vector<engine::Ref<engine::NavSurface>> navMeshSurfaces;
    engine::Ref<engine::Node> bossRoom;
};

/// The game's hook on a finished layout. The generator's own steps have so far been enough.
class MyDungeonListener : public engine::LayoutListener {
public:
    void OnLayoutBuilt() override {}
};

/// Builds a floor by itself when it starts, for looking at a theme without playing.
class RandomDungeonGenerator : public engine::Component {
public:
    static void Describe(engine::Type<RandomDungeonGenerator>& type);

    void BakeNM();

private:
    void OnStart() override;

    engine::Ref<engine::LayoutGenerator> dungeon;
    std::vector<engine::Ref<engine::NavSurface>> navMeshSurfaces;
};
