/*
 * Registers a state behaviour and lists its fields for content to fill in; no state callback is
 * defined here, so the values are only stored.
 */
#include "game/combat/effects/states/nt_event_hitbox.h"

namespace ProjectVQ::NormalizeEvent {

ENGINE_REGISTER(NTEventHitbox);

void NTEventHitbox::Describe(engine::Type<NTEventHitbox>& type)
{
    // There is no Extends call, as the type derives straight from StateBehavior.
    type.Field("hitboxID", &NTEventHitbox::hitboxID);
    type.Field("damagePoint", &NTEventHitbox::damagePoint);
    type.Field("enablePoint", &NTEventHitbox::enablePoint);
    type.Field("disablePoint", &NTEventHitbox::disablePoint);
    type.Field("enablePoint3", &NTEventHitbox::enablePoint3);
    type.Field("hitboxShape", &NTEventHitbox::hitboxShape);
    type.Field("hitBoxSize", &NTEventHitbox::hitBoxSize);
    type.Field("sphereShapeRadius", &NTEventHitbox::sphereShapeRadius);
    type.Field("offset", &NTEventHitbox::offset);
}

} // namespace ProjectVQ::NormalizeEvent
