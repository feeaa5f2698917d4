#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

/// Some volumes as one object of a Bullet world, for as long as this lives.
class BulletObject {
public:
    /// A mass of 0 makes it immovable.
    BulletObject(btDynamicsWorld& world, const std::vector<Volume>& volumes, const Vec3& center, const Quat& rotation,
                 float mass, int layer, LayerMask meets);
    BulletObject(const BulletObject&) = delete;
    BulletObject& operator=(const BulletObject&) = delete;
    ~BulletObject();

    btRigidBody& Body() const { return *m_body; }

private:
    btDynamicsWorld& m_world;
    std::vector<std::unique_ptr<btCollisionShape>> m_parts;
    btCompoundShape m_shape{false};
    std::unique_ptr<btRigidBody> m_body;
};

/// Keeps a `RigidBody`, its node and its Bullet object in step.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& body, btDynamicsWorld& world, const PhysicsSettings& settings);

    void InvalidateShape() { m_shapeStale = true; }

    /// Takes over what the game has changed since the last step.
    void ReadNode();
    void WriteNode();

    /// All that the body can touch in the next step.
    Volume Reach() const;
    LayerMask Meets() const { return m_settings.apart.Meeting(m_layer); }
    /// The instance ids of the colliders it is made of.
    const std::vector<int>& ColliderIds() const { return m_colliderIds; }

    bool IsAwake() const { return m_object->Body().isActive(); }
    /// Wakes the body when the number that stands for its surroundings differs from the last one.
    void NoteSurroundings(std::uint64_t signature);

private:
    void Rebuild();
    void ReadMotion();

    RigidBody& m_body;
    btDynamicsWorld& m_world;
    const PhysicsSettings& m_settings;
    std::unique_ptr<BulletObject> m_object;
    std::vector<int> m_colliderIds;
    Vec3 m_centerOfMass; ///< From the node, along its axes, in metres.
    Vec3 m_scale;
    int m_layer = 0;
    std::uint32_t m_poseVersion = 0;
    std::uint64_t m_surroundings = 0;
    bool m_shapeStale = true;
};

} // namespace engine
