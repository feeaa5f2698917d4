#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace engine {

/// An agent as its neighbours see it. Velocities are level.
struct Walker {
    Vec3 position;
    float radius = 0;
    int priority = 0;
    Vec3 lastVelocity;
    Vec3 goal; ///< Its own position when it has none.
    float stoppingDistance = 0;
    Vec3 wish;         ///< The velocity it would have if it were alone.
    float wayLeft = 0; ///< Metres to its goal.

    Vec3 velocity; ///< Result: `wish`, slowed and bent around the others.
    Vec3 shove;    ///< Result: the offset that would take it out of those it overlaps.
};

/// Keeps walkers apart. One gives way to those of its own or a lower priority number; 0 gives way to nobody.
class Avoidance {
public:
    void Solve(std::span<Walker> walkers);

private:
    /// The top speed that a walker may have toward one neighbour.
    struct Limit {
        Walker* walker;
        Vec3 toward;
        float speed;
    };

    void Meet(Walker& first, Walker& second, int pairNumber);
    void GiveWay(Walker& walker, const Walker& other, const Vec3& toward, float gap);
    void EnforceLimits();

    std::vector<std::pair<float, int>> m_westToEast;
    std::vector<Limit> m_limits;
};

} // namespace engine
