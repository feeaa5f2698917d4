#pragma once

#include "game/combat/abilities/calculator.h"
#include "game/core/framework.h"

namespace ProjectVQ::Buff {
class BuffBase;
}

namespace ProjectVQ::Data::SpecialAbilityCommand::Condition {

/// Something that must be true of two fighters for an ability to act.
class SpecialAbilityConditionBase : public engine::Asset {
public:
    using Unit = std::shared_ptr<CombatUnit>;

    virtual bool Process(const Unit& caster, const Unit& target) const = 0;
};

using Conditions = std::vector<std::shared_ptr<SpecialAbilityConditionBase>>;

/// Asks in order, and no further than the first that fails.
bool AllHold(const Conditions& conditions, const std::shared_ptr<CombatUnit>& caster,
             const std::shared_ptr<CombatUnit>& target);

class SpecialAbilityCondition_Compare : public SpecialAbilityConditionBase {
public:
    /// Equal values satisfy all three.
    enum class CompareType { MoreThen, LessThen, EqualTo };

    static void Describe(engine::Type<SpecialAbilityCondition_Compare>& type);

    bool Process(const Unit& caster, const Unit& target) const override;
    void OnLoaded() override;

private:
    std::shared_ptr<Calculator::CalculatorContainer> m_value;
    std::shared_ptr<Calculator::CalculatorContainer> m_compareTo;
    CompareType m_compareType = CompareType::MoreThen;
};

class SpecialAbilityCondition_HaveBuff : public SpecialAbilityConditionBase {
public:
    static void Describe(engine::Type<SpecialAbilityCondition_HaveBuff>& type);

    bool Process(const Unit& caster, const Unit& target) const override;
    void OnLoaded() override;

private:
    std::shared_ptr<Buff::BuffBase> m_buff;
    bool m_checkCaster = false;
};

} // namespace ProjectVQ::Data::SpecialAbilityCommand::Condition
