/*
 * Moves missiles in a straight line or toward a target, and boomerangs out and back. Each physics
 * step picks a heading, adds one stride to the way flown, checks for the end and only then moves
 * the node. The boomerang replaces just the end check: its conditions start the return instead of
 * ending the flight, and arrival ends it one step later.
 */
#include "game/combat/projectiles/bullet_missile.h"

#include "game/combat/characters/character.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr float kAimHeight = 1;
constexpr float kMetresPerCentimetre = 0.01F;
constexpr float kTouchTolerance = 0.5F;

} // namespace

ENGINE_REGISTER(BulletMissile);
ENGINE_REGISTER(BulletBoomerang);

void BulletMissile::Describe(Type<BulletMissile>& type)
{
    type.Extends<BulletBase>();
    type.Field("speed", &BulletMissile::speed);
    type.Field("bulletTarget", &BulletMissile::bulletTarget);
    type.Field("bulletForward", &BulletMissile::bulletForward);
    type.Field("trackAngle", &BulletMissile::trackAngle);
}

void BulletMissile::InitBullet()
{
    BulletBase::InitBullet();
    // Without a target, a missile meant for one flies along the spawn point's forward axis.
    Head(bulletTarget != BulletFlyingTrack::SpawnPointForward && Target ? DirectionToTarget() : spawnAxisZ);
    lastFlyForward = flyForward;
}

void BulletMissile::CopyFlight(const BulletBase& source)
{
    BulletBase::CopyFlight(source);
    if (const auto* missile = dynamic_cast<const BulletMissile*>(&source)) {
        flyForward = missile->flyForward;
        lastFlyForward = missile->lastFlyForward;
    }
}

void BulletMissile::Progress()
{
    // The end check runs after the stride, so it sees this step's movement, while the node still
    // stands where the last step left it.
    CalculateTrack();
    Flying();
    EndBullet();
    GetNode().SetPosition(FlightPosition());
    lastFlyForward = flyForward;
}

void BulletMissile::CalculateTrack()
{
    // Only `Target` aims afresh each step. `TargetInitPosition` keeps the heading that it got at
    // the start.
    if (bulletTarget == BulletFlyingTrack::Target && Target) {
        Head(DirectionToTarget());
    }
    BulletBase::CalculateTrack();
}

void BulletMissile::Flying()
{
    if (speed <= 0) {
        return;
    }
    if (bulletTarget == BulletFlyingTrack::Target) {
        if (const float angle = Angle(lastFlyForward, flyForward); angle > trackAngle) {
            // Turns only the allowed share of the way. With a limit of 30 degrees and a target 90
            // degrees off, the share is a third; the default limit of 999 is never exceeded.
            flyForward = Slerp(lastFlyForward, flyForward, trackAngle / angle);
        }
    }
    flyingPosition += flyForward * Stride();
}

float BulletMissile::Stride() const
{
    return speed * kMetresPerCentimetre;
}

Vec3 BulletMissile::AimPoint(const Character& character)
{
    return character.Position() + kUp * kAimHeight;
}

Vec3 BulletMissile::DirectionToTarget() const
{
    // `Target` must be set; both callers test it first.
    return Normalized(AimPoint(*Target) - GetNode().Position());
}

void BulletMissile::Head(const Vec3& direction)
{
    flyForward = direction;
    if (bulletForward != BulletForward::None) {
        GetNode().Face(bulletForward == BulletForward::Horizantal ? Flat(direction) : direction);
    }
}

void BulletBoomerang::Describe(Type<BulletBoomerang>& type)
{
    type.Extends<BulletMissile>();
    type.Field("boomerangEnd", &BulletBoomerang::boomerangEnd);
}

void BulletBoomerang::InitBullet()
{
    // A pooled boomerang may still carry the flags of its last flight.
    startBoomerangEnd = DoEnd = false;
    BulletMissile::InitBullet();
}

void BulletBoomerang::CopyFlight(const BulletBase& source)
{
    BulletMissile::CopyFlight(source);
    if (const auto* boomerang = dynamic_cast<const BulletBoomerang*>(&source)) {
        startBoomerangEnd = boomerang->startBoomerangEnd;
        boomerangPoint = boomerang->boomerangPoint;
    }
}

void BulletBoomerang::EndBullet()
{
    // Arrival was noted in the previous step. The flag is cleared as it is read, so the end is
    // asked for once.
    if (std::exchange(DoEnd, false)) {
        DoEndBullet();
    } else if (startBoomerangEnd) {
        Return();
    } else if (std::ranges::any_of(m_activeConditions, [this](const EndCondition& c) { return TurnsBack(c); })) {
        StartReturn();
    }
}

bool BulletBoomerang::TurnsBack(const EndCondition& condition)
{
    switch (condition.endConditionType) {
    case EndConditionType::triggerCount:
        // Two touches in one step must not carry the count past its mark unnoticed.
        return condition.endConditionParameter - static_cast<float>(totalHit) <= kTouchTolerance;
    case EndConditionType::onArrival:
    case EndConditionType::lifeTime:
        return Advance(condition);
    default:
        return false;
    }
}

void BulletBoomerang::StartReturn()
{
    startBoomerangEnd = true;
    if (boomerangEnd == BoomerangEnd::SpawnerPoint && IsSpawnerActive()) {
        boomerangPoint = spawnerTrans->Position();
    } else if (boomerangEnd == BoomerangEnd::OwnerPoint && IsOwnerActive()) {
        boomerangPoint = Owner->Position();
    } else {
        // Also the fallback when the chosen spawner or owner is missing or inactive.
        boomerangPoint = initPosition;
    }
    flyForward = Normalized(boomerangPoint - FlightPosition());
}

void BulletBoomerang::Return()
{
    // Closer than one stride, another step would carry it past the point and it would swing to and
    // fro. At speed 20 that is within 0.2 metres. The zero heading holds it still until the next
    // step ends it.
    if (Distance(FlightPosition(), boomerangPoint) < Stride()) {
        flyForward = {};
        DoEnd = true;
        return;
    }
    // The point follows a moving spawner or owner. If that one goes inactive, the last known point
    // stays the goal.
    if (boomerangEnd == BoomerangEnd::SpawnerPoint && IsSpawnerActive()) {
        boomerangPoint = spawnerTrans->Position();
    } else if (boomerangEnd == BoomerangEnd::OwnerPoint && IsOwnerActive()) {
        boomerangPoint = AimPoint(*Owner);
    }
    flyForward = Normalized(boomerangPoint - GetNode().Position());
}

bool BulletBoomerang::IsOwnerActive() const
{
    return Owner && Owner->GetNode().IsActive();
}

} // namespace ProjectVQ::Bullet
