/*
 * Converts vectors, rotations and placements between the engine's math types and Bullet's,
 * component by component, with no change of unit or axis.
 */
#pragma once

#include "engine/base/math.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 ToBullet(const Vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation)
{
    // Bullet takes w last, whereas FromBullet below has to put it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace engine
