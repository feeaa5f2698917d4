/*
 * Carries a node round its parent in jumps. Each physics step takes the axes from the parent's
 * bullet, or keeps those saved in OnEnable if there is none, advances the angle and radius
 * counters, and lets RevolutionOf turn them into an offset. OnEnable zeroes the counters and the
 * local position, so a node that is enabled again starts from the centre.
 */
#include "game/combat/projectiles/orbit.h"

#include "game/combat/projectiles/bullet_base.h"

using namespace engine;

namespace ProjectVQ {

ENGINE_REGISTER(Orbit);

void OrbitAngle::Describe(Type<OrbitAngle>& type)
{
    type.Field("rotateAxis", &OrbitAngle::rotateAxis);
    type.Field("timePerAngle", &OrbitAngle::timePerAngle);
    type.Field("angle", &OrbitAngle::angle);
}

void OrbitAngle::Init()
{
    currentAngleTime = 0;
    rotateCount = 0;
}

// A call makes one turn at most, however long `seconds` is, so the angle moves in whole steps.
void OrbitAngle::Advance(float seconds)
{
    currentAngleTime += seconds;
    if (currentAngleTime > timePerAngle) {
        currentAngleTime = 0;
        ++rotateCount;
    }
}

void OrbitRadius::Describe(Type<OrbitRadius>& type)
{
    type.Field("radius", &OrbitRadius::radius);
    type.Field("timePerRadius", &OrbitRadius::timePerRadius);
    type.Field("radiusAdd", &OrbitRadius::radiusAdd);
    type.Field("maxAdd", &OrbitRadius::maxAdd);
}

void OrbitRadius::Init()
{
    totalRadius = currentRadiusTime = 0;
    radiusAddCount = 0;
}

void OrbitRadius::Advance(float seconds)
{
    currentRadiusTime += seconds;
    // The first growth also needs `maxAdd` above 0; at 0 the total radius stays 0 and the node
    // never leaves the centre.
    if (maxAdd > static_cast<float>(radiusAddCount) * radiusAdd && currentRadiusTime > timePerRadius) {
        currentRadiusTime = 0;
        // The count is raised after its use, so the first growth gives `radius` itself: with a
        // radius of 1 and an add of 0.5 the totals begin 0, 1, 1.5.
        totalRadius = radius + radiusAdd * static_cast<float>(radiusAddCount);
        ++radiusAddCount;
    }
}

void BulletOrbit::Describe(Type<BulletOrbit>& type)
{
    type.Field("orbitRadius", &BulletOrbit::orbitRadius);
    type.Field("orbitAngle", &BulletOrbit::orbitAngle);
}

void BulletOrbit::Init()
{
    orbitRadius.Init();
    orbitAngle.Init();
}

void Orbit::Describe(Type<Orbit>& type)
{
    type.Field("bulletOrbit", &Orbit::bulletOrbit);
}

Vec3 Orbit::RevolutionOf(const BulletOrbit& orbit, const Vec3& axisX, const Vec3& axisY, const Vec3& axisZ)
{
    // Each axis is paired with a start direction taken from another axis, which is where the node
    // stands at a count of 0.
    const auto [axis, start] = [&]() -> std::pair<Vec3, Vec3> {
        switch (orbit.orbitAngle.rotateAxis) {
        case RotateAxis::X:
            return {axisX, axisZ};
        case RotateAxis::Y:
            return {axisY, axisX};
        case RotateAxis::Z:
            break;
        }
        return {axisZ, axisY};
    }();
    // Worked out from the count each time instead of added up, so no rounding error gathers. An
    // angle of 30 after 4 turns gives 120 degrees.
    const float degrees = orbit.orbitAngle.angle * static_cast<float>(orbit.orbitAngle.rotateCount);
    return AngleAxis(degrees, axis) * start * orbit.orbitRadius.totalRadius;
}

void Orbit::OnWake()
{
    if (const Ref<Node> parent = GetNode().Parent()) {
        bulletBase = parent->Find<Bullet::BulletBase>();
    }
}

void Orbit::OnEnable()
{
    revolutionPosition = lastPoint = {};
    GetNode().SetLocalPosition({});
    bulletOrbit.Init();
    // Without a bullet the axes are read once per enabling; a bullet's are read again on each
    // step.
    if (const Ref<Node> parent = GetNode().Parent(); parent && !bulletBase) {
        spawnAxisX = parent->Right();
        spawnAxisY = parent->Up();
        spawnAxisZ = parent->Forward();
    }
}

void Orbit::OnPhysicsStep()
{
    if (bulletBase) {
        // Until the bullet is under way the counters stand still too, so no turns are saved up.
        if (!bulletBase->StartUpdateBullet()) {
            return;
        }
        spawnAxisX = bulletBase->GetSpawnAxisX();
        spawnAxisY = bulletBase->GetSpawnAxisY();
        spawnAxisZ = bulletBase->GetSpawnAxisZ();
    }
    Node& node = GetNode();
    // Must be read before the move, since the facing below comes from the difference between the
    // two positions.
    lastPoint = node.Position();
    bulletOrbit.orbitAngle.Advance(Time::Delta());
    bulletOrbit.orbitRadius.Advance(Time::Delta());
    revolutionPosition = RevolutionOf(bulletOrbit, spawnAxisX, spawnAxisY, spawnAxisZ);
    node.SetLocalPosition(revolutionPosition);
    node.Face(node.Position() - lastPoint);
}

} // namespace ProjectVQ
