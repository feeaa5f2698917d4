#pragma once

#include "game/combat/effects/ez_event.h"
#include "game/core/framework.h"

namespace engine {
class Stick;
}

namespace ProjectVQ {

class Hero;

/// A ball that the hero rolls while walking: it grows, and gathers the fallen enemies that it rolls over. It shows
/// only while the hero lives.
class Snowball : public EZEvent {
public:
    static void Describe(engine::Type<Snowball>& type);

    void DoEvent() override {}
    void SpawnFrozenOrbExplosion();
    void EnableSnowBall();

    std::vector<engine::Ref<engine::Node>> storedEnemyGO; ///< The fallen stuck to the ball.

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<Hero> Owner() const;
    float StickTilt() const;
    void Listen();
    void Grow();
    /// The HP of the enemy of that body; none for a body that is not a fighting enemy.
    static std::optional<int> EnemyHealth(const engine::Node& body);

    engine::Ref<Hero> hero;              ///< None: the current hero.
    engine::Ref<engine::Stick> joystick; ///< None: the movement stick.
    engine::Ref<engine::Node> snowball;  ///< The ball's body, whose parent rolls.
    float scaleRate = 0;                 ///< Scale a second.
    float zRate = 0;                     ///< Metres a second that the ball moves ahead as it grows,
    float yRate = 0;                     ///< and up.
    engine::Ref<engine::Node> glowFX;    ///< Shown once it is full size.
    float movementRot = 0;               ///< Degrees a second.
    float maxSize = 1;                   ///< Local scale.
    engine::Ref<engine::Node> movementPFX;
    engine::Ref<engine::Node> frozenOrbExplosion;
    engine::Ref<engine::Node> foBullet;
    engine::Vec3 foBulletLastPos{};
    engine::Quat foBulletLastRot{1, 0, 0, 0};

    std::shared_ptr<StatsField> m_watchedHealth; ///< The field that the listener sits on.
};

} // namespace ProjectVQ
