// How the run controller populates a floor, calls the boss, and answers who is about.

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/combat/characters/enemy.h"
#include "game/core/data/combat_tables.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/dungeon/path_finder.h"
#include "game/ui/hud/level_progress_view.h"

using namespace engine;
using namespace ProjectVQ;
using Data::CharacterData;

namespace {

// In metres.
constexpr float kSpreadPerEnemy = 0.5F; ///< Times the marker's scale.
constexpr float kSpawnLift = 0.5F;
constexpr float kGroundRayLift = 10;
constexpr float kMeshSearchRadius = 5;

// Multiplied by the length of the current frame to give a delay, so at 60 frames a second it comes
// to about 2 * 0.0167 = 0.033 seconds.
constexpr float kSettleFrames = 2;

std::vector<const CharacterData*> SpawnableRows()
{
    std::vector<const CharacterData*> rows;
    for (const CharacterData& row : AllRows<CharacterData>()) {
        if (row.FloorReq > 0) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Copies the named original to the given placement, then initialises it before its stats are set
// from data. The nav agent, where there is one, is switched off at once and comes back about two
// frames later. The callback is bound to the agent's life because the enemy may be destroyed in
// between.
Enemy& CreateEnemy(const std::string& name, const Placement& placement)
{
    const Ref<Node> original = ProjectZK::GameResource::GameResourceManager::Load(DungeonManager::kEnemySet, name);
    auto& enemy = original->Copy(placement).Get<Enemy>();
    GameManager::Instance().Initial(enemy);
    enemy.SetStatsWithData();
    if (const Ref<NavAgent> agent = enemy.agent) {
        agent->SetEnabled(false);
        TimerManager::Schedule(kSettleFrames * Time::Delta(), IfAlive(*agent, [agent] { agent->SetEnabled(true); }));
    }
    return enemy;
}

} // namespace

// Hands out a copy, so a caller can walk it while `enemies` itself changes. The copy lives in
// `tempEnemies`, which the two lookups by ID also fill, so the next call to any of the three
// overwrites it. Null entries are not filtered out here.
const DungeonManager::Enemies& DungeonManager::GetAliveEnemies()
{
    tempEnemies = enemies;
    return tempEnemies;
}

const DungeonManager::Enemies& DungeonManager::GetAliveEnemiesByID(int id)
{
    return SelectByID(enemies, id);
}

const DungeonManager::Enemies& DungeonManager::GetDeadEnemiesByID(int id)
{
    return SelectByID(deadEnemies, id);
}

// Clears the shared buffer before copying, so `from` must not be `tempEnemies`. The result holds
// until the next lookup; null entries are skipped.
const DungeonManager::Enemies& DungeonManager::SelectByID(const Enemies& from, int id)
{
    tempEnemies.clear();
    std::ranges::copy_if(from, std::back_inserter(tempEnemies),
                         [id](const Ref<Enemy>& enemy) { return enemy && enemy->dataSourceID == id; });
    return tempEnemies;
}

// Takes the reference by value, so it stays good even if the caller passes an element of
// `deadEnemies`, which the erase shifts about. Living enemies must drop it from their own storage
// too.
void DungeonManager::RemoveDeadEnemy(Ref<Enemy> ai)
{
    std::erase(deadEnemies, ai);
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy) {
            std::erase(enemy->compareCharacterStorage, ai);
        }
    }
}

void DungeonManager::SpawnMonster()
{
    std::erase(enemies, nullptr);
    // Must come before the loop, because PickGroup draws from the sets chosen here.
    ChooseFloorSets();
    // Density is a percentage and the fraction is dropped: 5 per bubble at a density of 50 gives
    // 2. Every marker that passes its roll gets this whole budget, not a share of it.
    const int budget = enemyCountPerBubble * levelSelectData->monsterDensity / 100;
    for (const Ref<Node>& marker : dungeonGenerator->enemySpawnPoints) {
        if (!RollBubble()) {
            continue;
        }
        for (const Ref<Enemy>& enemy : SpawnGroup(PickGroup(budget), *marker)) {
            enemy->GetNode().SetActive(false); // Until the hero comes near.
        }
    }
}

void DungeonManager::ChooseFloorSets()
{
    tempEnemySets.clear();
    for (const std::shared_ptr<MonsterGroup>& group : levelSelectData->AddMonsterGroups) {
        tempEnemySets.push_back(group->enemySet);
    }
    Random().Shuffle(tempEnemySets);
    // Taking the front of a shuffled list never picks the same entry twice. The clamp covers odd
    // settings: a limit of 3 with two groups gives 2, and a negative limit gives none.
    const int picked = std::clamp(levelSelectData->maxPickEnemySet, 0, Count(tempEnemySets));
    currentEnemySets.assign(tempEnemySets.begin(), tempEnemySets.begin() + picked);
}

void DungeonManager::SpawnBoss()
{
    if (!dungeonGenerator->enemySpawnPoints.empty() && CheckWinOrBoss()) {
        const Ref<Node> marker = Random().Pick(dungeonGenerator->enemySpawnPoints);
        currentEnemySets = {Random().Pick(levelSelectData->bossGroups)->enemySet};
        if (RollBubble()) {
            SpawnGroup(PickGroup(1), *marker);
        }
    }
    StartBossRoom();
}

void DungeonManager::StartBossRoom()
{
    // Null entries go first because the search below dereferences each one it looks at.
    std::erase(enemies, nullptr);
    if (enemies.empty()) {
        boss = nullptr;
        return;
    }
    const auto flagged = std::ranges::find_if(enemies, [](const Ref<Enemy>& enemy) { return enemy->isBoss; });
    // Without a flagged boss, the first enemy in the list takes the part, so the bar and the path
    // still have a target.
    boss = flagged != enemies.end() ? *flagged : enemies.front();

    boss->SetClonedHPBar(false);
    BossManager::instance->SetBoss(boss);
    BossManager::instance->BossRoomStart();
    GetView<LevelProgressView>()->GetNode().SetActive(false);
    PathFinder::instance->GuideTo(boss->GetNode());
}

bool DungeonManager::RollBubble() const
{
    // The chance is a percentage: a draw of 34 passes at 40 and fails at 30, and a chance of 0
    // never passes.
    return Random().Float(0, 100) < enemieBubbleChance;
}

/// From whichever of the current sets first yields anyone.
std::vector<std::string> DungeonManager::PickGroup(int budget)
{
    const std::vector<const CharacterData*> rows = SpawnableRows();
    // Shuffled on each call, so that the same set does not always get the first try. Later sets
    // are asked only when the earlier ones return no names.
    Random().Shuffle(currentEnemySets);
    for (const EnemySet& set : currentEnemySets) {
        if (std::vector<std::string> names = set.PickEnemy(budget, rows); !names.empty()) {
            return names;
        }
    }
    return {};
}

DungeonManager::Enemies DungeonManager::SpawnGroup(const std::vector<std::string>& names, const Node& marker)
{
    Enemies group;
    for (const std::string& name : names) {
        group.emplace_back(CreateEnemy(name, {.parent = dungeonGenerator->DungeonEnemyContainer,
                                              .position = SpawnPosition(marker, Count(names))}));
    }
    return group;
}

// The spread grows with the group, to keep large ones from crowding: a marker scale of 2 and four
// enemies reach 2 * 0.5 * 4 = 4 metres along that axis.
Vec3 DungeonManager::SpawnPosition(const Node& marker, int groupSize) const
{
    // The marker's X and Y scale size the ellipse on the ground.
    const Vec2 spread = Random().InDisc() * Vec2(marker.LocalScale()) * kSpreadPerEnemy * static_cast<float>(groupSize);
    Vec3 spot = marker.Position() + Vec3(spread.x, kSpawnLift, spread.y);
    // The ray starts well above the spot, so ground that rises higher than the marker is still
    // found. On a miss the lifted spot is kept.
    if (const auto hit = Physics::Raycast(spot + kUp * kGroundRayLift, -kUp, Physics::kUnbounded, worldLayerMask)) {
        spot = hit->point;
    }
    // With no mesh within reach, the enemy is placed on the spot itself rather than dropped.
    return Navigation::Nearest(spot, kMeshSearchRadius).value_or(spot);
}
