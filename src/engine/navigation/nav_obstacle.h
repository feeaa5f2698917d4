#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that cuts a hole in the navigation mesh while it is enabled, from the very next query on. When it is moved,
/// the hole follows once it has come to rest. Colliders on its node and below are left out of the mesh.
class NavObstacle final : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    Volume WorldVolume() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_center;
    Vec3 m_size{1}; ///< The whole edges.
};

} // namespace engine
