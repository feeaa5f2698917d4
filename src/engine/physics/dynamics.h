#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/simulated_body.h"

#include <map>
#include <memory>

namespace engine {

/// Moves the bodies that are not kinematic. Bullet is shown only them and the solid colliders within their reach.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    /// A collider came, went or was resized, which may change the shape of a body.
    void OnShapeChanged(const Collider& collider);

    void Step(ColliderIndex& index);

private:
    struct Obstacle {
        std::uint64_t version = 0;
        std::unique_ptr<BulletObject> object;
    };

    void GatherObstacles(ColliderIndex& index);

    const PhysicsSettings& m_settings;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};

    // Both by instance id, so that every run shows Bullet the same things in the same order.
    std::map<int, SimulatedBody> m_bodies;
    std::map<int, Obstacle> m_obstacles;
};

} // namespace engine
