#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavAgent;
class ParticleSystem;
class Visual;
} // namespace engine

namespace ProjectVQ {

class Character;

namespace Bullet {
class BulletSpawner;
}

/// What a fighter's statuses look like, and how they slow it. The stats are the buffs' business.
class StatusEffect : public engine::Component {
public:
    static void Describe(engine::Type<StatusEffect>& type);

    // These last until they are ended.
    void AttackUp();
    void UnAttackUp();
    void Ignite();
    void UnIgnite();
    void Chill();
    void UnChill();
    void Freeze();
    void UnFreeze();
    void Poision();
    void UnPoision();
    void Stun();
    void UnStun();
    void Fear();
    void UnFear();
    void Bleed();
    void UnBleed();
    void ManaUp();
    void UnManaUp();
    void LightUp();
    void UnLightUp();
    void StillWater();
    void UnStillWater();
    void Confuse();

    // These pass by themselves.
    void Heal();
    void UnHeal() {}
    void Execute();
    void LifeSteal();
    void ManaSteal();

    void SetCharacterAnimSpeed(float speed);

    engine::Ref<Character> character;
    engine::Ref<engine::Node> headTransform;
    engine::Ref<engine::Node> bodyTransform;
    engine::Ref<engine::Node> feetTransform;

    // The fighter's, found when this wakes.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> agent;
    std::vector<engine::Ref<engine::Visual>> renderers; ///< Everything under the animator.

private:
    using Template = engine::Ref<engine::Node>;

    void OnWake() override;
    void RestoreWalk();

    engine::Color defaultColor; ///< The tint of a fighter without a status.
    engine::Color attackUpTextColor;
    engine::Color igniteColor;
    engine::Color chillColor;
    engine::Color freezeColor;
    engine::Color poisonColor;
    // Colours for the floating texts of the other statuses, which show none as yet.
    engine::Color freezeTextColor;
    engine::Color chillTextColor;
    engine::Color poisonTextColor;
    engine::Color stunTextColor;
    engine::Color igniteTextColor;
    bool isPoison = false;

    Template attackUpPFX;
    Template ignitePFX; ///< It and `bleedPFX` hold the spawner of their damage.
    Template frostHitFX;
    Template freezePFX;
    Template iceExplodePFX;
    Template poisonHitFX;
    Template poisionPFX;
    Template stunPFX;
    Template stunHitFX;
    Template fearPFX;
    Template fearHitFX;
    Template bleedPFX;
    Template manaUpPFX;
    Template lightUpPFX;
    Template stillWaterPFX;
    Template confusPFX;
    Template healPFX;
    Template executePFX;
    Template lifeStealPFX;
    Template manaStealPFX;

    engine::Ref<engine::Node> clonedAttackUpPFX;
    engine::Ref<engine::Node> clonedIgnitePFX;
    engine::Ref<engine::Node> clonedFreezePFX;
    engine::Ref<engine::Node> clonedPosionPFX;
    engine::Ref<engine::Node> clonedStunPFX;
    engine::Ref<engine::Node> clonedfearPFX;
    engine::Ref<engine::Node> clonedBleedFX;
    engine::Ref<engine::Node> cloneManaUpPFX;
    engine::Ref<engine::Node> cloneStillWaterPFX;
    engine::Ref<engine::Node> cloneLightUpPFX;
    // The parts of the live copies that do harm.
    engine::Ref<Bullet::BulletSpawner> igniteBulletSpawner;
    engine::Ref<Bullet::BulletSpawner> bleedSpawner;
    std::vector<engine::Ref<engine::ParticleSystem>> bleedPFXs;
};

} // namespace ProjectVQ
