/*
 * Paints pools of light, seen from above, into a small square grid of cells. The grid is first
 * fitted around all the pools, which sets its corner and cell size; painting and the mapping for
 * shaders both depend on these two. Light from overlapping pools adds up in each cell until the
 * byte is full.
 */
#include "engine/render/draw/light_map.h"

namespace engine {
namespace {

constexpr int kCells = 128;
/// The rim stays dark, because it is what everything outside the map gets.
constexpr int kRim = 2;
constexpr float kFinestCell = 0.25F;

Vec2 FromAbove(const Vec3& point)
{
    return {point.x, point.z};
}

} // namespace

void LightMap::Paint(std::span<const LightPool> pools)
{
    Pixels pixels({kCells, kCells});
    // Without pools the texture is replaced by a blank one and the last corner and cell size stay.
    if (!pools.empty()) {
        Frame(pools);
    }
    for (const LightPool& pool : pools) {
        Add(pool, pixels);
    }
    m_texture.Replace(std::move(pixels));
}

Vec4 LightMap::Mapping() const
{
    // This is (place - corner) / side of the map, split into a factor and an offset.
    return Vec4(1, 1, -m_corner) / (m_cell * kCells);
}

// The cells keep their places in the world while the map moves, or the light would shimmer.
void LightMap::Frame(std::span<const LightPool> pools)
{
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const LightPool& pool : pools) {
        low = glm::min(low, FromAbove(pool.centre) - pool.radius);
        high = glm::max(high, FromAbove(pool.centre) + pool.radius);
    }
    // The rims take four cells, and one more is spare because rounding the corner down can shift
    // the pools by nearly a cell.
    const float needed = std::max(high.x - low.x, high.y - low.y) / (kCells - 2 * kRim - 1);
    // Rounded up to a power of two: pools spanning 40 m need 40 / 123 = 0.33, which becomes 0.5.
    m_cell = std::exp2(std::ceil(std::log2(std::max(needed, kFinestCell))));
    m_corner = (glm::floor(low / m_cell) - Vec2(kRim)) * m_cell;
}

void LightMap::Add(const LightPool& pool, Pixels& pixels) const
{
    // Half a cell is taken off so that whole numbers fall on the middles of cells.
    const Vec2 centre = (FromAbove(pool.centre) - m_corner) / m_cell - 0.5F;
    const float radius = pool.radius / m_cell;
    const PixelPoint low = glm::max(PixelPoint(centre - radius), 0);
    const PixelPoint high = glm::min(PixelPoint(centre + radius), kCells - 1);
    const Vec3 peak = glm::max(pool.color, 0.0F) * (255 / kRange);
    // One unit of light is 85 steps of a byte, so a channel is full at 3.
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = (Vec2(x, y) - centre) / radius;
            // Nothing is left at the radius or in the corners of the square beyond it. Halfway out
            // the light is 0.75 cubed, about 0.42.
            const float nearness = Clamp01(1 - glm::dot(offset, offset));
            const Vec3 light = peak * (nearness * nearness * nearness);
            std::uint8_t* cell = pixels.Row(y) + std::ptrdiff_t{x} * 4;
            for (int channel = 0; channel < 3; ++channel) {
                const float sum = static_cast<float>(cell[channel]) + light[channel] + 0.5F;
                cell[channel] = static_cast<std::uint8_t>(std::min(sum, 255.0F));
            }
        }
    }
}

} // namespace engine
