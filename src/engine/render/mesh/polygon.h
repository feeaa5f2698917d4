#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace engine {

/// Flat and convex. Its front is the side from which its corners run clockwise.
using Polygon = std::vector<Vec3>;

/// Points out of the front, and is as long as twice the area.
Vec3 AreaVector(std::span<const Vec3> polygon);
Vec3 Centre(std::span<const Vec3> points);

/// The bare geometry that models are composed of. A `bevel` cuts that many metres off the edges.
namespace Solids {

using Solid = std::vector<Polygon>;

/// These are centred on the origin and fill `size`.
Solid Box(const Vec3& size, float bevel);
/// A ramp that rises toward the back.
Solid Wedge(const Vec3& size, float bevel);
Solid Cylinder(const Vec3& size, int sides, float bevel);
Solid Cone(const Vec3& size, int sides);
Solid Ball(const Vec3& size, int sides);
Solid Dome(const Vec3& size, int sides);

/// A profile of (radius, height) turned about Y, closed at both ends.
Solid Lathe(std::vector<Vec2> profile, int sides);
Solid Torus(float radius, float thickness, int sides, float arc);
/// An outline in X and Y, which may be concave, `depth` thick along Z. Throws for one that crosses itself.
Solid Extrude(std::vector<Vec2> outline, float depth, float bevel);

/// These lie flat and face up. An `arc` in degrees is centred on forward.
Solid Plane(const Vec2& size);
Solid Ring(float innerRadius, float outerRadius, int sides, float arc);

} // namespace Solids
} // namespace engine
