#pragma once

#include "game/combat/effects/ez_event.h"

/// A target ring on the ground that follows the finger during a big cast, and casts where the finger lifts.
class CastingRing : public engine::Component {
public:
    static constexpr char anim_CastBigSkillTrigger[] = "CastBigSkill";

    static void Describe(engine::Type<CastingRing>& type);

    void Move();

    float speed = 0;
    float xClamp = 0; ///< Metres from the hero.
    float zClamp = 0;
    float mouseSensity = 0.1F; ///< Metres a pixel.
    float Dampening = -0.1F;   ///< A second; below 0 the ring follows at once.
    ProjectVQ::EZEventList startEvents;
    ProjectVQ::EZEventList endEvents;
    engine::Ref<ProjectVQ::EZEvent> mouseUpEvent;

private:
    void OnEnable() override;
    void OnUpdate() override;

    engine::Vec2 lastInputPosition;
    engine::Vec3 deltaInput; ///< This frame's pull of the finger, in metres on the ground.
    engine::Vec3 remainingTranslation;
};
