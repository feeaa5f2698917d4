#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

/// A box that, each time it is shown, starts from where and how large it was made, and grows and slides to its end.
class AnimatedHitBox : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedHitBox>& type);

private:
    void OnWake() override;
    void OnEnable() override;

    engine::Vec3 defaultOffset{};
    engine::Vec3 defaultScale{1};
    engine::Vec3 final_Offset{};
    engine::Vec3 final_Scale{1};
    float time = 0; ///< Seconds.
};

/// Feeds the hero a stat's worth of health or mana for every enemy that touches it.
class OnHitGainStats : public engine::Component {
public:
    enum class TargetGainStats { mana, health };

    static void Describe(engine::Type<OnHitGainStats>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::string characterStats; ///< The hero's stat that says how much.
    TargetGainStats targetGainStats = TargetGainStats::mana;
};

} // namespace ProjectVQ
