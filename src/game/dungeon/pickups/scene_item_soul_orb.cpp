/*
 * Moves a soul orb through its life by a few flags. SetParabola starts the leap, Leap sets canPick
 * on landing, and a touch or the end of the rest sets isCollected. Once both flags are set,
 * OnUpdate steers the orb to the hero, where it is reset, pooled and counted toward the progress
 * view and the boss bar.
 */
#include "game/dungeon/pickups/scene_item_soul_orb.h"

#include "engine/physics/collider.h"
#include "game/combat/characters/hero.h"
#include "game/core/resources/pooling_manager.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/ui/hud/level_progress_view.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kLeapHeight = 2;
constexpr float kRestSeconds = 0.5F;
constexpr float kAimHeight = 0.5F; ///< Above the hero's feet.

} // namespace

ENGINE_REGISTER(SceneItem_SoulOrb);

void SceneItem_SoulOrb::Describe(Type<SceneItem_SoulOrb>& type)
{
    type.Extends<SceneItemBase>();
    type.Field("sphereCollider", &SceneItem_SoulOrb::sphereCollider);
    type.Field("shadow", &SceneItem_SoulOrb::shadow);
    type.Field("trailFX", &SceneItem_SoulOrb::trailFX);
    type.Field("flySpeed", &SceneItem_SoulOrb::flySpeed);
    type.Field("flyingTime", &SceneItem_SoulOrb::flyingTime);
}

Vec3 SceneItem_SoulOrb::Parabola(const Vec3& start, const Vec3& end, float height, float time)
{
    // The added height is zero at both ends and greatest halfway: with a height of 2, a time of
    // 0.25 adds 1.5 and a time of 0.5 adds 2.
    return Lerp(start, end, time) + kUp * (4 * height * time * (1 - time));
}

void SceneItem_SoulOrb::SetParabola(const Vec3& start, const Vec3& end)
{
    GetNode().SetPosition(start);
    startPoint = start;
    endPoint = end;
    startParabola = true;
}

void SceneItem_SoulOrb::SetToCollect()
{
    // Repeated calls do nothing, which matters because OnUpdate calls this on every frame after
    // the rest. During the leap it only changes the looks and the collider, since the flight also
    // waits for canPick.
    if (!std::exchange(isCollected, true)) {
        shadow->SetActive(false);
        trailFX->SetActive(true);
        sphereCollider->SetEnabled(false);
    }
}

void SceneItem_SoulOrb::Init()
{
    shadow->SetActive(true);
    trailFX->SetActive(false);
    sphereCollider->SetEnabled(true);
    isCollected = false;
    startParabola = false;
    canPick = false;
    timer = 0;
}

void SceneItem_SoulOrb::OnUpdate()
{
    if (canPick && Time::Now() - landedTime > kRestSeconds) {
        SetToCollect();
    }
    if (canPick && isCollected) {
        FlyToHero();
    } else if (startParabola) {
        Leap();
    }
}

void SceneItem_SoulOrb::Leap()
{
    timer += Time::Delta();
    if (timer > flyingTime) {
        // Clamped so that the last step has a time of exactly 1 and lands on endPoint.
        timer = flyingTime;
        startParabola = false;
        canPick = true;
        landedTime = Time::Now();
    }
    GetNode().SetPosition(Parabola(startPoint, endPoint, kLeapHeight, timer / flyingTime));
}

void SceneItem_SoulOrb::FlyToHero()
{
    const Vec3 goal = Hero::Instance->Position() + kUp * kAimHeight;
    const float stride = flySpeed * Time::Delta();
    GetNode().Move(Normalized(goal - GetNode().Position()) * stride);
    // Measured after the move: with a stride of 0.2, an orb left closer than 0.2 to the goal
    // counts as arrived.
    if (Distance(GetNode().Position(), goal) < stride) {
        // Reset before pooling, so that the next use starts with no leap or collection under way.
        Init();
        PoolingManager::instance->BackToPool(GetNode(), SceneItemDroper::GetCollection()->soul);
        GetView<LevelProgressView>()->PlayProgress();
        BossManager::instance->AddCurrentBossBar(1);
    }
}

} // namespace ProjectVQ
