#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/render/visual.h"

namespace engine {

/// Shows a mesh at its node's pose: the asset that `mesh` names, or `shapes` written in place.
class MeshRenderer : public Visual {
public:
    static void Describe(Type<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    void OnLoaded() override;
    void Draw(DrawList& list) const override;

private:
    Visual* Leader() const override;

    std::shared_ptr<Mesh> m_mesh;
    PaletteField m_palette;
    ShapeList m_shapes;
    float m_variation = 0; ///< How much brighter or darker it may be, by its place. For tiles and whatever else rests.
};

} // namespace engine
