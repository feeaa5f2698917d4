/*
 * Builds a floor from a random seed, bakes its navigation mesh and collects the markers that the
 * run controller needs. Themes and flow are set first; the build routine then generates, waits
 * briefly, bakes and gathers. A boss room takes a shorter path: a ready-made room is copied in,
 * then baked and read. Clear empties the containers and marker lists between floors. A separate
 * component generates and bakes a layout by itself when it starts.
 */
#include "game/dungeon/layout/dungeon_generator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/navigation/nav_surface.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_obstacle.h"
#include "game/rewards/chests/chest_controller.h"

using namespace engine;

namespace {

constexpr float kSettleSeconds = 0.1F; ///< Between building and baking, in which the props start and the old ones go.

// Scales a fraction to a whole seed below 2 to the power of 31: 0.5 gives 1073741824.
void BuildWithNewSeed(LayoutGenerator& generator)
{
    constexpr float kSeeds = 2147483648.0F;
    generator.SetSeed(static_cast<std::uint32_t>(Random().Float() * kSeeds));
    generator.Build();
}

void RemoveMeshes(const std::vector<Ref<NavSurface>>& surfaces)
{
    for (const Ref<NavSurface>& surface : surfaces) {
        surface->RemoveMesh();
    }
}

} // namespace

ENGINE_REGISTER(DungeonGenerator);
ENGINE_REGISTER(MyDungeonListener);
ENGINE_REGISTER(RandomDungeonGenerator);

// The containers are found by name, so renaming those child nodes breaks the lookup. The spawner
// is given its parent last, once the layout container is known.
void DungeonGenerator::OnWake()
{
    const Node& node = GetNode();
    DungeonLayoutContainer = node.FindChild("DungeonLayout");
    DungeonEnemyContainer = node.FindChild("DungeonEnemy");
    DungeonBulletContainer = node.FindChild("DungeonBullet");
    DungoenDropItemContainer = node.FindChild("DungeonDropItem");
    dungeon = node.Get<LayoutGenerator>();
    gridFlowDungeonConfig = node.Get<LayoutGrid>();
    navMeshSurfaces = node.FindAll<NavSurface>();
    pooledDungeonSceneProvider = node.Get<LayoutSpawner>();
    pooledDungeonSceneProvider->SetItemParent(DungeonLayoutContainer);
}

void DungeonGenerator::Init(std::vector<std::shared_ptr<LayoutTheme>> dungeonThemes,
                            std::shared_ptr<LayoutFlow> flowAsset, const Vec3& gridSize)
{
    dungeon->SetThemes(std::move(dungeonThemes));
    gridFlowDungeonConfig->SetFlow(std::move(flowAsset));
    gridFlowDungeonConfig->SetCellSize(gridSize);
}

Routine DungeonGenerator::StartBuildDungeon()
{
    BuildDungeon();
    co_await GameSeconds(kSettleSeconds);
    BakeDungeon();
    GetAllDungeonItems();
}

void DungeonGenerator::BuildDungeon()
{
    BuildWithNewSeed(*dungeon);
}

void DungeonGenerator::BakeDungeon()
{
    // All old meshes are removed before the first new one is built, so none of them lingers beside
    // a fresh mesh.
    RemoveMeshes(navMeshSurfaces);
    for (const Ref<NavSurface>& surface : navMeshSurfaces) {
        surface->Build();
    }
}

// Sorts the layout's direct children by parts of their names, while obstacles are searched for
// throughout the children. Spawn points are appended, so Clear must run between floors or old
// markers stay in the list. If several start or exit points match, the last one wins.
void DungeonGenerator::GetAllDungeonItems()
{
    dungeonObstacles = DungeonLayoutContainer->FindAllInChildren<DungeonObstacle>();
    for (const Ref<Node>& prop : DungeonLayoutContainer->Children()) {
        const std::string& name = prop->Name();
        if (Contains(name, "EnemySpawnPoint")) {
            enemySpawnPoints.push_back(prop);
        } else if (Contains(name, "StartPoint")) {
            startPoint = prop;
        } else if (Contains(name, "ExitPoint")) {
            exitPoint = prop;
        } else if (Contains(name, "Prop_TreasureChest")) {
            prop->FindInChildren<ChestController>()->Initial();
        }
    }
}

void DungeonGenerator::Clear()
{
    dungeon->DestroyLayout();
    DungeonLayoutContainer->DestroyChildren();
    DungeonEnemyContainer->DestroyChildren();
    // The manager's list is emptied along with the enemy nodes, so that it does not keep
    // references to destroyed enemies.
    DungeonManager::instance->enemies.clear();
    DungeonBulletContainer->DestroyChildren();
    DungoenDropItemContainer->DestroyChildren();
    enemySpawnPoints.clear();
    dungeonObstacles.clear();
    startPoint = nullptr;
    exitPoint = nullptr;
}

void DungeonGenerator::Init(Ref<Node> room)
{
    // Placed in the layout container, so that Clear takes the room away with the rest.
    bossRoom = room->Copy({.parent = DungeonLayoutContainer});
}

// Needs the room copied in by Init beforehand. The wait gives its props time to start before the
// bake.
Routine DungeonGenerator::StartBuildBoss()
{
    co_await GameSeconds(kSettleSeconds);
    BakeDungeon();
    GetAllBossItems();
}

// Reads the markers from fixed child names of the room rather than searching the layout, and sets
// no exit point.
void DungeonGenerator::GetAllBossItems()
{
    startPoint = bossRoom->FindChild("StartPoint");
    std::ranges::copy(bossRoom->FindChild("SpawnPoints")->Children(), std::back_inserter(enemySpawnPoints));
}

void RandomDungeonGenerator::Describe(Type<RandomDungeonGenerator>& type)
{
    type.Field("dungeon", &RandomDungeonGenerator::dungeon);
    type.Field("navMeshSurfaces", &RandomDungeonGenerator::navMeshSurfaces);
}

void RandomDungeonGenerator::OnStart()
{
    dungeon->DestroyLayout();
    RemoveMeshes(navMeshSurfaces);
    BuildWithNewSeed(*dungeon);
    Log::Info("Bake Nav Mesh1");
    // The bake waits for the new layout to settle, as it does in StartBuildDungeon; the old meshes
    // are already gone by then.
    CallAfter(kSettleSeconds, [this] { BakeNM(); });
}

void RandomDungeonGenerator::BakeNM()
{
    Log::Info("Bake Nav Mesh2");
    for (const Ref<NavSurface>& surface : navMeshSurfaces) {
        Log::Info("Bake Nav Mesh3");
        surface->Build();
    }
}
