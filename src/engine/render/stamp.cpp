/*
 * Draws the built-in stamps from formulas, without any files. Each pixel's centre is mapped into a
 * square from -1 to 1, a formula per shape answers how much of it is covered, and that one value
 * fills all four channels, which is white multiplied by its opacity.
 */
#include "engine/render/stamp.h"

#include <algorithm>

namespace engine {
namespace {

/// `point` runs from -1 to 1, and `pixel` is the width of a pixel in that measure.
float Coverage(Stamp stamp, const Vec2& point, float pixel)
{
    const float radius = glm::length(point);
    const Vec2 folded = glm::abs(point);
    // The edge lies at 1 and softens over one pixel inward: at side 64 a pixel is 0.03125, so a
    // distance of 0.984375 gives a half.
    const auto within = [pixel](float distance) { return Clamp01((1 - distance) / pixel); };
    const auto fade = [](float from, float to, float distance) { return 1 - glm::smoothstep(from, to, distance); };
    switch (stamp) {
    case Stamp::Soft:
        return fade(0, 1, radius) * (1 - 0.7F * Clamp01(radius));
    case Stamp::Shadow:
        return fade(0.45F, 1, radius);
    case Stamp::Disc:
        return within(radius);
    case Stamp::Diamond:
        return within(folded.x + folded.y);
    case Stamp::Ring:
        return within(radius) * std::pow(InverseLerp(0.6F, 0.93F, radius), 3.0F);
    case Stamp::Star:
        // The sum of roots is 1 at the tips (1, 0) and (0, 1) but also at (0.25, 0.25), which
        // pulls the sides inward between the points.
        return std::max(fade(0.8F, 1.05F, std::sqrt(folded.x) + std::sqrt(folded.y)), 0.5F * fade(0, 0.6F, radius));
    case Stamp::Puff:
        return fade(0.6F, 0.87F, radius * (1 + 0.12F * std::sin(5 * std::atan2(point.y, point.x)) * radius));
    case Stamp::Flame:
        // The half width shrinks from 0.97 at y = 1 to 0.13 at y = -1, which is the top row.
        return fade(0.75F, 1, glm::length(point / Vec2(0.55F + 0.42F * point.y, 1)));
    case Stamp::Beam:
        return fade(0.2F, 1, folded.y);
    case Stamp::Square:
        break;
    }
    return 1;
}

} // namespace

Pixels Rasterise(Stamp stamp, int side)
{
    Pixels pixels({side, side});
    const float pixel = 2 / static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half moves to the pixel's centre: with side 4, columns 0 to 3 lie at -0.75,
            // -0.25, 0.25 and 0.75.
            const float coverage = Coverage(stamp, (Vec2(x, y) + 0.5F) * pixel - 1.0F, pixel);
            std::fill_n(pixels.Row(y) + std::ptrdiff_t{x} * 4, 4, static_cast<std::uint8_t>(coverage * 255 + 0.5F));
        }
    }
    return pixels;
}

} // namespace engine
