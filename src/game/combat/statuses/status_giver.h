#pragma once

#include "engine/base/ref.h"

namespace ProjectVQ {

class StatusEffect;

/// Starts and ends a fighter's status visuals by their kind. Without a `StatusEffect` it does nothing.
class StatusGiver {
public:
    enum class StatusType {
        None,
        AttackUp,
        Ignite,
        Chill,
        Freeze,
        Poision,
        Stun,
        Heal,
        LifeLeech,
        ManaLeech,
        Fear,
        Bleed,
        ManaUp,
        LightenedUp,
    };

    explicit StatusGiver(engine::Ref<StatusEffect> statusEffect = {}) : m_statusEffect(statusEffect) {}

    void Give(StatusType type) const;
    void Remove(StatusType type) const;
    void RemoveAll() const;

private:
    engine::Ref<StatusEffect> m_statusEffect;
};

} // namespace ProjectVQ
