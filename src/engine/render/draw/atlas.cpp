#include "engine/render/draw/atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr int kSide = 1024;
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
    m_texture.Replace(Pixels({kSide, kSide}));
    m_patches.clear();
    m_shelves.clear();
    m_usedHeight = 0;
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

std::optional<PixelPoint> WorldAtlas::Reserve(PixelPoint size)
{
    auto shelf = std::ranges::find_if(m_shelves, [size](const Shelf& candidate) {
        return size.y <= candidate.height && size.y * 2 > candidate.height && candidate.next.x + size.x <= kSide;
    });
    if (shelf == m_shelves.end()) {
        if (m_usedHeight + kGap + size.y > kSide || kGap + size.x > kSide) {
            return std::nullopt;
        }
        shelf = m_shelves.insert(shelf, {size.y, {kGap, m_usedHeight + kGap}});
        m_usedHeight += kGap + size.y;
    }
    return std::exchange(shelf->next, shelf->next + PixelPoint(size.x + kGap, 0));
}

std::optional<Patch> WorldAtlas::Place(const Pixels& pixels)
{
    const std::optional<PixelPoint> corner = Reserve(pixels.size);
    if (!corner) {
        return std::nullopt;
    }
    m_texture.Paste(pixels, *corner);
    // From the middle of the outer pixels, so that squares laid side by side show no seam.
    return Patch{(Vec2(*corner) + 0.5F) / Vec2(kSide), (Vec2(*corner + pixels.size) - 0.5F) / Vec2(kSide)};
}

} // namespace engine
