/*
 * Scatters points around a centre: GroundNear leaves the choice to the navigation helper, while
 * PointNear shifts x and z separately and keeps the centre's height.
 */
#include "game/dungeon/loot/scatter.h"

#include "engine/base/random.h"
#include "game/combat/characters/character_ultility.h"

using namespace engine;

namespace ProjectVQ {

Vec3 GroundNear(const Vec3& center, float range)
{
    Vec3 point;
    CharacterUltility::RandomPoint(center, range, kAllAreas, point);
    return point;
}

Vec3 PointNear(const Vec3& center, float reach)
{
    return center + Vec3{Random().Float(-reach, reach), 0, Random().Float(-reach, reach)};
}

} // namespace ProjectVQ
