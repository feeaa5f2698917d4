#pragma once

#include "game/combat/projectiles/bullet_spawner.h"

namespace ProjectVQ {

/// A ring of spawners that fire alike, set up once when it wakes. They fire once their owner is set.
class FlowerSpawner : public engine::Component {
public:
    enum class Type { projectile, distance, onetime };

    static void Describe(engine::Type<FlowerSpawner>& type);

    std::vector<engine::Ref<Bullet::BulletSpawner>> bulletSpawners; ///< The spawners made.

private:
    void OnWake() override;

    engine::Ref<engine::Node> baseSpawner; ///< A template whose child holds a `BulletSpawner`.
    int spawnCount = 0;
    float spawnY = 0; ///< Metres above the flower.
    float spawnZ = 0; ///< Metres out from its centre.
    Type spawnType = Type::projectile;
    float initDelay = 0;
    bool interval = false;
    float intervalTime = 0;
    engine::Ref<engine::Node> bullet;
    float offsetForward = 0;
    float distanceToSpawn = 0;
};

} // namespace ProjectVQ
