#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

/// The system behind colliders, bodies and queries. The game uses those, and never this.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    ColliderIndex& GetIndex() { return m_index; }
    Dynamics& GetDynamics() { return m_dynamics; }

private:
    PhysicsSettings m_settings = PhysicsSettings::Load();
    ColliderIndex m_index;
    Dynamics m_dynamics{m_settings};
    TriggerTracker m_triggers;
};

} // namespace engine
