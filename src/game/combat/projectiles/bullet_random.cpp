/*
 * Moves a projectile at constant speed between random points in a square about its spawn point.
 * InitBullet records the centre and the start time. Progress then waits out the idle time, steps
 * toward the current destination and has ChangeDestination draw a new one when the interval has
 * run out or the point is reached.
 */
#include "game/combat/projectiles/bullet_random.h"

#include "engine/base/random.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr float kArrivalDistance = 0.1F;

} // namespace

ENGINE_REGISTER(BulletRandom);

void BulletRandom::Describe(Type<BulletRandom>& type)
{
    type.Extends<BulletBase>();
    type.Field("randomRadiusFromSpawnPoint", &BulletRandom::randomRadiusFromSpawnPoint);
    type.Field("radius", &BulletRandom::radius);
    type.Field("speed", &BulletRandom::speed);
    type.Field("minSwitchTime", &BulletRandom::minSwitchTime);
    type.Field("maxSwitchTime", &BulletRandom::maxSwitchTime);
    type.Field("initIdleTime", &BulletRandom::initIdleTime);
}

void BulletRandom::InitBullet()
{
    BulletBase::InitBullet();
    spawnPosition = GetNode().Position();
    startTime = Time::Now();
    nextChangeDestinationInterval = 0; // A pooled copy must not head for where its last flight was going.
}

void BulletRandom::Progress()
{
    if (pause || Time::Now() < startTime + initIdleTime) {
        return;
    }
    const Vec3 position = GetNode().Position();
    // With an interval of 0 this holds at once, so the first moving frame draws a destination
    // before it heads for one.
    if (Time::Now() >= lastChangeDestinationTime + nextChangeDestinationInterval ||
        Distance(position, destination) < kArrivalDistance) {
        ChangeDestination();
    }
    GetNode().SetPosition(MoveTowards(position, destination, speed * Time::Delta()));
    // Not called while paused or idling, as the early return comes first.
    EndBullet();
}

void BulletRandom::ChangeDestination()
{
    // The two axes are drawn apart, so with a radius of 3 a corner lies about 4.2 metres from the
    // centre.
    destination = Flat(spawnPosition) + Vec3{Random().Float(-radius, radius), 0, Random().Float(-radius, radius)};
    nextChangeDestinationInterval = Random().Float(minSwitchTime, maxSwitchTime);
    lastChangeDestinationTime = Time::Now();
}

} // namespace ProjectVQ::Bullet
