/*
 * Holds what the game asks of a body until the next step. Setters and forces store their values
 * here and raise m_changed, which SimulatedBody::ReadNode clears as it passes them on to Bullet.
 * Joining and leaving Dynamics goes through SetSimulated, for enabling, disabling and kinematic
 * switches alike.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

#include <limits>

namespace engine {

ENGINE_REGISTER(RigidBody);

void ReadValue(Axes& out, const Value& value)
{
    const std::string& letters = value.AsText();
    if (letters.find_first_not_of("xyz") != std::string::npos) {
        value.Fail("axes are written as their letters, such as xz");
    }
    // Order and repeats do not matter: "zxx" gives the same axes as "xz".
    const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
    out = {has('x'), has('y'), has('z')};
}

void RigidBody::Describe(Type<RigidBody>& type)
{
    type.Field("mass", &RigidBody::m_mass);
    type.Field("drag", &RigidBody::m_drag);
    type.Field("angularDrag", &RigidBody::m_angularDrag);
    type.Field("useGravity", &RigidBody::m_useGravity);
    type.Field("isKinematic", &RigidBody::m_isKinematic);
    type.Field("freezePosition", &RigidBody::m_freezePosition);
    type.Field("freezeRotation", &RigidBody::m_freezeRotation);
    type.Field("velocity", &RigidBody::m_velocity);
    type.Field("angularVelocity", &RigidBody::m_angularVelocity);
}

void RigidBody::OnLoaded()
{
    // Bullet takes a mass of 0 to mean an immovable object.
    if (m_mass <= 0) {
        throw Error("a body's mass must be above 0");
    }
}

void RigidBody::SetKinematic(bool isKinematic)
{
    m_isKinematic = isKinematic;
    if (isKinematic) {
        // Drops the motion and the pending push, so neither comes back when the body is simulated
        // again.
        m_velocity = m_angularVelocity = {};
        m_push = {};
    }
    SetSimulated(IsActiveAndEnabled() && !isKinematic);
}

void RigidBody::SetUseGravity(bool useGravity)
{
    m_useGravity = useGravity;
    m_changed = true;
}

void RigidBody::Freeze(Axes position, Axes rotation)
{
    m_freezePosition = position;
    m_freezeRotation = rotation;
    m_changed = true;
}

void RigidBody::SetVelocity(const Vec3& velocity)
{
    // Setting the velocity it already has raises no flag and so does not wake a sleeping body; |=
    // keeps a change noted earlier.
    m_changed |= velocity != m_velocity;
    m_velocity = velocity;
}

void RigidBody::SetAngularVelocity(const Vec3& velocity)
{
    m_changed |= velocity != m_angularVelocity;
    m_angularVelocity = velocity;
}

void RigidBody::AddForce(const Vec3& force)
{
    if (!m_isKinematic) {
        m_push.central += force;
        m_changed = true;
    }
}

void RigidBody::AddExplosionForce(float force, const Vec3& center, float radius)
{
    const Vec3 point = NearestPoint(center);
    // A force of 100 with a radius of 4 gives 75 at distance 1, and nothing from distance 4 on.
    const float strength = force * (radius > 0 ? 1 - Clamp01(Distance(center, point) / radius) : 1);
    if (m_isKinematic || strength == 0) {
        return;
    }
    if (const Vec3 away = Normalized(point - center); away != Vec3()) {
        m_push.offCenter += away * strength;
        // The moment is taken about the world's origin, so pushes at different points can be
        // summed; ReadMotion shifts the sum to the centre of mass.
        m_push.moment += glm::cross(point, away * strength);
        m_changed = true;
        return;
    }
    // The centre lies in the body, so no surface point gives a direction. The push then runs from
    // the centre to the node's position, or up if the two coincide, and adds no spin.
    const Vec3 outward = Normalized(GetNode().Position() - center);
    AddForce((outward != Vec3() ? outward : kUp) * strength);
}

Vec3 RigidBody::NearestPoint(const Vec3& point) const
{
    // Without solid colliders the node's position remains the nearest point.
    Gap nearest{.distance = std::numeric_limits<float>::max(), .point = GetNode().Position()};
    for (const Ref<Collider>& collider : SolidColliders()) {
        const Gap gap = GapBetween(Volume::Sphere(point, 0), collider->WorldVolume());
        if (gap.distance < nearest.distance) {
            nearest = gap;
        }
    }
    return nearest.distance > 0 ? nearest.point : point;
}

std::vector<Ref<Collider>> RigidBody::SolidColliders() const
{
    auto colliders = GetNode().FindAllInChildren<Collider>();
    // The body found from the collider's node upwards must be this one, so a body further down
    // keeps its own colliders.
    std::erase_if(colliders, [this](const Ref<Collider>& collider) {
        return !collider->IsEnabled() || collider->IsTrigger() ||
               collider->GetNode().FindInParents<RigidBody>() != this;
    });
    return colliders;
}

void RigidBody::OnEnable()
{
    SetSimulated(!m_isKinematic);
}

void RigidBody::OnDisable()
{
    SetSimulated(false);
}

void RigidBody::SetSimulated(bool simulated)
{
    // Repeated calls change nothing, so a body is added once and removed only if it was added, as
    // when a disabled body turns kinematic.
    if (std::exchange(m_simulated, simulated) == simulated) {
        return;
    }
    Dynamics& dynamics = PhysicsWorld::Get().GetDynamics();
    if (simulated) {
        dynamics.Add(*this);
    } else {
        dynamics.Remove(*this);
    }
}

} // namespace engine
