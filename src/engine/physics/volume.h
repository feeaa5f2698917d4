#pragma once

#include "engine/base/math.h"

namespace engine {

/// A box, sphere or capsule in the world: every point within `radius` of a core, which is a box, a point or a stretch
/// of the volume's own Y axis.
struct Volume {
    enum class Kind { Box, Sphere, Capsule };

    static Volume Box(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {});
    static Volume Sphere(const Vec3& center, float radius);
    /// Between the centres of its two caps.
    static Volume Capsule(const Vec3& from, const Vec3& to, float radius);

    /// From the centre to the corner of the tightest box around it that is turned with it.
    Vec3 HalfSize() const { return core + radius; }
    /// The same for a box along the world's axes.
    Vec3 WorldHalfSize() const;

    Kind kind = Kind::Sphere;
    Vec3 center;
    Quat rotation;
    Vec3 core;        ///< Half extents.
    float radius = 0; ///< 0 for a box.
};

} // namespace engine
