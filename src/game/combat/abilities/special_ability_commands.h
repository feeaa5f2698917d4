#pragma once

#include "game/combat/abilities/calculator.h"
#include "game/core/framework.h"

namespace ProjectVQ::Buff {
class BuffBase;
}

namespace ProjectVQ::Data {

/// One thing that an ability does.
class SpecialAbilityCommandData : public engine::Asset {
public:
    using Unit = std::shared_ptr<CombatUnit>;

    /// Does the work and calls `onEnded`, all within the call.
    void Process(const Unit& caster, const Unit& target, const std::function<void()>& onEnded = {}) const;

private:
    virtual void Apply(const Unit& caster, const Unit& target) const = 0;
};

/// Ends the first running buff of a name.
class SpecialAbilityCommand_RemoveBuff : public SpecialAbilityCommandData {
public:
    static void Describe(engine::Type<SpecialAbilityCommand_RemoveBuff>& type);

    void OnLoaded() override;

private:
    void Apply(const Unit& caster, const Unit& target) const override;

    std::shared_ptr<Buff::BuffBase> m_buff;
    bool m_removeCaster = false;
};

namespace SpecialAbilityCommand {

class SpecialAbilityCommand_AddToBaseStats : public SpecialAbilityCommandData {
public:
    static void Describe(engine::Type<SpecialAbilityCommand_AddToBaseStats>& type);

    void OnLoaded() override;

private:
    void Apply(const Unit& caster, const Unit& target) const override;

    std::string m_tag;
    std::shared_ptr<Calculator::CalculatorContainer> m_value;
};

class SpecialAbilityCommand_ForceKill : public SpecialAbilityCommandData {
private:
    void Apply(const Unit& caster, const Unit& target) const override;
};

class SpecialAbilityCommand_GainBuff : public SpecialAbilityCommandData {
public:
    static void Describe(engine::Type<SpecialAbilityCommand_GainBuff>& type);

    void OnLoaded() override;

private:
    void Apply(const Unit& caster, const Unit& target) const override;

    std::shared_ptr<Buff::BuffBase> m_buff;
    float m_aliveTime = 0; ///< Seconds; negative: until it is removed.
    bool m_toCaster = false;
};

/// Fires a projectile from the caster, who owns it.
class SpecialAbilityCommand_ShootBullet : public SpecialAbilityCommandData {
public:
    static void Describe(engine::Type<SpecialAbilityCommand_ShootBullet>& type);

private:
    void Apply(const Unit& caster, const Unit& target) const override;

    engine::Ref<engine::Node> m_bulletPrefab;
    engine::Vec3 m_offset{};         ///< Metres, in the world's axes.
    bool m_setOwnerToTarget = false; ///< The target fires instead.
};

/// Shows an effect at the target.
class SpecialAbilityCommand_ShowVFX : public SpecialAbilityCommandData {
public:
    static void Describe(engine::Type<SpecialAbilityCommand_ShowVFX>& type);

private:
    void Apply(const Unit& caster, const Unit& target) const override;

    engine::Ref<engine::Node> m_prefab;
    float m_existTime = 0; ///< Seconds; 0: it stays.
    bool m_followTarget = false;
};

} // namespace SpecialAbilityCommand
} // namespace ProjectVQ::Data
