#pragma once

#include "engine/scene/component.h"

#include <map>

namespace engine {
class ImpulseSource;
}

namespace ProjectVQ {
class VQDamagerNumber;
}

/// Floats numbers and words over the fighters, and gives a critical hit and a boss's defeat their weight. A number is
/// cut to a whole one, and follows `actor` wherever `position` is.
class CombatFeedbackManager : public engine::Component {
public:
    using Number = engine::Ref<ProjectVQ::VQDamagerNumber>;

    static inline engine::Ref<CombatFeedbackManager> Instance;

    static void Describe(engine::Type<CombatFeedbackManager>& type);

    /// These two show nothing over a fighter whose health bar is hidden.
    void CreateNumber(float damage, const engine::Vec3& position, engine::Ref<engine::Node> actor, bool isCritical);
    void HeroHurtNumber(float damage, const engine::Vec3& position, engine::Ref<engine::Node> actor, bool isCritical);

    void CreateHealNumber(float amount, const engine::Vec3& position, engine::Ref<engine::Node> actor);
    void CreateManaNumber(float amount, const engine::Vec3& position, engine::Ref<engine::Node> actor);
    void CreatePoisonNumber(float amount, const engine::Vec3& position, engine::Ref<engine::Node> actor);
    void CreateStatusEffectText(engine::Ref<engine::Node> actor, const engine::Color& color, std::string_view Message);

    /// Shakes the camera and bursts above `t`.
    void CritcalHitFeedback(float damageModifier, engine::Ref<engine::Node> t) const;
    /// Slow motion for one second of game time.
    void SlowTime();

    /// A shown copy of the template, which hides again after a second.
    Number GetUsableNumber(Number original);

private:
    void OnWake() override { Instance = this; }

    ProjectVQ::VQDamagerNumber& ShowOver(Number original, engine::Ref<engine::Node> actor);
    void ShowNumberOver(Number original, engine::Ref<engine::Node> actor, float amount);
    /// Lifts a new number above those still clear to read that it would cover, such as the damage of one sweep over a
    /// crowd, so that each can be read. One lifted above another stays above it, as all rise alike.
    void KeepClear(const Number& number);

    struct Fresh {
        Number number;
        double shownAt = 0;
    };

    engine::Ref<engine::Node> damageNumberContainer;
    engine::Ref<engine::ImpulseSource> source;
    Number numberPrefab;
    Number heroHurtNumberPrefab;
    Number criticalNumberPrefab;
    Number healNumberPrefab;
    Number manaNumberPrefab;
    Number poisonNumberPrefab;
    Number statusEffectMessage; ///< Status words show with `numberPrefab`.
    engine::Ref<engine::Node> criticalHitFX;
    std::map<Number, std::vector<Number>> prefabToClones;
    std::vector<Fresh> fresh; ///< The numbers still clear to read, oldest first.
};
