#pragma once

#include "engine/render/draw/shelf_packer.h"
#include "engine/render/sprite.h"
#include "engine/render/stamp.h"
#include "engine/render/texture.h"

#include <map>

namespace engine {

/// A picture's place in the atlas, in texture coordinates.
struct Patch {
    Vec2 topLeft;
    Vec2 bottomRight;
};

/// The stamps and sprites of the world in one texture, so that all that is see-through takes one draw call.
class WorldAtlas {
public:
    WorldAtlas();

    /// The sprite, or without one the stamp, fit for being shown `pixels` across.
    Patch Find(const Sprite& sprite, Stamp stamp, float pixels);
    /// A point that is plain white.
    Vec2 White() const { return m_white; }
    const Texture& GetTexture() const { return m_texture; }

    /// Between pictures: starts afresh if something found no room.
    void MakeRoom();

private:
    static constexpr int kSide = 1024;

    void Clear();
    std::optional<Patch> Place(const Pixels& pixels);

    Texture m_texture{{}};
    std::map<std::tuple<int, Stamp, std::string>, Patch> m_patches;
    ShelfPacker m_packer{kSide};
    bool m_overflowed = false;
    Vec2 m_white;
};

} // namespace engine
