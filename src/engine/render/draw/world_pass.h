#pragma once

#include "engine/render/draw/light_map.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_stream.h"

namespace engine {

/// Draws what a camera sees into the bound target, in four draw calls at most.
class WorldPass {
public:
    WorldPass();

    void Draw(const Camera& camera);

private:
    void Use(const gl::Program& program, const Camera& camera) const;
    void UseSolid(const Camera& camera) const;
    void DrawRange(DrawList::Pass pass) const;

    DrawList m_list;
    LightMap m_lightMap;
    gl::Program m_solid;
    gl::Program m_translucent;
    gl::VertexStream m_stream;
};

} // namespace engine
