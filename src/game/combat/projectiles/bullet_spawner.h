#pragma once

#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"

namespace ProjectVQ::Bullet {

/// Fires a projectile by itself, from the moment that it has an owner.
class BulletSpawner : public engine::Component, public IOwnerSettable {
public:
    enum class Type {
        projectile,       ///< On an `interval`, or else once, a frame later.
        distance,         ///< Whenever it has travelled far enough.
        onetime,          ///< At once.
        onAnimationFrame, ///< At each cast point of the owner.
    };

    static void Describe(engine::Type<BulletSpawner>& type);

    void SetOwner(engine::Ref<Character> character) override;
    void SpawnBullet();

    engine::Ref<Character> Owner;
    Type spawnType = Type::projectile;
    engine::Ref<engine::Node> bullet;
    bool interval = false;
    float initDelay = 0;       ///< Seconds before the first shot of an interval.
    float intervalTime = 0;    ///< Seconds.
    float offsetForward = 0;   ///< Metres.
    float distanceToSpawn = 0; ///< Metres.
    bool InitReady = false;    ///< It has its owner.

private:
    void OnUpdate() override;

    void Init();
    void FireOnInterval();
    void FireByDistance();

    EZEventList spawnEvents; ///< Run with each shot of an interval.
    double initTime = 0;
    double lastFireTime = 0;
    engine::Vec3 lastPosition{};
    float distanceProgress = 0;
};

} // namespace ProjectVQ::Bullet
