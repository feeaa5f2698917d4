#pragma once

#include "game/combat/projectiles/bullet_base.h"

namespace ProjectVQ::Bullet {

/// How a missile turns to its direction: not at all, about the vertical only, or wholly.
enum class BulletForward { None, Horizantal, Forward };

/// Flies straight, or homes in on its owner's target.
class BulletMissile : public BulletBase {
public:
    static void Describe(engine::Type<BulletMissile>& type);

    void InitBullet() override;
    void CopyFlight(const BulletBase& source) override;

protected:
    void Progress() override;
    void CalculateTrack() override;
    void Flying() override;

    /// Metres a physics step.
    float Stride() const;
    /// A fighter is aimed at above its feet.
    static engine::Vec3 AimPoint(const Character& character);

    engine::Vec3 flyForward{};

private:
    void Head(const engine::Vec3& direction);
    engine::Vec3 DirectionToTarget() const;

    float speed = 0; ///< Centimetres a physics step: 20 is 10 metres a second.
    BulletFlyingTrack bulletTarget = BulletFlyingTrack::Target;
    BulletForward bulletForward = BulletForward::None;
    float trackAngle = 999; ///< The most that it turns in a step, in degrees.
    engine::Vec3 lastFlyForward{};
};

enum class BoomerangEnd { InitPoint, SpawnerPoint, OwnerPoint };

/// A missile whose end conditions turn it round, and which ends when it is back. It must not home.
class BulletBoomerang : public BulletMissile {
public:
    static void Describe(engine::Type<BulletBoomerang>& type);

    void InitBullet() override;
    void CopyFlight(const BulletBase& source) override;

    bool startBoomerangEnd = false; ///< It is on its way back.

private:
    void EndBullet() override;

    bool TurnsBack(const EndCondition& condition);
    void StartReturn();
    void Return();
    bool IsOwnerActive() const;

    BoomerangEnd boomerangEnd = BoomerangEnd::InitPoint;
    engine::Vec3 boomerangPoint{};
    bool DoEnd = false; ///< It has arrived, and ends in the next step.
};

} // namespace ProjectVQ::Bullet
