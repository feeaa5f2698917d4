#pragma once

#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"
#include "game/combat/hits/spawned_modifiers.h"
#include "game/core/framework.h"

#include <any>

namespace ProjectVQ {

namespace Data {
struct BulletData;
struct SpellModiferData;
} // namespace Data

/// Deals all the damage of a fight, by the numbers of its row of `BulletData`. On its own it strikes whom it is told
/// to; its variants decide for themselves.
class HitBox : public engine::Component, public IOwnerSettable {
public:
    using Unit = std::shared_ptr<CombatUnit>;

    /// One hit, as its listeners see it.
    struct HitInfo {
        static constexpr char kIsCritical[] = "IsCritical";

        bool IsCritical() const;

        Unit attacker;
        Unit defender;
        CombatUnit::Field dmgStorer; ///< 0 until it is computed; once applied, the part that reached the health.
        int hitboxID = 0;
        std::map<std::string, std::any, std::less<>> otherParams;
    };

    /// The events of a hit, in the order in which they are raised. The damage is computed after the second and applied
    /// after the third, which also carries the row's `PotionMultiplier`.
    static inline engine::Slot<engine::Event<HitInfo&>> OnStartToAttack;
    static inline engine::Slot<engine::Event<HitInfo&>> OnStartToGetHit;
    static inline engine::Slot<engine::Event<HitInfo&, int>> OnStartToPotion;
    static inline engine::Slot<engine::Event<HitInfo&>> OnAttacked;
    static inline engine::Slot<engine::Event<HitInfo&>> OnGotHit;

    static void Describe(engine::Type<HitBox>& type);

    /// Raises the event that an ability container's timing of that number listens to; only 0 to 3 name one.
    static void ForceTrigger(HitInfo& info, int timing);
    /// The value of a formula text in the level being played.
    static float ApplyMutiplier(std::string_view text, const CombatUnit& attacker);

    void SetOwner(engine::Ref<Character> character) override;
    /// Resolves one hit, unless the target is a friend or dead or a limit is reached.
    virtual void DealDamageToTarget(engine::Ref<Character> target);
    /// Lifts the limits: forgets its count of hits, and whom its group has hit.
    void ResetThis();

    /// The row named `sourceName`; without one, an empty row that allows no hit.
    const Data::BulletData& BulletData();
    void Init();

    CombatUnit::Field DamageFormula(const Unit& attacker, const Unit& defender);
    CombatUnit::Field ThornFormula(const Unit& attacker, const Unit& defender);
    void ApplyDamage(const Unit& target, StatsField& dmg);

    void TrySpawnSpellModifer(engine::Ref<Character> target, std::string_view onEvent);

    std::string sourceName = "Default";
    engine::Ref<Character> Owner;
    engine::Ref<Character> currentAttackTargetActor; ///< Whom it struck last.

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Empty for a body that is neither the player's nor an enemy's.
    static engine::Ref<Character> FighterOf(const engine::Collider& body);
    /// Strikes a fighter's body. On a wall it may show the hit effect.
    void Touch(const engine::Collider& body, bool sparkOnWorld);

private:
    using Formula = CombatUnit::Field (HitBox::*)(const Unit&, const Unit&);

    /// The table of spell modifiers, as it was read at the first hit that might spawn one.
    static engine::Slot<std::optional<std::vector<Data::SpellModiferData>>> allSpellModiferData;
    /// Whom the boxes of each group have hit since the group's last reset.
    static inline engine::Slot<std::map<int, std::vector<engine::Ref<Character>>>> m_idToHits;

    bool CanHit(engine::Ref<Character> target);
    bool IsWithinLimits();
    void CountHit(engine::Ref<Character> target);
    void ShowHitEffect(const engine::Vec3& position);
    void ShowImpact(const Character& target);
    void Strike(Unit attacker, Unit defender, Formula formula);
    std::shared_ptr<HitInfo> BeginHit(const Unit& attacker, const Unit& defender, int damage);

    bool IsOwnAttack(const HitInfo& info) const;
    bool IsOwnHit(const HitInfo& info) const;
    void Instance_OnStartToAttack(HitInfo& info);
    void Instance_OnStartToGetHit(HitInfo& info);
    void Instance_OnStartToPotion(HitInfo& info, int potionMultiplier);
    void Instance_OnAttackEnded(HitInfo& info);
    void RollCritical(HitInfo& info);
    void ReflectThorns(const HitInfo& info);

    bool m_useDummyEnemyAsOwner = false; ///< For traps, which belong to no fighter.
    bool m_forceUseHeroStats = false;    ///< Every hit is the hero's.
    EZEventList hitAnimEvents;
    EZEventList critAnimEvents; ///< Nothing runs these yet.

    const Data::BulletData* m_referenceData = nullptr;
    int m_hitsOneTime = 0; ///< Since the last reset.
    std::shared_ptr<HitInfo> m_currentHitInfo;
    engine::Ref<HitBox> tempThornHitBox;
    bool m_isThorn = false; ///< Its hit is a reflection, which is not reflected again.
    SpawnedModifiers SpellMechanicModifierDic;
};

} // namespace ProjectVQ
