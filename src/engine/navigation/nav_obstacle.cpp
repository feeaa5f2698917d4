/*
 * Registers a box with NavWorld while enabled; NavWorld asks for WorldVolume when it cuts the
 * hole.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_world.h"

namespace engine {

ENGINE_REGISTER(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type)
{
    type.Field("center", &NavObstacle::m_center);
    type.Field("size", &NavObstacle::m_size);
}

Volume NavObstacle::WorldVolume() const
{
    const Node& node = GetNode();
    // Halves the scaled edges: size 1 at scale 2 gives 1.
    return Volume::Box(node.ToWorld(m_center), m_size * node.WorldScale() / 2.0F, node.Rotation());
}

void NavObstacle::OnEnable()
{
    NavWorld::Get().Add(*this);
}

void NavObstacle::OnDisable()
{
    NavWorld::Get().Remove(*this);
}

} // namespace engine
