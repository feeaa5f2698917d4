#pragma once

#include "engine/base/math.h"

namespace ProjectVQ {

/// A random walkable point within about `range` metres, or else the centre.
engine::Vec3 GroundNear(const engine::Vec3& center, float range);

/// A random point of the level square that reaches `reach` metres to each side, walkable or not.
engine::Vec3 PointNear(const engine::Vec3& center, float reach);

} // namespace ProjectVQ
