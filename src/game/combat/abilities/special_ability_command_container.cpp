/*
 * Runs an ability's commands on the hits in which an owner plays the required part. Register
 * records the owner and, for the first one, attaches a single handler to the event of the trigger
 * timing. On a hit, OnHit filters by critical and by Counts, then gives each caster and target to
 * Process, which tests the conditions and runs the commands. Every Register needs an Unregister
 * with the same unit and source, or the unit stays an owner.
 */
#include "game/combat/abilities/special_ability_command_container.h"

using namespace engine;

namespace ProjectVQ::Data::SpecialAbilityCommand {
namespace {

using TriggerTiming = SpecialAbilityCommandContainer::TriggerTiming;

/// Null for the timings of equipping.
Event<HitBox::HitInfo&>* EventOf(TriggerTiming timing)
{
    switch (timing) {
    case TriggerTiming::OnStartToAttack:
        return &*HitBox::OnStartToAttack;
    case TriggerTiming::OnStartToGetHit:
        return &*HitBox::OnStartToGetHit;
    case TriggerTiming::OnAttacked:
    // Critical hits have no event of their own; OnHit drops the ordinary ones afterwards.
    case TriggerTiming::OnAttacked_Critical:
        return &*HitBox::OnAttacked;
    case TriggerTiming::OnGotHit:
    case TriggerTiming::OnGotHit_Critical:
        return &*HitBox::OnGotHit;
    case TriggerTiming::OnEquip:
    case TriggerTiming::OnUnequip:
        break;
    }
    return nullptr;
}

bool NeedsCritical(TriggerTiming timing)
{
    return timing == TriggerTiming::OnAttacked_Critical || timing == TriggerTiming::OnGotHit_Critical;
}

} // namespace

ENGINE_REGISTER(SpecialAbilityCommandContainer);

void SpecialAbilityCommandContainer::Describe(Type<SpecialAbilityCommandContainer>& type)
{
    type.Field("triggerTiming", &SpecialAbilityCommandContainer::m_triggerTiming);
    type.Field("casterType", &SpecialAbilityCommandContainer::m_casterType);
    type.Field("targetType", &SpecialAbilityCommandContainer::m_targetType);
    type.Field("conditions", &SpecialAbilityCommandContainer::m_conditions);
    type.Field("commands", &SpecialAbilityCommandContainer::m_commands);
}

void SpecialAbilityCommandContainer::Register(const Unit& unit, const std::string& source)
{
    // This has to come before the owner is added, because the empty list is what marks the first
    // one.
    if (m_registeredOwners.empty()) {
        Listen();
    }
    const auto known = std::ranges::find(m_registeredOwners, unit, &Owner::unit);
    Owner& owner = known != m_registeredOwners.end() ? *known : m_registeredOwners.emplace_back(Owner{unit, {}});
    // Sources form a set, so granting twice under one name still takes a single Unregister to
    // undo. With two different names, the unit remains an owner after the first is taken away.
    owner.sources.insert(source);
}

void SpecialAbilityCommandContainer::Unregister(const Unit& unit, const std::string& source)
{
    if (const auto owner = std::ranges::find(m_registeredOwners, unit, &Owner::unit);
        owner != m_registeredOwners.end()) {
        owner->sources.erase(source);
        if (owner->sources.empty()) {
            m_registeredOwners.erase(owner);
        }
    }
    if (m_registeredOwners.empty()) {
        m_listener.reset();
    }
}

void SpecialAbilityCommandContainer::Listen()
{
    // For the equip timings there is no event, so the owner is recorded but nothing is attached.
    if (Event<HitBox::HitInfo&>* event = EventOf(m_triggerTiming)) {
        m_listener = std::make_shared<Listener>();
        // The lambda captures this, and its life is tied to m_listener, a member of the same
        // object.
        event->Add(*m_listener, [this](const HitBox::HitInfo& hit) { OnHit(hit); });
    }
}

void SpecialAbilityCommandContainer::OnHit(const HitBox::HitInfo& hit) const
{
    if (NeedsCritical(m_triggerTiming) && !hit.IsCritical()) {
        return;
    }
    // A command can kill an owner, whose items then unregister.
    for (const Owner& owner : std::vector(m_registeredOwners)) {
        // An owner removed by an earlier command is still visited through the copy, which also
        // keeps its unit alive; Counts then decides by its actor.
        if (!Counts(owner.unit, hit)) {
            continue;
        }
        // All passes both tests, so the commands run twice, for the defender first and then for
        // the attacker.
        if (m_targetType != TargetType::Attacker) {
            Process(owner.unit, hit.defender);
        }
        if (m_targetType != TargetType::Defender) {
            Process(owner.unit, hit.attacker);
        }
    }
}

bool SpecialAbilityCommandContainer::Counts(const Unit& owner, const HitBox::HitInfo& hit) const
{
    const bool takesPart = m_casterType == CasterType::All ||
                           owner == (m_casterType == CasterType::Attacker ? hit.attacker : hit.defender);
    // A unit without an actor never counts, even with the right part in the hit.
    return takesPart && ActorOf(owner);
}

void SpecialAbilityCommandContainer::Process(const Unit& caster, const Unit& target,
                                             const std::function<void()>& onEnded) const
{
    // The conditions are judged once, before the first command, so what a command changes cannot
    // stop those after it.
    if (Condition::AllHold(m_conditions, caster, target)) {
        for (const std::shared_ptr<SpecialAbilityCommandData>& entry : m_commands) {
            if (const SpecialAbilityCommandData& command = *entry; !m_skipTypes.contains(typeid(command))) {
                command.Process(caster, target);
            }
        }
    }
    if (onEnded) {
        onEnded();
    }
}

} // namespace ProjectVQ::Data::SpecialAbilityCommand
