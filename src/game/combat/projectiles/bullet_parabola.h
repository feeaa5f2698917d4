#pragma once

#include "game/combat/projectiles/bullet_base.h"

namespace ProjectVQ::Bullet {

/// Whether a parabola's `value` is metres a second or seconds.
enum class ParabolaFlyType { speed, time };

/// Is lobbed at its owner's target, and ends when it lands, whatever its end conditions. It needs a target.
class BulletParabola : public BulletBase {
public:
    static void Describe(engine::Type<BulletParabola>& type);

    /// The point at `t`, from 0 to 1, of an arc that peaks `h` metres above the straight line.
    static engine::Vec3 Parabola(const engine::Vec3& start, const engine::Vec3& end, float h, float t);
    static engine::Vec3 FindParabolaPoint(const engine::Vec3& start, const engine::Vec3& end, float h, float percent);
    /// The point of the arc that is as far along as `currentPosition`.
    static engine::Vec3 FindParabolaPoint(const engine::Vec3& start, const engine::Vec3& end,
                                          const engine::Vec3& currentPosition, float h);
    static float GetDistanceHorizon(const engine::Vec3& a, const engine::Vec3& b);

    void InitBullet() override;

private:
    void Progress() override;
    void Flying() override;
    void EndBullet() override;

    float height = 0;
    BulletFlyingTrack bulletTarget = BulletFlyingTrack::Target;
    ParabolaFlyType parabolaFlyType = ParabolaFlyType::time;
    float value = 0;

    engine::Vec3 endPosition{}; ///< It stays where a followed target was last seen.
    engine::Vec3 parabolaPoint{};
    engine::Vec3 targetLastPosition{}; ///< Where a followed target stood at the start.
    float deltaTimeTotal = 0;          ///< Seconds flown,
    float deltaTime = 0;               ///< of so many.
    bool endBullet = false;
};

} // namespace ProjectVQ::Bullet
