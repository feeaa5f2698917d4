#pragma once

#include "game/combat/characters/character.h"

namespace engine {
class AnimatorController;
class Material;
class SpriteRenderer;
} // namespace engine

namespace ProjectVQ {

class EliteModiferManager;
class EliteModifier;
class EZEvent;

/// A hostile fighter. It grows with the level, may be an elite, and gives loot and experience when it first dies.
class Enemy : public Character {
public:
    static inline engine::Slot<engine::Event<Enemy&>> OnEnemySpawned;
    static inline engine::Slot<engine::Event<Enemy&>> OnEnemyDied;

    static void Describe(engine::Type<Enemy>& type);

    void Initial() override;
    void SetStatsWithData() override;
    void SetDropAndExp(bool drops, bool addsExp);

    void OnHurt(int bulletStaggerChance, int bulletBounceRate) override;
    void OnDied() override;
    void Revive() override;
    void Pause() override;
    void Resume() override;

    void SetEmissionColor(const engine::Color& c);
    /// All renderers share one new copy of the material.
    void SetMaterials(const engine::Material& newMaterial);
    /// How far the body has dissolved, from 0 to 1.
    void MaterialPropertyFloatSetter(float f);
    float MaterialPropertyFloatGetter() const;
    void ShadowAlphaFloatSetter(float f);
    float ShadowAlphaFloatGetter() const;

    engine::Event<int, engine::Node&> AddFillBar; ///< Raised at death with its biomass.

    bool isBoss = false;
    bool disappearOnDeath = true;
    bool canDrop = true;
    bool canAddExp = true;
    bool isShielded = false; ///< Its shield breaks for good once it is empty.
    bool canBecomeElite = false;
    bool isElite = false;
    engine::Ref<EliteModiferManager> eliteModiferManager;
    engine::Ref<EliteModifier> eliteModifier;
    engine::Color eliteColor; ///< Chosen with the model; the elite's modifier brings its own look.
    engine::Ref<engine::Node> shadow;
    double deathTime = 0;

protected:
    void OnUpdate() override;
    void OnShieldChanged(int current) override;
    void OnStartKnockBack() override { SetAgentEnabled(false); }
    void OnKnockBackEnded() override;

private:
    void JoinRun();
    bool RollElite();
    void SetMaterialFloat(std::string_view property, float value);
    void ShowBar(bool shown) const;
    void ShowFlyingShadow(bool shown) const;
    void SetTreeEnabled(bool enabled);
    void UpdateFlyingShadow();
    void BreakShield();
    void StopFighting();
    void GiveRewards();
    void AddHeroExperience();
    void PlayDeath();
    void RollDeathFlight();
    void DeathFlying(float minFlyDistance, float maxFlyDistance);
    void Dissolve();

    engine::Ref<engine::SpriteRenderer> shadowSprite;
    std::vector<engine::Ref<engine::Node>> deathFXs; ///< Templates, of which one is drawn.
    engine::Ref<engine::Node> bleedFX;
    engine::Ref<engine::Node> deathMeatFX;
    std::shared_ptr<engine::Material> deathDissolve;
    std::shared_ptr<engine::AnimatorController> shieldAnimOveride; ///< For after the shield has broken.
    engine::Ref<engine::ParticleSystem> shieldFX;
    std::vector<engine::Ref<EZEvent>> shieldBreakAnimEvent;
    bool m_resuemBehavior = false; ///< The tree was running when it was paused.
    int m_lastShield_AI = -1;
};

} // namespace ProjectVQ
