#pragma once

#include "engine/physics/volume.h"

#include <optional>

namespace engine {

/// The shortest way between two volumes.
struct Gap {
    float distance = 0; ///< 0 or less when they overlap.
    Vec3 point;         ///< On the second volume.
    Vec3 normal;        ///< From the second toward the first; zero when their cores meet.
};

/// `round` is a sphere or a capsule.
Gap GapBetween(const Volume& round, const Volume& other);

/// Touching counts.
bool Overlaps(const Volume& a, const Volume& b);

/// Moves a sphere or capsule that is clear of `obstacle` along a unit direction until they touch. The answer's distance
/// is the way travelled.
std::optional<Gap> FirstTouch(const Volume& round, const Vec3& direction, float maxDistance, const Volume& obstacle);

} // namespace engine
