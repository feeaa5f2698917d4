#pragma once

#include "engine/render/draw/shelf_packer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/area.h"
#include "engine/ui/text/font.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {

/// A part of a texture.
struct TexturePatch {
    /// All of it.
    static TexturePatch Whole(const Texture& texture);

    /// By fractions from its bottom left.
    TexturePatch Part(const Area& fractions) const { return {texture, {uv.At(fractions.min), uv.At(fractions.max)}}; }

    const Texture* texture = nullptr;
    /// In the texture's pixels, from the bottom left to the top right, which a texture counts downward. Not in
    /// fractions of its size, as an atlas page grows taller while what it holds stays where it is.
    Area uv;
};

struct SpritePatch {
    TexturePatch patch;
    /// The colour of all that lies inside a sliced sprite's borders, if it is one. Plain colour is drawn far faster.
    std::optional<Color> plainMiddle;
};

/// A glyph's distance field.
struct GlyphPatch {
    TexturePatch patch;
    Area area; ///< What the patch covers, in ems from the pen; empty for a glyph without ink.
};

/// Gathers sprites and glyphs on one large texture as they are first shown, so that one call draws many widgets.
class CanvasAtlas {
public:
    /// Rasterised at a little more than so many pixels to the sprite's unit.
    SpritePatch PatchOf(const Sprite& sprite, float scale);
    const GlyphPatch& PatchOf(const Glyph& glyph);
    TexturePatch White();

    /// Between pictures: starts afresh when what is no longer shown has pushed it onto another page, since changing
    /// between pages takes a call each time, and when its pictures went with an ended context, as only GL keeps them.
    void Trim();

private:
    struct Page {
        Texture texture;
        ShelfPacker packer;
    };

    TexturePatch Add(const Pixels& pixels);
    /// A page with room, and the corner of that room.
    std::pair<Texture*, PixelPoint> Reserve(PixelPoint size);

    std::deque<Page> m_pages;
    std::deque<Texture> m_loners;
    std::size_t m_pagesOfOnePicture = 0; ///< What the first picture after a fresh start needed.
    std::size_t m_lonersOfOnePicture = 0;
    std::map<std::pair<std::string, int>, SpritePatch> m_sprites; ///< By path and size step.
    std::unordered_map<const Glyph*, GlyphPatch> m_glyphs;
    std::optional<TexturePatch> m_white;
};

} // namespace engine
