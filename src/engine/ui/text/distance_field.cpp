#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = kFieldReach * kFieldReach;

/// Squared distances on a grid.
class Distances {
public:
    Distances(int width, int height, float initial)
        : m_width(width), m_height(height), m_squares(static_cast<std::size_t>(width * height), initial)
    {
    }

    void Seed(int x, int y, float distance) { m_squares[y * m_width + x] = distance * distance; }
    float At(int index) const { return std::sqrt(m_squares[index]); }

    /// Gives each cell its distance to the nearest seed. Squares add, so rows and columns are done one after the other.
    void Spread()
    {
        SpreadAlong(1);
        SpreadAlong(m_width);
    }

private:
    /// Rows may run into each other here, because a margin as wide as the reach lies between their glyph parts.
    void SpreadAlong(int stride)
    {
        const std::vector<float> before = m_squares;
        const float* from = before.data();
        float* to = m_squares.data();
        for (int step = -kFieldReach + 1; step < kFieldReach; ++step) {
            const int offset = step * stride;
            const int end = m_width * m_height - std::max(offset, 0);
            const auto square = static_cast<float>(step * step);
            for (int i = std::max(-offset, 0); i < end; ++i) {
                const float through = from[i + offset] + square;
                to[i] = through < to[i] ? through : to[i];
            }
        }
    }

    int m_width;
    int m_height;
    std::vector<float> m_squares;
};

} // namespace

GlyphCoverage ToDistanceField(const GlyphCoverage& glyph)
{
    GlyphCoverage field{.width = glyph.width + 2 * kFieldReach,
                        .height = glyph.height + 2 * kFieldReach,
                        .bottomLeft = glyph.bottomLeft - Vec2(kFieldReach)};
    Distances toInk(field.width, field.height, kFar);
    Distances toPaper(field.width, field.height, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // A partly covered pixel tells where the edge runs through it.
            if (const std::uint8_t cover = glyph.pixels[y * glyph.width + x]; cover > 0) {
                const float inside = static_cast<float>(cover) / 255 - 0.5F;
                toInk.Seed(x + kFieldReach, y + kFieldReach, std::max(-inside, 0.0F));
                toPaper.Seed(x + kFieldReach, y + kFieldReach, cover == 255 ? kFieldReach : std::max(inside, 0.0F));
            }
        }
    }
    toInk.Spread();
    toPaper.Spread();

    field.pixels.resize(static_cast<std::size_t>(field.width) * field.height);
    for (int i = 0; i < field.width * field.height; ++i) {
        const float level = 0.5F + (toPaper.At(i) - toInk.At(i)) / (2 * kFieldReach);
        field.pixels[i] = static_cast<std::uint8_t>(std::lround(255 * Clamp01(level)));
    }
    return field;
}

} // namespace engine
