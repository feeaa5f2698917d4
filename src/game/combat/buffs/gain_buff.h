#pragma once

#include "engine/animation/state_behavior.h"
#include "game/core/framework.h"

/// Raises a base stat of a fighter for as long as an animation state lasts.
class GainBuff : public engine::StateBehavior {
public:
    static void Describe(engine::Type<GainBuff>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    std::string key;
    float multiplier = 0; ///< Kept from content; the amount lent is `value`.
    int value = 5;
    std::shared_ptr<CombatUnit> combatUnit;
};
