#include "game/dungeon/rooms/room_mode_manager.h"

#include "engine/locale/locale.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/core/const.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/points/exit_point.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kBarFadeSeconds = 0.5F;
constexpr float kFillSeconds = 1;
constexpr float kPortalRadius = 1;
constexpr float kRoughly = 2;

} // namespace

ENGINE_REGISTER(RoomModeManager);
ENGINE_REGISTER(Room);
ENGINE_REGISTER(ProjectVQ::RoomMode::EnemySpawnGroupData);

void RoomModeManager::Describe(Type<RoomModeManager>& type)
{
    type.Field("roomType", &RoomModeManager::roomType);
    type.Field("hpFill", &RoomModeManager::hpFill);
    type.Field("tempHpFill", &RoomModeManager::tempHpFill);
    type.Field("bossHpBarCanvasGroup", &RoomModeManager::bossHpBarCanvasGroup);
    type.Field("bossName", &RoomModeManager::bossName);
    type.Field("easeType", &RoomModeManager::easeType);
    type.Field("townPortal", &RoomModeManager::townPortal);
    type.Field("dropItemLayermask", &RoomModeManager::dropItemLayermask);
}

void RoomModeManager::SetBoss(Ref<Enemy> enemy)
{
    boss = enemy;
    bossName->SetText(Locale::Translate(GetRow<Data::CharacterData>(enemy->dataSourceID).Name));
    bossHpBarCanvasGroup->GetNode().SetActive(true);
}

void RoomModeManager::BossRoomStart()
{
    Tween::Fade(*bossHpBarCanvasGroup, 1, kBarFadeSeconds)
        .Then(Tween::Between(*this, tempHpFill->FillAmount(), 1, kFillSeconds, &RoomModeManager::SetBothFills)
                  .Eased(easeType))
        .OnComplete([this] { bossRoomStart = true; });
}

void RoomModeManager::SetBothFills(float amount)
{
    hpFill->SetFillAmount(amount);
    tempHpFill->SetFillAmount(amount);
}

void RoomModeManager::OnUpdate()
{
    if (!boss || !bossRoomStart) {
        return;
    }
    const int health = boss->GetValueFromCombatUnit(Const::HP);
    if (health <= 0) {
        bossHpBarCanvasGroup->GetNode().SetActive(false);
        bossRoomStart = false;
        return;
    }
    hpFill->SetFillAmount(static_cast<float>(health) / static_cast<float>(boss->GetValueFromCombatUnit(Const::MaxHP)));
    Tween::Property(*tempHpFill, &Image::FillAmount, &Image::SetFillAmount, hpFill->FillAmount(), kFillSeconds)
        .Eased(easeType);
}

void RoomModeManager::BossDefeated(Ref<Node> parent, const Vec3& defeatPoint)
{
    CombatFeedbackManager::Instance->SlowTime();
    Node& portal = townPortal->Copy({.parent = parent});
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
