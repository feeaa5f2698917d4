/*
 * Gathers colliders from the node trees of all scenes as solids, bakes them into a new NavMesh and
 * hands it to NavWorld. CollectSolids carries the area down from parent to child, and modifiers
 * change it on the way. NavWorld remembers which surface built the mesh, so a surface can only
 * take away its own.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float kFinestVoxel = 0.05F;

// A kinematic body doesn't count. CollectSolids leaves out such a node with everything below it.
bool ComesAndGoes(const Node& node)
{
    const Ref<RigidBody> body = node.Find<RigidBody>();
    return (body && !body->IsKinematic()) || node.Find<NavAgent>() || node.Find<NavObstacle>();
}

void CollectSolids(const Node& node, NavArea area, LayerMask layers, std::vector<Solid>& solids)
{
    if (!node.IsActive() || node.IsDoomed() || ComesAndGoes(node)) {
        return;
    }
    if (const Ref<NavModifier> modifier = node.Find<NavModifier>(); modifier && modifier->IsEnabled()) {
        if (modifier->Ignores()) {
            return;
        }
        // Replaces the inherited area for this node and its children; a modifier further down may
        // replace it again. Siblings keep theirs, as the area is passed by value.
        area = modifier->Area();
    }
    // The layer only decides about the node's own colliders; its children are visited either way.
    if (layers.Has(node.Layer())) {
        for (const Ref<Collider>& collider : node.FindAll<Collider>()) {
            if (collider->IsEnabled() && !collider->IsTrigger()) {
                solids.push_back({collider->WorldVolume(), area});
            }
        }
    }
    for (const auto& child : node.ChildList()) {
        CollectSolids(*child, area, layers, solids);
    }
}

} // namespace

ENGINE_REGISTER(NavSurface);
ENGINE_REGISTER(NavModifier);

void NavSurface::Describe(Type<NavSurface>& type)
{
    type.Field("layers", &NavSurface::m_layers);
    type.Field("agentRadius", &NavSurface::agentRadius);
    type.Field("agentHeight", &NavSurface::agentHeight);
    type.Field("stepHeight", &NavSurface::stepHeight);
    type.Field("maxSlope", &NavSurface::maxSlope);
    type.Field("highestGround", &NavSurface::highestGround);
    type.Field("voxelSize", &NavSurface::voxelSize);
    type.Action("Build", &NavSurface::Build);
    type.Action("RemoveMesh", &NavSurface::RemoveMesh);
}

void NavSurface::OnLoaded()
{
    if (voxelSize < kFinestVoxel) {
        throw Error("voxelSize must be at least {}", kFinestVoxel);
    }
    if (agentRadius < 0 || stepHeight < 0 || agentHeight <= stepHeight) {
        throw Error("agentRadius and stepHeight must not be negative, and agentHeight must be above stepHeight");
    }
}

void NavSurface::Build()
{
    std::vector<Solid> solids;
    for (const Ref<Node>& top : Scenes::TopNodes()) {
        CollectSolids(*top, NavArea::Walkable, m_layers, solids);
    }
    // The new mesh is baked before SetMesh runs, so the old one stays in use if baking throws.
    NavWorld::Get().SetMesh(*this, std::make_unique<NavMesh>(*this, solids));
}

void NavSurface::RemoveMesh()
{
    NavWorld::Get().RemoveMesh(*this);
}

void NavSurface::OnDestroy()
{
    RemoveMesh();
}

void NavModifier::Describe(Type<NavModifier>& type)
{
    type.Field("area", &NavModifier::m_area);
    type.Field("ignore", &NavModifier::m_ignore);
}

} // namespace engine
