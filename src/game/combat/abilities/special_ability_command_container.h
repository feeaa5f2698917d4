#pragma once

#include "game/combat/abilities/special_ability_commands.h"
#include "game/combat/abilities/special_ability_conditions.h"
#include "game/combat/hits/hit_box.h"

#include <set>
#include <typeindex>

namespace ProjectVQ::Data::SpecialAbilityCommand {

/// A triggered ability of an item or rune. All who have it share the one asset, which listens to hits while it has
/// owners. Those timed to equipping are not registered but run, by whoever equips.
class SpecialAbilityCommandContainer : public engine::Asset {
public:
    using Unit = std::shared_ptr<CombatUnit>;

    enum class TriggerTiming {
        OnStartToAttack,
        OnStartToGetHit,
        OnAttacked,
        OnGotHit,
        OnEquip,
        OnUnequip,
        OnAttacked_Critical,
        OnGotHit_Critical,
    };
    /// Which part the owner must play in a hit.
    enum class CasterType { Attacker, Defender, All };
    /// On whom of a hit the commands act.
    enum class TargetType { Attacker, Defender, All };

    static void Describe(engine::Type<SpecialAbilityCommandContainer>& type);

    TriggerTiming AbilityTriggerTiming() const { return m_triggerTiming; }

    /// `source` names the rune or item that grants the ability. A unit is one owner however many grant it, and stays
    /// one until the last of them is unregistered.
    void Register(const Unit& unit, const std::string& source = {});
    void Unregister(const Unit& unit, const std::string& source = {});

    /// Runs the commands if the conditions hold. Either way it then calls `onEnded`.
    void Process(const Unit& caster, const Unit& target, const std::function<void()>& onEnded = {}) const;

    engine::Event<> OnEnded; ///< Reserved: nothing raises it.

private:
    struct Owner {
        Unit unit;
        std::set<std::string> sources;
    };

    /// The handlers of the hit events lapse with it.
    struct Listener : std::enable_shared_from_this<Listener> {};

    void Listen();
    void OnHit(const HitBox::HitInfo& hit) const;
    bool Counts(const Unit& owner, const HitBox::HitInfo& hit) const;

    TriggerTiming m_triggerTiming = TriggerTiming::OnStartToAttack;
    CasterType m_casterType = CasterType::Attacker;
    TargetType m_targetType = TargetType::Attacker;
    Condition::Conditions m_conditions;
    std::vector<std::shared_ptr<SpecialAbilityCommandData>> m_commands;
    std::set<std::type_index> m_skipTypes;

    std::vector<Owner> m_registeredOwners;
    std::shared_ptr<Listener> m_listener;
};

} // namespace ProjectVQ::Data::SpecialAbilityCommand
