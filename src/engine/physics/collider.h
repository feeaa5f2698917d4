#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

struct ColliderProxy;

/// A shape that follows its node. Queries find it, and while it overlaps a trigger or is one, the components of its
/// node get trigger notices. It needs no body for either.
class Collider : public Component, private NodeWatcher {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);

    /// In the node's space.
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center);

    /// The shape as the node places and scales it now; it also answers while inactive.
    virtual Volume WorldVolume() const = 0;

protected:
    void OnShapeChanged();

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnNodeChanged() final;

    Vec3 m_center;
    bool m_isTrigger = false;
    ColliderProxy* m_proxy = nullptr; ///< While enabled.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// The whole edges.
    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size);

    Volume WorldVolume() const override;

private:
    Vec3 m_size{1};
};

/// It grows with the largest of its node's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    Volume WorldVolume() const override;

private:
    float m_radius = 0.5F;
};

/// It stands along its node's Y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return m_height; }
    void SetHeight(float height);

    Volume WorldVolume() const override;

private:
    float m_radius = 0.5F;
    float m_height = 2;
};

} // namespace engine
