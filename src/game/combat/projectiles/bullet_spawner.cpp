/*
 * Fires bullets from its own node once SetOwner has supplied an owner. SetOwner runs Init, which
 * notes the time and place and sees to the types that fire once. After that OnUpdate checks the
 * trigger that `spawnType` names: time passed, distance covered or the owner's cast flag. Every
 * route ends in SpawnBullet, which places the shot and stamps `lastFireTime`.
 */
#include "game/combat/projectiles/bullet_spawner.h"

#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/character.h"
#include "game/combat/projectiles/bullet_manager.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr float kDistanceStep = 0.5F; ///< Travel is counted in whole steps, one a frame at most.

} // namespace

ENGINE_REGISTER(BulletSpawner);

void BulletSpawner::Describe(engine::Type<BulletSpawner>& type)
{
    type.Field("spawnType", &BulletSpawner::spawnType);
    type.Field("bullet", &BulletSpawner::bullet);
    type.Field("interval", &BulletSpawner::interval);
    type.Field("initDelay", &BulletSpawner::initDelay);
    type.Field("intervalTime", &BulletSpawner::intervalTime);
    type.Field("offsetForward", &BulletSpawner::offsetForward);
    type.Field("distanceToSpawn", &BulletSpawner::distanceToSpawn);
    type.Field("spawnEvents", &BulletSpawner::spawnEvents);
    type.Action("SpawnBullet", &BulletSpawner::SpawnBullet);
}

void BulletSpawner::SetOwner(Ref<Character> character)
{
    // Set before Init, because a onetime spawner fires inside Init and hands `Owner` to the
    // bullet.
    Owner = character;
    Init();
    InitReady = true;
}

void BulletSpawner::Init()
{
    initTime = Time::Now();
    lastPosition = GetNode().Position();
    if (spawnType == Type::onetime) {
        SpawnBullet();
    } else if (spawnType == Type::projectile && !interval) {
        // The spawner may be gone when the timer runs out, hence IfAlive around the callback.
        TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this] { SpawnBullet(); }));
    }
}

void BulletSpawner::OnUpdate()
{
    if (!InitReady || !Owner) {
        return;
    }
    if (spawnType == Type::projectile) {
        FireOnInterval();
    } else if (spawnType == Type::distance) {
        FireByDistance();
    } else if (spawnType == Type::onAnimationFrame && std::exchange(Owner->characterBool->spellCastPoint, false)) {
        // The exchange has already cleared the owner's flag, so one cast point gives one shot, to
        // whichever spawner reads it first.
        SpawnBullet();
    }
}

void BulletSpawner::FireOnInterval()
{
    // Both waits must be over: with a delay of 2 and an interval of 0.5, the first shot comes just
    // after 2 seconds and the next more than half a second later.
    if (interval && Time::Now() > initTime + initDelay && Time::Now() > lastFireTime + intervalTime) {
        SpawnBullet();
        DoEvents(spawnEvents);
    }
}

void BulletSpawner::FireByDistance()
{
    // `lastPosition` stays put until the node is more than a step away from it, so slow travel
    // adds up over several frames.
    if (Distance(GetNode().Position(), lastPosition) <= kDistanceStep) {
        return;
    }
    lastPosition = GetNode().Position();
    distanceProgress += kDistanceStep;
    // The comparison is strict: a distance of 2 fires on the fifth step, at 2.5, and not on the
    // fourth.
    if (distanceProgress > distanceToSpawn) {
        distanceProgress = 0;
        SpawnBullet();
    }
}

void BulletSpawner::SpawnBullet()
{
    if (!bullet) {
        return;
    }
    Node& node = GetNode();
    Node& shot = BulletManager::Instantiate(bullet, Owner, node, node.Forward());
    shot.SetPosition(node.Position() + node.Forward() * offsetForward);
    shot.SetRotation(node.Rotation());
    lastFireTime = Time::Now();
}

} // namespace ProjectVQ::Bullet
