/*
 * Moves its own node to a random spot near its parent, runs the start steps, and after a delay
 * copies the named template there and lets it rise. DoEvent starts this chain, its timer runs
 * SpawnEnemy, and the end of the tween frees the enemy and runs the closing steps. Until then the
 * enemy's agent and tree are held off.
 */
#include "game/combat/ai/summon_enemy_with_animation.h"

#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/enemy.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"

using namespace engine;
using ProjectVQ::Enemy;

namespace {

constexpr float kGroundSearchRadius = 100;

void SetFree(const Enemy& enemy, bool free)
{
    enemy.agent->SetEnabled(free);
    enemy.behaviorTree->SetEnabled(free);
}

void Awaken(Enemy& enemy)
{
    // An enemy whose status has changed during the rise, for instance because it died, is left as
    // it is and not set going.
    if (enemy.status == Enemy::Status::idle || enemy.status == Enemy::Status::none) {
        SetFree(enemy, true);
        enemy.status = Enemy::Status::alert;
    }
}

} // namespace

ENGINE_REGISTER(SummonEnemyWithAnimation);

void SummonEnemyWithAnimation::Describe(Type<SummonEnemyWithAnimation>& type)
{
    using Self = SummonEnemyWithAnimation;
    type.Extends<EZEvent>();
    type.Field("enemy", &Self::enemy);
    type.Field("canDrop", &Self::canDrop);
    type.Field("canAddExp", &Self::canAddExp);
    type.Field("startAnimEvents", &Self::startAnimEvents);
    type.Field("endAnimEvents", &Self::endAnimEvents);
    type.Field("SpawnEnemyDelay", &Self::SpawnEnemyDelay);
    type.Field("riseSpeed", &Self::riseSpeed);
    type.Field("randomRadius", &Self::randomRadius);
    type.Field("spawnPositionOffset", &Self::spawnPositionOffset);
    type.Action("ClearAllEnemies", &Self::ClearAllEnemies);
    type.Action("StartSpawn", &Self::StartSpawn);
}

void SummonEnemyWithAnimation::AddEnemies(const std::vector<Ref<Node>>& list)
{
    enemies.insert(enemies.end(), list.begin(), list.end());
}

void SummonEnemyWithAnimation::DoEvent()
{
    const float x = Random().InDisc().x;
    const float z = Random().InDisc().y;
    const Vec3 point = GetNode().Parent()->Position() + Vec3(x, 0, z) * randomRadius;
    // With no ground in reach the raw point is used, so the start steps still run; SpawnEnemy
    // makes its own search and gives up if that finds none.
    GetNode().SetPosition(Navigation::Nearest(point, kGroundSearchRadius).value_or(point));
    DoEvents(startAnimEvents);
    CallAfter(SpawnEnemyDelay, [this] { SpawnEnemy(); });
}

void SummonEnemyWithAnimation::SpawnEnemy()
{
    // Looked for again, because the node may have moved with its parent during the delay.
    const auto ground = Navigation::Nearest(GetNode().Position(), kGroundSearchRadius);
    // The set is gone when the run has ended during the delay.
    const Ref<Node> original = ground ? ProjectZK::GameResource::GameResourceManager::Load("Enemies", enemy) : nullptr;
    if (!ground || !original) {
        return;
    }
    spawnPoint = *ground;
    // With an offset of (0, -2, 0) the copy begins two metres below the ground point, and the
    // tween then carries it to this step's node.
    Node& node = original->Copy({.parent = DungeonManager::instance->dungeonGenerator->GetDungeonEnemyContainer(),
                                 .position = spawnPoint + spawnPositionOffset});
    auto& summoned = node.Get<Enemy>();
    GameManager::Instance().Initial(summoned);
    summoned.SetStatsWithData();
    summoned.SetDropAndExp(canDrop, canAddExp);
    // Both stay off during the rise: an enabled agent could pull against the tween, and the tree
    // could attack too early.
    SetFree(summoned, false);

    // The step may be gone before the rise ends, so the callback tests its reference. The enemy is
    // woken either way; only the closing steps are dropped.
    Tween::Move(node, GetNode().Position(), riseSpeed).Eased(Ease::OutQuad).OnComplete([&summoned, self = Ref(this)] {
        Awaken(summoned);
        if (self) {
            DoEvents(self->endAnimEvents);
        }
    });
}
