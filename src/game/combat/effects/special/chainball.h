#pragma once

#include "game/combat/effects/ez_event.h"

namespace engine {
class Animator;
class SphereCollider;
class Visual;
} // namespace engine

namespace ProjectVQ {

class Hero;

/// A ball on a chain that circles the hero ever faster. Each firing smashes it forward, the harder the faster it
/// spun; it then comes back and spins up again.
class Chainball : public EZEvent {
public:
    static void Describe(engine::Type<Chainball>& type);

    void DoEvent() override;

    float currentSpinSpeed = 0; ///< Degrees a second.

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<Hero> Owner() const;
    /// Where the hero's body is, and which way it faces.
    const engine::Node& Model() const;
    void Return();
    void ResumeSpinning();
    void ShowFullSpeed(bool shown) const;
    void SetSpinParameter(float share) const;

    engine::Ref<Hero> hero; ///< None: the current hero.
    engine::Ref<engine::Node> pivot;
    engine::Ref<engine::Node> chainBallXPostion; ///< The ball.
    engine::Ref<engine::Node> smallPFX;
    engine::Ref<engine::Node> bigExplodePFX;
    float smeshDistance = 10; ///< Metres that a smash at full speed reaches.
    engine::Ref<engine::Animator> animator;
    float xDistance = 2;        ///< Metres behind the hero that the ball rests at.
    float spinAcceleration = 0; ///< Degrees a second, each second.
    float mixSpinSpeed = 0;     ///< The speed it rests at.
    float maxSpinSpeed = 1;
    engine::Ref<engine::Node> maxFX; ///< Shown at full speed.
    engine::Ref<engine::Visual> renderer;
    engine::Ref<engine::SphereCollider> sphereCollider;
    float superSpecialAttackColSize = 1; ///< Metres: the radius of a smash at full speed,
    float specialAttackColSize = 1;      ///< of a weaker smash,
    float normalAttackColSize = 1;       ///< and of the circling ball.
};

} // namespace ProjectVQ
