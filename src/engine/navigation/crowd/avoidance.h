#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace engine {

/// An agent as its neighbours see it. Vectors are level.
struct Walker {
    Vec3 position;
    float radius = 0;
    int priority = 0;
    Vec3 lastVelocity;
    Vec3 wish;      ///< The velocity it would have if it were alone.
    float wayLeft = 0; ///< Metres to the end of its path.

    Vec3 velocity; ///< Result: `wish`, slowed and bent around the others.
    Vec3 shove;    ///< Result: the offset that would take it out of those it overlaps.
};

/// Keeps walkers apart. One gives way to those of its own or a lower priority number; 0 gives way to nobody.
class Avoidance {
public:
    void Solve(std::span<Walker> walkers);

private:
    std::vector<std::pair<float, int>> m_westToEast;
};

} // namespace engine
