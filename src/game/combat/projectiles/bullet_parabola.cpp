/*
 * Carries a projectile along an arc from its start to a target's position. The duration is fixed
 * at the start, from seconds or from a speed. Each step adds to the time flown, turns it into a
 * share from 0 to 1 and places the node at that share of the arc; when the time is used up, the
 * flight ends in that same step.
 */
#include "game/combat/projectiles/bullet_parabola.h"

#include "game/combat/characters/character.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

/// A way of no length is all done.
float Share(float done, float whole)
{
    return whole > 0 ? done / whole : 1;
}

} // namespace

ENGINE_REGISTER(BulletParabola);

void BulletParabola::Describe(Type<BulletParabola>& type)
{
    type.Extends<BulletBase>();
    type.Field("height", &BulletParabola::height);
    type.Field("bulletTarget", &BulletParabola::bulletTarget);
    type.Field("parabolaFlyType", &BulletParabola::parabolaFlyType);
    type.Field("value", &BulletParabola::value);
}

Vec3 BulletParabola::Parabola(const Vec3& start, const Vec3& end, float h, float t)
{
    // The added height is 0 at both ends and greatest halfway. For `h` = 2 it is 1.5 at a quarter
    // of the way and 2 at half.
    return Lerp(start, end, t) + kUp * (4 * h * t - 4 * h * t * t);
}

Vec3 BulletParabola::FindParabolaPoint(const Vec3& start, const Vec3& end, float h, float percent)
{
    return Parabola(start, end, h, percent);
}

Vec3 BulletParabola::FindParabolaPoint(const Vec3& start, const Vec3& end, const Vec3& currentPosition, float h)
{
    // Progress is measured on the ground plane, so the current height does not affect it.
    return Parabola(start, end, h, Share(GetDistanceHorizon(start, currentPosition), GetDistanceHorizon(start, end)));
}

float BulletParabola::GetDistanceHorizon(const Vec3& a, const Vec3& b)
{
    return Length(Flat(b - a));
}

void BulletParabola::InitBullet()
{
    if (!Target) {
        GetNode().Destroy();
        return;
    }
    BulletBase::InitBullet();
    endBullet = false;
    endPosition = targetLastPosition = Target->Position();
    deltaTimeTotal = 0;
    // At speed 6, a target 12 metres away gives 2 seconds. The duration is not worked out again if
    // the target moves.
    deltaTime = parabolaFlyType == ParabolaFlyType::time ? value : Share(Distance(initPosition, endPosition), value);
}

void BulletParabola::Progress()
{
    CalculateTrack();
    Flying();
    EndBullet();
    GetNode().SetPosition(parabolaPoint);
}

void BulletParabola::Flying()
{
    deltaTimeTotal += Time::kPhysicsStep;
    if (deltaTimeTotal > deltaTime) {
        // Clamping makes the last point fall exactly on the end position instead of beyond it. A
        // duration of 0 lands in the first step.
        deltaTimeTotal = deltaTime;
        endBullet = true;
    }
    if (bulletTarget == BulletFlyingTrack::Target && Target) {
        endPosition = Target->Position();
    }
    if (bulletTarget != BulletFlyingTrack::SpawnPointForward) {
        parabolaPoint = specialPosition = Parabola(initPosition, endPosition, height, Share(deltaTimeTotal, deltaTime));
    }
}

void BulletParabola::EndBullet()
{
    if (endBullet) {
        DoEndBullet();
    }
}

} // namespace ProjectVQ::Bullet
