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
    /// What the neighbours leave one walker free to do.
    class Leeway {
    public:
        void Clear();
        /// `toward` points at the other; `gap` is the floor between their rims, negative when they overlap.
        void Mind(const Walker& walker, const Walker& other, const Vec3& toward, float gap);
        Vec3 BestVelocity(const Walker& walker) const;

    private:
        /// The top speed toward one neighbour.
        struct Limit {
            Vec2 toward;
            float speed;
        };

        Vec2 Confine(Vec2 velocity) const;

        std::vector<Limit> m_limits;
        bool m_goalIsTaken = false;
    };

    void Meet(std::span<Walker> walkers, int first, int second);

    std::vector<std::pair<float, int>> m_westToEast;
    std::vector<Leeway> m_leeways;
};

} // namespace engine
