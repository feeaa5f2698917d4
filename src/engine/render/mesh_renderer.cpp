/*
 * Turns shapes written in place into a mesh at loading, and adds the mesh to a draw list whose
 * view sees it. OnLoaded leaves its result in m_mesh, which stays null when neither a mesh nor
 * shapes were given. A disabled Model above the node hides the mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/shading.h"

#include <utility>

namespace engine {

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Extends<Visual>();
    type.Field("mesh", &MeshRenderer::m_mesh);
    type.Field("palette", &MeshRenderer::m_palette);
    type.Field("shapes", &MeshRenderer::m_shapes);
    type.Field("variation", &MeshRenderer::m_variation);
}

void MeshRenderer::OnLoaded()
{
    // Both are dropped here, so that copies carry nothing but the finished mesh.
    const ShapeList shapes = std::exchange(m_shapes, {});
    const PaletteField palette = std::exchange(m_palette, {});
    if (shapes.written.IsNull()) {
        return;
    }
    if (m_mesh) {
        throw Error("a MeshRenderer takes either a mesh or shapes");
    }
    m_mesh = std::make_shared<Mesh>();
    m_mesh->SetFacets(shapes.Build(palette.colors));
}

Visual* MeshRenderer::Leader() const
{
    return GetNode().FindInParents<Model>().Get();
}

void MeshRenderer::Draw(DrawList& list) const
{
    if (!m_mesh) {
        return;
    }
    const Mat4& pose = GetNode().WorldMatrix();
    const BoundingSphere bounds = Transformed(m_mesh->Bounds(), pose);
    if (!list.GetView().Sees(bounds)) {
        return;
    }
    const Visual* model = Leader();
    if (model && !model->IsEnabled()) {
        return;
    }
    // The noise is taken at the node's place, the fourth column of the pose, so a resting mesh
    // keeps its shade. With a variation of 0.1, noise of 0 gives 0.9 and noise of 1 gives 1.1.
    const float brightness = 1 + m_variation * (2 * Noise(pose[3]) - 1);
    list.AddMesh(*m_mesh, pose, MaterialUnder(model), {brightness, brightness, brightness}, Order());
}

} // namespace engine
