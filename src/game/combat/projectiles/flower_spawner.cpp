/*
 * Builds a ring of spawners when its node wakes. For each petal OnWake copies the template under
 * this node, turns the copy to its share of the circle, and passes the firing settings to the
 * BulletSpawner inside. The shooting is left to those spawners, which wait for SetOwner.
 */
#include "game/combat/projectiles/flower_spawner.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr int kFullTurn = 360;

} // namespace

ENGINE_REGISTER(FlowerSpawner);

void FlowerSpawner::Describe(engine::Type<FlowerSpawner>& type)
{
    type.Field("baseSpawner", &FlowerSpawner::baseSpawner);
    type.Field("spawnCount", &FlowerSpawner::spawnCount);
    type.Field("spawnY", &FlowerSpawner::spawnY);
    type.Field("spawnZ", &FlowerSpawner::spawnZ);
    type.Field("spawnType", &FlowerSpawner::spawnType);
    type.Field("initDelay", &FlowerSpawner::initDelay);
    type.Field("interval", &FlowerSpawner::interval);
    type.Field("intervalTime", &FlowerSpawner::intervalTime);
    type.Field("bullet", &FlowerSpawner::bullet);
    type.Field("offsetForward", &FlowerSpawner::offsetForward);
    type.Field("distanceToSpawn", &FlowerSpawner::distanceToSpawn);
}

void FlowerSpawner::OnWake()
{
    // A count of zero would otherwise divide by zero below.
    if (!baseSpawner || spawnCount <= 0) {
        return;
    }
    const int step = kFullTurn / spawnCount; // Whole degrees: seven petals step by 51.
    for (int petal = 0; petal < spawnCount; ++petal) {
        Node& copy = *Spawn(baseSpawner, {.parent = GetNode()});
        copy.SetLocalEuler({0, static_cast<float>(step * petal), 0});
        copy.SetLocalPosition({0, spawnY, 0});
        const Ref<Bullet::BulletSpawner> spawner = copy.FindInChildren<Bullet::BulletSpawner>(Search::All);
        if (!spawner) {
            throw Error("The petal of a flower holds no BulletSpawner");
        }
        // Converted by number, so this enum must list its values in the same order as the first
        // values of BulletSpawner::Type.
        spawner->spawnType = static_cast<Bullet::BulletSpawner::Type>(spawnType);
        spawner->initDelay = initDelay;
        spawner->interval = interval;
        spawner->intervalTime = intervalTime;
        spawner->bullet = bullet;
        spawner->offsetForward = offsetForward;
        spawner->distanceToSpawn = distanceToSpawn;
        // Local to the turned copy, so the same `spawnZ` points outward in a different direction
        // for each petal. The spawner has to sit on a child: on the copy itself this would
        // overwrite the height set above.
        spawner->GetNode().SetLocalPosition({0, 0, spawnZ});
        bulletSpawners.push_back(spawner);
    }
}

} // namespace ProjectVQ
