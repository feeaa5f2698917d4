#pragma once

#include "engine/navigation/mesh/bake_settings.h"
#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Builds the navigation mesh from the colliders of all scenes. The world has one mesh: the one built last.
class NavSurface final : public Component, public BakeSettings {
public:
    static void Describe(Type<NavSurface>& type);

    void OnLoaded() override;

    /// Bakes, inside the call, the active colliders of its layers, except triggers and whatever belongs to an agent,
    /// an obstacle or a loose body or is about to be destroyed. Agents carry on across the new mesh.
    void Build();
    /// Takes the mesh away if this surface built it.
    void RemoveMesh();

private:
    void OnDestroy() override;

    LayerMask m_layers = LayerMask::All();
};

/// Says what the colliders on its node and below are to the mesh.
class NavModifier final : public Component {
public:
    static void Describe(Type<NavModifier>& type);

    NavArea Area() const { return m_area; }
    bool Ignores() const { return m_ignore; }

private:
    NavArea m_area = NavArea::NotWalkable;
    bool m_ignore = false; ///< Leaves them out altogether.
};

} // namespace engine
