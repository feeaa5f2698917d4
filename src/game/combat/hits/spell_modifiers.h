#pragma once

#include "engine/scene/component.h"
#include "game/combat/abilities/special_ability_conditions.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/hits/spawned_modifiers.h"

namespace ProjectVQ {

namespace Bullet {
class BulletBase;
}

class HitBox;
class StretchingHitBox;

/// The root of an extra effect that an ability adds to a spell: beams and projectiles that are armed if their
/// conditions hold. A spawner calls `SetTarget`, `SetOwner` and `DoCheck`, in that order.
class SpellMechanicModifier : public engine::Component, public IOwnerSettable {
public:
    struct ModifierDataBullet {
        static void Describe(engine::Type<ModifierDataBullet>& type);

        engine::Ref<Bullet::BulletBase> bullet;
        bool spawnAtTarget = false;
        bool followTarget = false;
    };

    /// One part of the modifier.
    struct ModifierData {
        static void Describe(engine::Type<ModifierData>& type);

        engine::Ref<engine::Node> bulletGameObject; ///< Hidden when a condition fails.
        Data::SpecialAbilityCommand::Condition::Conditions m_conditions;
        engine::Ref<StretchingHitBox> stretchingHitBox_nullable;
        std::vector<ModifierDataBullet> bullet_nullable;
    };

    static void Describe(engine::Type<SpellMechanicModifier>& type);

    void SetTarget(engine::Ref<Character> character);
    /// The owner's own target, if it has one, becomes the target of the conditions.
    void SetOwner(engine::Ref<Character> character) override;
    /// Arms every part, or none if a condition of any fails.
    void DoCheck();

    /// Shows again the part that the last check hid.
    void ShowHiddenPart();
    /// False once one of its projectiles has flown off: such a copy cannot be used again.
    bool IsWhole() const;

    engine::Ref<engine::Node> startTransform_nullable; ///< The ends of its beams.
    engine::Ref<engine::Node> endTransform_nullable;

private:
    void Stretch(const ModifierData& part) const;
    void Arm(const ModifierData& part) const;

    std::vector<ModifierData> modifierData;
    engine::Ref<Character> target;
    engine::Ref<Character> owner;
    engine::Ref<engine::Node> m_hiddenPart;
};

/// Spawns, each time it is enabled, the spell modifiers that suit a hit box's tags and the owner's abilities.
class SpecialMechanic : public engine::Component, public IOwnerSettable {
public:
    static void Describe(engine::Type<SpecialMechanic>& type);

    void SetOwner(engine::Ref<Character> character) override;
    void TrySpawnSpellModifer(engine::Ref<Character> spellTarget);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<HitBox> hitBox;
    std::vector<std::string> specialTags;
    bool firstOnenable = true;
    engine::Ref<Character> target;
    engine::Ref<Character> owner;
    std::int64_t m_spawnTimer = 0;
    SpawnedModifiers SpellMechanicModifierDic;
};

} // namespace ProjectVQ
