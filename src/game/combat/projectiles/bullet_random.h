#pragma once

#include "game/combat/projectiles/bullet_base.h"

namespace ProjectVQ::Bullet {

/// Wanders over the ground near where it started.
class BulletRandom : public BulletBase {
public:
    static void Describe(engine::Type<BulletRandom>& type);

    void InitBullet() override;
    void ChangeDestination();

    bool pause = false;

private:
    void Progress() override;

    bool randomRadiusFromSpawnPoint = false; ///< Nothing reads it: the square is always about the spawn point.
    float radius = 3;                        ///< Half the side of the square that it keeps to, in metres.
    float speed = 0;                         ///< Metres a second.
    float minSwitchTime = 2;                 ///< Seconds after which it changes its mind.
    float maxSwitchTime = 5;
    float initIdleTime = 1; ///< Seconds before it sets off.

    engine::Vec3 spawnPosition{};
    engine::Vec3 destination{};
    double startTime = 0;
    double lastChangeDestinationTime = 0;
    float nextChangeDestinationInterval = 0;
};

} // namespace ProjectVQ::Bullet
