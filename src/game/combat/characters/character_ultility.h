#pragma once

#include "engine/base/math.h"
#include "engine/base/slot.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_path.h"

namespace ProjectVQ {
class Character;
}

/// Questions about where fighters can walk.
namespace ProjectVQ::CharacterUltility {

inline constexpr float kUnreachable = 100000;

/// The path that the last `CalculatePath` searched, or none. Every query reuses it.
inline engine::Slot<engine::NavPath> navMeshPath;

/// The metres that the character would walk; `kUnreachable` without a complete path or with one longer than `limit`.
float CalculatePath(const Character& character, const engine::Vec3& to, float limit = kUnreachable);

/// A point of the navigation mesh within about `range` metres. When none is found, `result` is the centre.
bool RandomPoint(const engine::Vec3& center, float range, engine::NavAreaMask areaMask, engine::Vec3& result);

/// A point of the navigation mesh between the two distances, or the origin when none is found.
engine::Vec3 RandomPointInRing(const engine::Vec3& origin, float minRadius, float maxRadius);

} // namespace ProjectVQ::CharacterUltility
