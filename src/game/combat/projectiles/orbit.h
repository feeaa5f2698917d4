#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

namespace Bullet {
class BulletBase;
}

enum class RotateAxis { X, Y, Z };

/// How an orbit turns: by `angle` degrees every `timePerAngle` seconds.
struct OrbitAngle {
    static void Describe(engine::Type<OrbitAngle>& type);
    void Init();
    void Advance(float seconds);

    RotateAxis rotateAxis = RotateAxis::Y;
    float timePerAngle = 0;
    float angle = 0;
    float currentAngleTime = 0;
    int rotateCount = 0; ///< Turns made.
};

/// How an orbit widens: by `radiusAdd` metres every `timePerRadius` seconds, until it has grown by `maxAdd`.
struct OrbitRadius {
    static void Describe(engine::Type<OrbitRadius>& type);
    void Init();
    void Advance(float seconds);

    float radius = 0; ///< Metres, from the first growth on.
    float timePerRadius = 0;
    float radiusAdd = 0;
    float maxAdd = 0;
    float totalRadius = 0;
    float currentRadiusTime = 0;
    int radiusAddCount = 0;
};

struct BulletOrbit {
    static void Describe(engine::Type<BulletOrbit>& type);
    void Init();

    OrbitRadius orbitRadius;
    OrbitAngle orbitAngle;
};

/// Circles its node about the projectile that is its parent, in steps, in the plane that the projectile was fired in.
class Orbit : public engine::Component {
public:
    static void Describe(engine::Type<Orbit>& type);

    /// The offset from the centre after `orbit`'s turns, for these axes of the plane.
    static engine::Vec3 RevolutionOf(const BulletOrbit& orbit, const engine::Vec3& axisX, const engine::Vec3& axisY,
                                     const engine::Vec3& axisZ);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    BulletOrbit bulletOrbit;
    engine::Vec3 revolutionPosition{};
    engine::Vec3 lastPoint{};
    engine::Ref<Bullet::BulletBase> bulletBase;
    engine::Vec3 spawnAxisX{};
    engine::Vec3 spawnAxisY{};
    engine::Vec3 spawnAxisZ{};
};

} // namespace ProjectVQ
