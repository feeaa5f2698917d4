#pragma once

#include "engine/animation/state_behavior.h"
#include "engine/base/math.h"

namespace ProjectVQ::NormalizeEvent {

/// A note on a state of the volume that its attack covers, and when. The game does not act on it.
class NTEventHitbox final : public engine::StateBehavior {
public:
    enum class HitBoxID { Default, whirlwind, blessedhammer };
    enum class HitBoxShape { box, sphere };

    static void Describe(engine::Type<NTEventHitbox>& type);

    HitBoxID hitboxID = HitBoxID::Default;
    float damagePoint = 0; ///< In plays of the clip, like the three below.
    float enablePoint = 0;
    float disablePoint = 0;
    float enablePoint3 = 0;
    HitBoxShape hitboxShape = HitBoxShape::box;
    engine::Vec3 hitBoxSize;
    float sphereShapeRadius = 0;
    engine::Vec3 offset;
};

} // namespace ProjectVQ::NormalizeEvent
