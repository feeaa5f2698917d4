#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace ProjectVQ {

class AbilityCard;

/// A giant hand that rises to offer ability cards, and closes to grant the power chosen.
class GodHand : public engine::Component {
public:
    static void Describe(engine::Type<GodHand>& type);

    void OpenHand();
    void CloseHand();
    void PlayAnim();
    void HighLightMiddleFinger();

private:
    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> middleFinger;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> gainPowerFX;
    engine::Ref<engine::ParticleSystem> middleFingerHighlightPFX;
    std::vector<engine::Ref<AbilityCard>> abilityCards;
    std::vector<engine::Ref<engine::ParticleSystem>> appearPFXs;
};

/// Closes the god hand when the hero walks in.
class GodHandTrigger : public engine::Component {
public:
    static void Describe(engine::Type<GodHandTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<GodHand> godHand;
};

/// A card held by the god hand, which spins through abilities like a slot machine before it settles.
class AbilityCard : public engine::Component {
public:
    static void Describe(engine::Type<AbilityCard>& type);

    void SetUp();
    void RollAbility();

private:
    float targetYPos = 0; ///< Where the reel starts.
    float rollTime = 0;   ///< Seconds.
    engine::Ref<engine::Node> slotPanel;
    std::vector<engine::Sprite> abilitySprites;
    std::vector<engine::Ref<engine::Image>> abilityIcons;
    engine::Ref<engine::Text> abilityNameText;
    engine::Ref<engine::CanvasGroup> textCanvasGroup;
    engine::Ref<engine::Image> frame;
    std::vector<engine::Color> randomColor;
};

} // namespace ProjectVQ
