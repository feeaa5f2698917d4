/*
 * Connects enabled colliders to the physics world's index and turns their settings and node into a
 * world-space volume. Enabling obtains a proxy; from then on setters and node changes only mark it
 * stale, and the volume is read when the index next refreshes. Setters also tell the dynamics,
 * since a body may take its shape from the collider. While disabled there is no proxy, and a
 * setter merely stores its value.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);

void Collider::Describe(Type<Collider>& type)
{
    type.Field("center", &Collider::m_center);
    type.Field("isTrigger", &Collider::m_isTrigger);
}

void Collider::SetTrigger(bool isTrigger)
{
    m_isTrigger = isTrigger;
    OnShapeChanged();
}

void Collider::SetCenter(const Vec3& center)
{
    m_center = center;
    OnShapeChanged();
}

void Collider::OnShapeChanged()
{
    if (m_proxy) {
        OnNodeChanged();
        PhysicsWorld::Get().GetDynamics().OnShapeChanged(*this);
    }
}

void Collider::OnEnable()
{
    // The proxy must be set before OnShapeChanged, which does nothing without one.
    m_proxy = &PhysicsWorld::Get().GetIndex().Add(*this);
    GetNode().AddWatcher(*this);
    OnShapeChanged();
}

void Collider::OnDisable()
{
    if (m_proxy) {
        // The dynamics must hear of this while m_proxy is still set; after the exchange below the
        // call would do nothing.
        OnShapeChanged();
        GetNode().RemoveWatcher(*this);
        PhysicsWorld::Get().GetIndex().Remove(*std::exchange(m_proxy, nullptr));
    }
}

void Collider::OnNodeChanged()
{
    PhysicsWorld::Get().GetIndex().Invalidate(*m_proxy);
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(const Vec3& size)
{
    m_size = size;
    OnShapeChanged();
}

Volume BoxCollider::WorldVolume() const
{
    const Node& node = GetNode();
    // Volume::Box takes half extents: an edge of 2 under a scale of 3 gives 3.
    return Volume::Box(node.ToWorld(Center()), m_size * node.WorldScale() / 2.0F, node.Rotation());
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Extends<Collider>();
    type.Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius)
{
    m_radius = radius;
    OnShapeChanged();
}

Volume SphereCollider::WorldVolume() const
{
    const Node& node = GetNode();
    const Vec3 scale = glm::abs(node.WorldScale());
    // A sphere has one radius, so 0.5 under the scales (1, -3, 2) becomes 1.5.
    return Volume::Sphere(node.ToWorld(Center()), m_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type)
{
    type.Extends<Collider>();
    type.Field("radius", &CapsuleCollider::m_radius);
    type.Field("height", &CapsuleCollider::m_height);
}

void CapsuleCollider::SetRadius(float radius)
{
    m_radius = radius;
    OnShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    m_height = height;
    OnShapeChanged();
}

Volume CapsuleCollider::WorldVolume() const
{
    const Node& node = GetNode();
    const Vec3 scale = glm::abs(node.WorldScale());
    const float radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // The core reaches from the centre to the centre of a cap. At scale 1, height 2 and radius 0.5
    // leave 0.5; height 0.8 leaves 0, which makes a sphere.
    return {.kind = Volume::Kind::Capsule,
            .center = node.ToWorld(Center()),
            .rotation = node.Rotation(),
            .core = {0, std::max(m_height * scale.y / 2 - radius, 0.0F), 0},
            .radius = radius};
}

} // namespace engine
