/*
 * Declares three buffs as pairs of an asset class and an instance class. The asset holds the
 * setting that content fills in and acts as a factory through CreateInstance. The instance carries
 * the state of one running buff, and its private OnActive and OnDeactive overrides apply and undo
 * the effect.
 */
#pragma once

#include "game/combat/buffs/buff_base.h"
#include "game/combat/statuses/status_giver.h"

namespace engine {
class NavAgent;
}

namespace ProjectVQ {
class Character;
}

// The buffs that act on a fighter's body rather than on its stats.
namespace ProjectVQ::Buff {

/// Holds its target still.
class Buff_Pause : public BuffBase {
public:
    static void Describe(engine::Type<Buff_Pause>& type);

    std::shared_ptr<BuffInstanceBase> CreateInstance(Unit from, Unit target) const override;

    // Given to the target along with the pause, and removed when the buff ends.
    StatusGiver::StatusType m_statusEffect = StatusGiver::StatusType::None;
};

class BuffInstance_Pause : public BuffInstanceBase {
public:
    BuffInstance_Pause(const Buff_Pause& asset, Unit from, Unit target);

private:
    void OnActive() override;
    void OnDeactive() override;

    StatusGiver::StatusType m_statusEffect;
    StatusGiver m_giver;
    // Found in OnActive and used again in OnDeactive; empty when the target has no character.
    engine::Ref<Character> m_targetCharacter;
};

/// Makes its target wider.
class Buff_AddColliderSize : public BuffBase {
public:
    static void Describe(engine::Type<Buff_AddColliderSize>& type);

    std::shared_ptr<BuffInstanceBase> CreateInstance(Unit from, Unit target) const override;

    float m_addSize = 0; ///< Metres of radius.
};

class BuffInstance_AddColliderSize : public BuffInstanceBase {
public:
    BuffInstance_AddColliderSize(const Buff_AddColliderSize& asset, Unit from, Unit target);

private:
    void OnActive() override { Widen(m_add); }
    // Adds the same amount negated, so `m_add` must not change while the buff runs.
    void OnDeactive() override { Widen(-m_add); }

    void Widen(float metres) const;

    float m_add;
};

/// Changes who gives way in a crowd: the higher number yields.
class Buff_AddNavAgentPority : public BuffBase {
public:
    static void Describe(engine::Type<Buff_AddNavAgentPority>& type);

    std::shared_ptr<BuffInstanceBase> CreateInstance(Unit from, Unit target) const override;

    // Added to the agent's current priority: 10 turns 50 into 60, and such a fighter yields more
    // readily. A negative number makes it yield less.
    int m_add = 0;
};

class BuffInstance_AddNavAgentPority : public BuffInstanceBase {
public:
    BuffInstance_AddNavAgentPority(const Buff_AddNavAgentPority& asset, Unit from, Unit target);

private:
    void OnActive() override;
    void OnDeactive() override { AddPriority(-m_add); }

    void AddPriority(int add) const;

    // Set in OnActive, which must therefore run before AddPriority can have an effect.
    engine::Ref<engine::NavAgent> m_agent;
    int m_add;
};

} // namespace ProjectVQ::Buff
