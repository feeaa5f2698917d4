/*
 * Turns sprites and glyphs into patches of shared textures and remembers them until Trim starts
 * afresh. Both PatchOf methods and White hand new pixels to Add, which gives high pictures a
 * texture of their own and pastes the rest, with a gutter, where Reserve finds room. Patches point
 * into the deques, whose elements stay in place as more are added. Trim may replace the whole
 * atlas, so no patch may be used after it.
 */
#include "engine/ui/paint/canvas_atlas.h"

#include "engine/ui/text/distance_field.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
/// A page starts so many rows high and grows by as many when it needs more, as each row of it takes memory.
constexpr int kPageRows = 256;
/// A higher picture, such as a backdrop, would waste a whole shelf, and gets a texture of its own.
constexpr int kHighestOnPage = 384;
constexpr std::size_t kSpareLoners = 16;
constexpr int kGutter = 1;

constexpr float kSmallestSide = 8;
constexpr float kLargestSide = 1024;
constexpr float kStepsPerDoubling = 3;
/// Widgets do not sit on whole pixels, and a picture of exactly their size would blur.
constexpr float kOversampling = 1.3F;

// Borders are scaled from sprite units to pixels, with the start rounded up and the end rounded
// down, so that pixels which a border partly covers are not compared.
std::optional<Color> PlainMiddle(const Sprite& sprite, const Pixels& pixels)
{
    const SpriteBorders borders = sprite.Borders();
    const Vec2 scale = Vec2(pixels.size) / sprite.Size();
    const PixelPoint from(glm::ceil(Vec2(borders.left, borders.top) * scale));
    const PixelPoint to((sprite.Size() - Vec2(borders.right, borders.bottom)) * scale);
    if (borders == SpriteBorders() || from.x >= to.x || from.y >= to.y) {
        return std::nullopt;
    }
    const Color color = pixels.At(from);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (pixels.At({x, y}) != color) {
                return std::nullopt;
            }
        }
    }
    // The pixels are multiplied by their alpha and quad colours are not, so that is undone here:
    // (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
    return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : kClear;
}

/// With its outermost pixels repeated all round, so that filtering at its edge takes in nothing of a neighbour.
Pixels WithGutter(const Pixels& pixels)
{
    Pixels padded(pixels.size + 2 * kGutter);
    const int stride = padded.BytesPerPixel();
    for (int y = 0; y < padded.size.y; ++y) {
        const std::uint8_t* from = pixels.Row(std::clamp(y - kGutter, 0, pixels.size.y - 1));
        const std::uint8_t* end = from + std::ptrdiff_t{pixels.size.x} * stride;
        // Read from the inside out: the first pixel, the whole row, then the last pixel again, so
        // a 3 x 2 picture becomes 5 x 4.
        std::copy(end - stride, end, std::copy(from, end, std::copy_n(from, stride, padded.Row(y))));
    }
    return padded;
}

Pixels ToPixels(const GlyphCoverage& field)
{
    Pixels pixels({field.width, field.height});
    for (std::size_t i = 0; i < pixels.bytes.size(); ++i) {
        // All four channels take the same value, so the shader's product with a premultiplied
        // colour fades colour and opacity alike.
        pixels.bytes[i] = field.pixels[i / 4];
    }
    return pixels;
}

} // namespace

TexturePatch TexturePatch::Whole(const Texture& texture)
{
    const Vec2 size(texture.Size());
    return {&texture, {{0, size.y}, {size.x, 0}}};
}

SpritePatch CanvasAtlas::PatchOf(const Sprite& sprite, float scale)
{
    const float longSide = std::max(sprite.Size().x, sprite.Size().y);
    const float wanted = std::clamp(longSide * scale * kOversampling, kSmallestSide, kLargestSide);
    // For a long side of 100 at scale 1, 130 pixels are wanted, which gives step 22 and a picture
    // about 161 pixels long.
    const int step = CeilToInt(std::log2(wanted) * kStepsPerDoubling);
    std::pair key(sprite.Path(), step);
    if (const auto known = m_sprites.find(key); known != m_sprites.end()) {
        return known->second;
    }
    const Pixels pixels = sprite.Rasterise(std::exp2(static_cast<float>(step) / kStepsPerDoubling) / longSide);
    return m_sprites[std::move(key)] = {Add(pixels), PlainMiddle(sprite, pixels)};
}

const GlyphPatch& CanvasAtlas::PatchOf(const Glyph& glyph)
{
    // The entry is made first, so a glyph without a face or ink is remembered as empty and not
    // rasterised again.
    const auto [entry, isNew] = m_glyphs.try_emplace(&glyph);
    if (isNew && glyph.face) {
        if (const GlyphCoverage coverage = glyph.face->Rasterise(glyph.code); !coverage.pixels.empty()) {
            const GlyphCoverage field = ToDistanceField(coverage);
            constexpr float kEm = Typeface::kRasterSize;
            entry->second = {Add(ToPixels(field)),
                             {field.bottomLeft / kEm, (field.bottomLeft + Vec2(field.width, field.height)) / kEm}};
        }
    }
    return entry->second;
}

TexturePatch CanvasAtlas::White()
{
    if (!m_white) {
        Pixels pixel({1, 1});
        std::ranges::fill(pixel.bytes, 255);
        m_white = Add(pixel);
    }
    return *m_white;
}

void CanvasAtlas::Trim()
{
    // A fresh atlas has counts of 0, so the first call after a picture that used a page measures
    // what one picture needs.
    if (m_pagesOfOnePicture == 0) {
        m_pagesOfOnePicture = m_pages.size();
        m_lonersOfOnePicture = m_loners.size();
    }
    const auto isLost = [](const Texture& texture) { return texture.IsLost(); };
    const bool lost = std::ranges::any_of(m_pages, isLost, &Page::texture) || std::ranges::any_of(m_loners, isLost);
    if (lost || m_pages.size() > m_pagesOfOnePicture || m_loners.size() > m_lonersOfOnePicture + kSpareLoners) {
        *this = CanvasAtlas();
    }
}

TexturePatch CanvasAtlas::Add(const Pixels& pixels)
{
    if (pixels.size.y > kHighestOnPage) {
        Texture& loner = m_loners.emplace_back(Texture::Blank(pixels.size));
        loner.Paste(pixels, PixelPoint(0));
        return TexturePatch::Whole(loner);
    }
    const Pixels padded = WithGutter(pixels);
    const auto [page, corner] = Reserve(padded.size);
    // Rounds up to whole steps of rows before pasting: a picture that ends at row 270 needs 512.
    page->Heighten((corner.y + padded.size.y + kPageRows - 1) / kPageRows * kPageRows);
    page->Paste(padded, corner);
    const Vec2 topLeft(corner + kGutter);
    const Vec2 bottomRight = topLeft + Vec2(pixels.size);
    return {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

std::pair<Texture*, PixelPoint> CanvasAtlas::Reserve(PixelPoint size)
{
    for (Page& page : m_pages) {
        if (const std::optional<PixelPoint> corner = page.packer.Reserve(size)) {
            return {&page.texture, *corner};
        }
    }
    Page& page = m_pages.emplace_back(Texture::Blank({kPageSide, kPageRows}), ShelfPacker(kPageSide));
    // Even an empty page must be wide enough, as value() throws when there is no room.
    return {&page.texture, page.packer.Reserve(size).value()};
}

} // namespace engine
