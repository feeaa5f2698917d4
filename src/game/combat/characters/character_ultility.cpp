/*
 * Measures walks over the navigation mesh and draws random points on it. The random queries share
 * one search that snaps drawn points to the mesh, and the path query leaves its corners in the
 * shared `navMeshPath` until the next call.
 */
#include "game/combat/characters/character_ultility.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/combat/characters/character.h"

namespace ProjectVQ::CharacterUltility {

using namespace engine;

namespace {

std::optional<Vec3> FirstOnMesh(NavAreaMask areas, const std::function<Vec3()>& draw)
{
    constexpr int kTries = 30;
    constexpr float kSnapRadius = 1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (const auto point = Navigation::Nearest(draw(), kSnapRadius, areas)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

float CalculatePath(const Character& character, const Vec3& to, float limit)
{
    // Without an agent the shared path is emptied too, or a caller would read the corners of an
    // earlier query.
    if (!character.agent) {
        navMeshPath->Clear();
        return kUnreachable;
    }
    return character.agent->PathLengthTo(to, limit, &*navMeshPath).value_or(kUnreachable);
}

bool RandomPoint(const Vec3& center, float range, NavAreaMask areaMask, Vec3& result)
{
    const auto point = FirstOnMesh(areaMask, [&] { return center + Random().InSphere() * range; });
    result = point.value_or(center);
    return point.has_value();
}

Vec3 RandomPointInRing(const Vec3& origin, float minRadius, float maxRadius)
{
    const auto draw = [&] {
        const Vec2 direction = Normalized(Random().InDisc());
        // The mesh may then move the point by up to a metre, so a ring of 3 to 5 can yield about 2
        // to 6.
        return origin + Vec3(direction.x, 0, direction.y) * Random().Float(minRadius, maxRadius);
    };
    return FirstOnMesh(kAllAreas, draw).value_or(origin);
}

} // namespace ProjectVQ::CharacterUltility
