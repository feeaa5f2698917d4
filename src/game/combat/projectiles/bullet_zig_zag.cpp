/*
 * Adds a triangular sway to a projectile's flight. Each frame Progress has CalculateTrack run
 * first, then Flying, which advances both waves and stores their sum in `flyingPosition`, and then
 * moves the node to FlightPosition.
 */
#include "game/combat/projectiles/bullet_zig_zag.h"

using namespace engine;

namespace ProjectVQ::Bullet {

ENGINE_REGISTER(BulletZigZag);

void ZigZagDirect::Describe(Type<ZigZagDirect>& type)
{
    type.Field("enable", &ZigZagDirect::enable);
    type.Field("radius", &ZigZagDirect::radius);
    type.Field("time", &ZigZagDirect::time);
    type.Field("inverse", &ZigZagDirect::inverse);
}

// Quarters run out, back, out on the other side and back. With a radius of 2 and a time of 1, the
// middles of the four give 1, 1, -1 and -1; `inverse` swaps the signs. Each call moves the wave
// on, so call it once a frame.
float ZigZagDirect::Advance(float delta)
{
    // Also keeps the division by `time` below from meeting zero.
    if (!enable || time <= 0) {
        return 0;
    }
    currentTime += delta;
    if (currentTime > time) {
        currentTime = 0;
        ++count;
    }
    const bool outward = count % 2 == 0;
    const bool farSide = count % 4 >= 2;
    const float offset = radius / time * (outward ? currentTime : time - currentTime);
    return farSide == inverse ? offset : -offset;
}

void BulletZigZag::Describe(Type<BulletZigZag>& type)
{
    type.Extends<BulletBase>();
    type.Field("zigZagX", &BulletZigZag::zigZagX);
    type.Field("zigZagY", &BulletZigZag::zigZagY);
}

void BulletZigZag::InitBullet()
{
    // Without this a bullet launched again would start in mid-sway.
    for (ZigZagDirect* wave : {&zigZagX, &zigZagY}) {
        wave->currentTime = 0;
        wave->count = 0;
    }
    BulletBase::InitBullet();
}

void BulletZigZag::Progress()
{
    CalculateTrack();
    Flying();
    GetNode().SetPosition(FlightPosition());
    EndBullet();
}

void BulletZigZag::Flying()
{
    flyingPosition =
        GetNode().Right() * zigZagX.Advance(Time::Delta()) + GetNode().Up() * zigZagY.Advance(Time::Delta());
}

} // namespace ProjectVQ::Bullet
