/*
 * Handles the boss side of a dungeon played in rooms. While a boss is set and bossRoomStart is on,
 * each update lets the base class follow its health. BossDefeated is a separate entry point that
 * slows time and opens a portal to town near the place of the fall. Room and EnemySpawnGroupData
 * mainly hold data described for the engine.
 */
#include "game/dungeon/rooms/room_mode_manager.h"

#include "engine/ui/canvas_group.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/core/framework.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/points/exit_point.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

// The distance from the point of defeat that is handed to the search for the portal's spot.
constexpr float kPortalRadius = 1;
constexpr float kRoughly = 2;

} // namespace

ENGINE_REGISTER(RoomModeManager);
ENGINE_REGISTER(Room);
ENGINE_REGISTER(ProjectVQ::RoomMode::EnemySpawnGroupData);

void RoomModeManager::Describe(Type<RoomModeManager>& type)
{
    type.Extends<BossHealthBar>();
    type.Field("roomType", &RoomModeManager::roomType);
    type.Field("townPortal", &RoomModeManager::townPortal);
    type.Field("dropItemLayermask", &RoomModeManager::dropItemLayermask);
}

void RoomModeManager::OnUpdate()
{
    if (!boss || !bossRoomStart) {
        return;
    }
    // A false result ends the fight: the bar is hidden and bossRoomStart is cleared, so later
    // updates return early.
    if (!FollowBossHealth()) {
        bossHpBarCanvasGroup->GetNode().SetActive(false);
        bossRoomStart = false;
    }
}

void RoomModeManager::BossDefeated(Ref<Node> parent, const Vec3& defeatPoint)
{
    CombatFeedbackManager::Instance->SlowTime();
    Node& portal = townPortal->Copy({.parent = parent});
    // The action is added to the fresh copy, so the template does not gather one for each boss.
    portal.Get<ExitPoint>().SetAction(&DungeonManager::LoadTown);
    portal.SetPosition(RandomNavSphere(defeatPoint, kPortalRadius, dropItemLayermask));
}

Vec3 RoomModeManager::RandomNavSphere(const Vec3& origin, float distance, LayerMask /*layermask*/)
{
    return BossManager::RandomNavSphere(origin, distance);
}

void Room::Describe(Type<Room>& type)
{
    type.Field("entryPoint", &Room::entryPoint);
}

bool Room::RoughlyEqual(float a, float b)
{
    // The bound itself is excluded: 3 and 4.9 count as equal, 3 and 5 do not.
    return std::abs(a - b) < kRoughly;
}

namespace ProjectVQ::RoomMode {

void EnemySpawnGroupData::EnemySpawnRate::Describe(Type<EnemySpawnRate>& type)
{
    type.Field("enemyId", &EnemySpawnRate::enemyId);
    type.Field("enemyName", &EnemySpawnRate::enemyName);
}

void EnemySpawnGroupData::Describe(Type<EnemySpawnGroupData>& type)
{
    type.Field("Name", &EnemySpawnGroupData::Name);
    type.Field("enemySpawnRates", &EnemySpawnGroupData::enemySpawnRates);
}

EnemySpawnGroupData::EnemySpawnGroupData(const EnemySpawnGroupData& other)
    : Asset(), Name(other.Name), enemySpawnRates(other.enemySpawnRates)
{
}

} // namespace ProjectVQ::RoomMode
