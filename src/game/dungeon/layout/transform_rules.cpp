/*
 * Gives props random turns, and in one case a random shift; `SetYaw` replaces the heading, while
 * the tile rule adds to it.
 */
#include "game/dungeon/layout/transform_rules.h"

#include "engine/base/random.h"

using namespace engine;

namespace {

void SetYaw(PropPose& pose, float degrees)
{
    // Going through Euler angles replaces the yaw and carries the other two angles over.
    Vec3 angles = ToEuler(pose.rotation);
    angles.y = degrees;
    pose.rotation = FromEuler(angles);
}

} // namespace

ENGINE_REGISTER(TransformRule_RandomYRot360);
ENGINE_REGISTER(TransformRule_TileRandomYRot);
ENGINE_REGISTER(TransformRuleScatterWithRandomYRot);

void TransformRule_RandomYRot360::Adjust(PropPose& pose) const
{
    SetYaw(pose, Random().Float(0, 360));
}

void TransformRule_TileRandomYRot::Adjust(PropPose& pose) const
{
    if (Random().Float(0, 100) > 50) {
        // Multiplying keeps the heading the tile already had: a yaw of 30 becomes 120.
        pose.rotation = Yaw(90) * pose.rotation;
    }
}

void TransformRuleScatterWithRandomYRot::Describe(Type<TransformRuleScatterWithRandomYRot>& type)
{
    type.Field("maxAngle", &TransformRuleScatterWithRandomYRot::maxAngle);
}

void TransformRuleScatterWithRandomYRot::Adjust(PropPose& pose) const
{
    SetYaw(pose, Random().Float(-maxAngle, maxAngle));
    pose.position.x += Random().Float(-1, 1);
    pose.position.z += Random().Float(-1, 1);
}
