/*
 * Steps the bodies before the triggers in the physics phase, so overlaps are judged after the
 * bodies have moved.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/slot.h"
#include "engine/scene/runtime.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get()
{
    static Slot<PhysicsWorld> world;
    return *world;
}

PhysicsWorld::PhysicsWorld()
{
    Runtime::Current().Schedule(Phase::Physics, [this] {
        m_dynamics.Step(m_index);
        m_triggers.Step(m_index, m_settings.apart);
    });
}

} // namespace engine
