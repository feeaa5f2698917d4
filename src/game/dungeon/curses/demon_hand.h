#pragma once

#include "engine/scene/component.h"
#include "game/combat/effects/ez_event.h"

namespace engine {
class Animator;
}

namespace ProjectVQ {

/// A hand that creeps after the hero, and slams down once it has hovered over the hero for a moment.
class DemonHand : public engine::Component {
public:
    static void Describe(engine::Type<DemonHand>& type);

    /// The slam's moment of impact, from its animation.
    void AttackPoint();
    void ResetAttack();

    bool isAttacking = false;
    bool inRange = false;

private:
    void OnPhysicsStep() override;

    void Attack();

    float speed = 0;        ///< Metres a second.
    float startWait = 3;    ///< Seconds before it starts to hunt.
    float intervalTime = 0; ///< Seconds between a slam and the next hunt.
    double lockOnStartTime = 0;
    engine::Ref<engine::Node> animationRoot;
    engine::Ref<engine::Animator> slamAnimator;
    engine::Ref<engine::Animator> animator;
    EZEventList attackEZEvents;
    EZEventList setToIdleEZEvents;
};

} // namespace ProjectVQ
