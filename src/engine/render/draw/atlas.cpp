#include "engine/render/draw/atlas.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kGap = 1;
constexpr float kSmallestPatch = 16;
constexpr float kLargestPatch = 256;
constexpr float kLargestBlurredPatch = 64;

bool HasSharpOutline(Stamp stamp)
{
    return stamp == Stamp::Disc || stamp == Stamp::Diamond || stamp == Stamp::Ring;
}

} // namespace

WorldAtlas::WorldAtlas()
{
    Clear();
}

void WorldAtlas::Clear()
{
    m_texture = Texture::Blank({kSide, kSide});
    m_patches.clear();
    m_packer = ShelfPacker(kSide);
    m_overflowed = false;
    const Patch white = Find({}, Stamp::Square, 0);
    m_white = (white.topLeft + white.bottomRight) / 2.0F;
}

void WorldAtlas::MakeRoom()
{
    if (m_overflowed) {
        Clear();
    }
}

Patch WorldAtlas::Find(const Sprite& sprite, Stamp stamp, float pixels)
{
    const float largest = sprite || HasSharpOutline(stamp) ? kLargestPatch : kLargestBlurredPatch;
    const auto wanted = static_cast<unsigned>(Truncate(std::clamp(pixels, kSmallestPatch, largest)));
    const int side = static_cast<int>(std::bit_ceil(wanted)) - 2 * kGap; // With their gaps they fill a shelf.
    const std::tuple key(side, stamp, sprite.Path());
    if (const auto known = m_patches.find(key); known != m_patches.end()) {
        return known->second;
    }
    const float longSide = std::max(sprite.Size().x, sprite.Size().y);
    const std::optional<Patch> patch =
        Place(sprite ? sprite.Rasterise(static_cast<float>(side) / longSide) : Rasterise(stamp, side));
    if (!patch) {
        m_overflowed = true;
        return {}; // The corner is transparent, so the thing is missing from this one picture.
    }
    return m_patches[key] = *patch;
}

std::optional<Patch> WorldAtlas::Place(const Pixels& pixels)
{
    const std::optional<PixelPoint> room = m_packer.Reserve(pixels.size + kGap);
    if (!room) {
        return std::nullopt;
    }
    const PixelPoint corner = *room + kGap;
    m_texture.Paste(pixels, corner);
    // From the middle of the outer pixels, so that squares laid side by side show no seam.
    return Patch{(Vec2(corner) + 0.5F) / Vec2(kSide), (Vec2(corner + pixels.size) - 0.5F) / Vec2(kSide)};
}

} // namespace engine
