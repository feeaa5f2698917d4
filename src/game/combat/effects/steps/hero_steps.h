#pragma once

#include "engine/tween/ease.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"

// The steps that act on the current hero.

namespace engine {
class Animator;
class Visual;
} // namespace engine

namespace ProjectVQ {

class Hero;

/// Carries the hero to the ground nearest to a node.
class EMoveHeroTo : public EZEvent {
public:
    static void Describe(engine::Type<EMoveHeroTo>& type);
    void DoEvent() override;

private:
    engine::Ref<engine::Node> target;
    float time = 1; ///< Seconds.
    engine::Ease easeType = engine::Ease::Linear;
    engine::Vec3 destination; ///< The last one found.
};

/// Rushes the hero up to its target.
class EHeroDash : public EZEvent {
public:
    static void Describe(engine::Type<EHeroDash>& type);
    void DoEvent() override;

private:
    void OnUpdate() override;

    engine::Vec3 PointInFrontOfTarget() const;
    void EndDash();

    float dashLength = 8;             ///< Metres; a target farther off ends the dash at once.
    EZEventList nextSequencialEvents; ///< Fired at its end.
    float dashTime = 1;               ///< Seconds at most.
    float dashSpeed = 0;              ///< Metres a second.
    float targetInFrontGap = 1.5F;    ///< Metres.
    bool isDashing = false;
    double dashStartTime = 0;
};

/// Turns the hero one frame's worth toward its target.
class ERotateToTarget : public EZEvent {
public:
    static void Describe(engine::Type<ERotateToTarget>& type);
    void DoEvent() override;

private:
    float rotSpeed = 0; ///< Radians a second.
};

/// Gives or costs mana. With "FreeCastChance" the change may be taken back a moment later.
class ESetHeroMana : public EZEvent {
public:
    static void Describe(engine::Type<ESetHeroMana>& type);
    void DoEvent() override;

private:
    void Refund() const;

    float amount = 0;
};

/// Starts or ends the hero's channelling.
class ESetCharacterBool : public EZEvent, public IOwnerSettable {
public:
    static void Describe(engine::Type<ESetCharacterBool>& type);
    void DoEvent() override;
    void SetOwner(engine::Ref<Character> owner) override { character = owner; }

private:
    bool isChanneling = false;
    engine::Ref<Character> character;
};

/// Swaps the hero's body for a beast's, for good.
class HeroTransformation : public EZEvent {
public:
    static void Describe(engine::Type<HeroTransformation>& type);
    void DoEvent() override;

private:
    void OnStart() override;
    engine::Ref<Hero> Owner() const;

    engine::Ref<Hero> hero; ///< None: the current hero.
    engine::Ref<engine::Animator> human;
    engine::Ref<engine::Animator> werewolf;
    std::vector<engine::Ref<engine::Visual>> renderers;
};

} // namespace ProjectVQ

/// Sets one of the flags that say how far the hero's spell has got.
class EZSetSpellPoint : public ProjectVQ::EZEvent {
public:
    enum class SetSkillState { prepPoint, startPoint, castPoint, endPoint, tap };

    static void Describe(engine::Type<EZSetSpellPoint>& type);
    void DoEvent() override;

private:
    SetSkillState setState = SetSkillState::prepPoint;
    bool setTo = false;
};

/// Marks the off-hand item as casting or done.
class ESetHeroOffHandCasting : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetHeroOffHandCasting>& type);
    void DoEvent() override;

private:
    bool setTo = false;
};

/// Plays a state of the hero's animator.
class EPlayHeroAnimatorState : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<EPlayHeroAnimatorState>& type);
    void DoEvent() override;

private:
    std::string animState;
};

/// Sets or clears a trigger of the hero's animator.
class ESetHeroAnimatorTrigger : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetHeroAnimatorTrigger>& type);
    void DoEvent() override;

private:
    bool reset = false;
    std::string trigger;
};

/// Has the off-hand item weight a layer of the hero's animator.
class ESetHeroAnimatorLayerWeight : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetHeroAnimatorLayerWeight>& type);
    void DoEvent() override;

private:
    std::string layerName;
    float weight = 0;
};

/// Shows or hides the hero's body.
class ESetHeroRenderers : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetHeroRenderers>& type);
    void DoEvent() override;

private:
    bool SetTo = false;
};
