#pragma once

#include "engine/render/draw/draw_list.h"

namespace engine {

/// The pools of light as seen from above, in one small texture: any number of them cost each pixel one look-up.
class LightMap {
public:
    /// The texture holds the light divided by this, so that pools can be brighter than white.
    static constexpr float kRange = 3;

    void Paint(std::span<const LightPool> pools);

    const Texture& GetTexture() const { return m_texture; }
    /// Takes a place's X and Z to the texture: multiply by x and y, then add z and w.
    Vec4 Mapping() const;

private:
    void Frame(std::span<const LightPool> pools);
    void Add(const LightPool& pool, Pixels& pixels) const;

    Texture m_texture{{}};
    Vec2 m_corner;
    float m_cell = 1; ///< Metres.
};

} // namespace engine
