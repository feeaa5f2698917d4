/*
 * Finds a status kind in a table of member function pointers and calls the matching one on the
 * held `StatusEffect`. `Give`, `Remove` and `RemoveAll` share that table, so one new row makes a
 * kind work in all three. A kind without a row, such as `None`, is ignored.
 */
#include "game/combat/statuses/status_giver.h"

#include "game/combat/statuses/status_effect.h"

namespace ProjectVQ {

namespace {

using enum StatusGiver::StatusType;

struct Visual {
    StatusGiver::StatusType type;
    void (StatusEffect::*start)();
    void (StatusEffect::*end)(); ///< Null for one that passes by itself.
};

constexpr Visual kVisuals[] = {
    {AttackUp, &StatusEffect::AttackUp, &StatusEffect::UnAttackUp},
    {Ignite, &StatusEffect::Ignite, &StatusEffect::UnIgnite},
    {Chill, &StatusEffect::Chill, &StatusEffect::UnChill},
    {Freeze, &StatusEffect::Freeze, &StatusEffect::UnFreeze},
    {Poision, &StatusEffect::Poision, &StatusEffect::UnPoision},
    {Stun, &StatusEffect::Stun, &StatusEffect::UnStun},
    {Heal, &StatusEffect::Heal, nullptr},
    {LifeLeech, &StatusEffect::LifeSteal, nullptr},
    {ManaLeech, &StatusEffect::ManaSteal, nullptr},
    {Fear, &StatusEffect::Fear, &StatusEffect::UnFear},
    {Bleed, &StatusEffect::Bleed, &StatusEffect::UnBleed},
    {ManaUp, &StatusEffect::ManaUp, &StatusEffect::UnManaUp},
    {LightenedUp, &StatusEffect::LightUp, &StatusEffect::UnLightUp},
};

} // namespace

void StatusGiver::Give(StatusType type) const
{
    const Visual* visual = std::ranges::find(kVisuals, type, &Visual::type);
    if (m_statusEffect && visual != std::end(kVisuals)) {
        (*m_statusEffect.*visual->start)();
    }
}

void StatusGiver::Remove(StatusType type) const
{
    const Visual* visual = std::ranges::find(kVisuals, type, &Visual::type);
    // `Heal`, `LifeLeech` and `ManaLeech` have a null `end`, and calling through it would be
    // undefined behaviour.
    if (m_statusEffect && visual != std::end(kVisuals) && visual->end) {
        (*m_statusEffect.*visual->end)();
    }
}

void StatusGiver::RemoveAll() const
{
    // No record is kept of the kinds given, so the end functions also run for kinds that never
    // started.
    for (const Visual& visual : kVisuals) {
        Remove(visual.type);
    }
}

} // namespace ProjectVQ
