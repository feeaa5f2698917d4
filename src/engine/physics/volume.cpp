/*
 * Builds each kind of volume as a core and a radius, turning negative sizes positive.
 */
#include "engine/physics/volume.h"

namespace engine {

Volume Volume::Box(const Vec3& center, const Vec3& halfExtents, const Quat& rotation)
{
    return {.kind = Kind::Box, .center = center, .rotation = rotation, .core = glm::abs(halfExtents)};
}

Volume Volume::Sphere(const Vec3& center, float radius)
{
    return {.kind = Kind::Sphere, .center = center, .radius = std::abs(radius)};
}

Volume Volume::Capsule(const Vec3& from, const Vec3& to, float radius)
{
    const Vec3 axis = Normalized(to - from);
    // Equal ends give no axis, so the rotation stays at its default.
    return {.kind = Kind::Capsule,
            .center = (from + to) / 2.0F,
            .rotation = axis == Vec3() ? Quat() : Quat(kUp, axis),
            .core = {0, Distance(from, to) / 2, 0},
            .radius = std::abs(radius)};
}

Vec3 Volume::WorldHalfSize() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Sums each turned axis's absolute reach: half extents (2, 1, 1) turned 90 degrees about Z
    // give (1, 2, 1).
    return glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
}

} // namespace engine
