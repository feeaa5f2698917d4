#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Some of the world's axes. Content writes their letters: `xz`.
struct Axes {
    /// 0 on these axes and 1 on the others.
    Vec3 Others() const { return {!x, !y, !z}; }

    bool x = false;
    bool y = false;
    bool z = false;
};

void ReadValue(Axes& out, const Value& value);

/// Lets gravity, forces and solid colliders move its node. Its shape is the solid colliders on the node and below it.
/// Setting the node's pose puts the body there.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    void OnLoaded() override;

    /// A kinematic body is moved only through its node, and costs nothing.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);

    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);

    /// Keeps the body from moving along, or turning about, some axes.
    void Freeze(Axes position, Axes rotation);

    const Vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity);
    /// Radians a second about each of the world's axes.
    const Vec3& AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);

    /// Newtons, for the length of the next physics step. A kinematic body ignores forces.
    void AddForce(const Vec3& force);
    /// Pushes the body's nearest point away from `center`, with a force that fades to nothing at `radius`. With a
    /// radius of 0 it does not fade.
    void AddExplosionForce(float force, const Vec3& center, float radius);

    /// The enabled colliders that give the body its shape.
    std::vector<Ref<Collider>> SolidColliders() const;

private:
    friend class SimulatedBody;

    /// What has acted on the body since the last step.
    struct Push {
        Vec3 central;
        Vec3 offCenter;
        Vec3 moment; ///< Of the off-centre forces, about the world's origin.
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetSimulated(bool simulated);
    Vec3 NearestPoint(const Vec3& point) const;

    float m_mass = 1;            ///< Kilograms.
    float m_drag = 0;            ///< Speed falls by a factor of e in 1 / drag seconds.
    float m_angularDrag = 0.05F; ///< The same for spin.
    bool m_useGravity = true;
    bool m_isKinematic = false;
    Axes m_freezePosition;
    Axes m_freezeRotation;
    Vec3 m_velocity;
    Vec3 m_angularVelocity;

    Push m_push;
    bool m_changed = false; ///< By the game, since the last step.
    bool m_simulated = false;
};

} // namespace engine
