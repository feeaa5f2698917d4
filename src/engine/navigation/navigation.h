#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_path.h"

#include <limits>
#include <optional>

/// Questions to the navigation mesh that a `NavSurface` built. Without a mesh nothing is found and nothing blocks.
/// The ends of a path or ray may lie up to 3 m off the mesh, and stand for the nearest point on it.
namespace engine::Navigation {

/// The point of the mesh that is nearest to `point`, if one lies within `radius`.
std::optional<Vec3> Nearest(const Vec3& point, float radius, NavAreaMask areas = kAllAreas);

/// Where a straight walk from `from` to `to` meets the edge of the mesh; nothing when it does not. From a place far
/// off the mesh it is blocked at once.
std::optional<Vec3> Raycast(const Vec3& from, const Vec3& to, NavAreaMask areas = kAllAreas);

NavPath FindPath(const Vec3& from, const Vec3& to, NavAreaMask areas = kAllAreas);

/// The length of the complete path; nothing when there is none or it is longer than `limit`. A goal that is cut off,
/// in plain view or farther than `limit` as the crow flies costs no search. `searched`, if given, is left with the
/// path searched, or with none.
std::optional<float> PathLength(const Vec3& from, const Vec3& to, NavAreaMask areas = kAllAreas,
                                float limit = std::numeric_limits<float>::infinity(), NavPath* searched = nullptr);

} // namespace engine::Navigation
