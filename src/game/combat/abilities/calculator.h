#pragma once

#include "engine/base/slot.h"
#include "engine/reflect/type.h"
#include "game/core/stats/combat_unit.h"

/// Small sums over the stats of two fighters, written in content as a row of steps. Operands and operators alternate,
/// and apply from left to right without precedence.
namespace ProjectVQ::Calculator {

using Pellorin::GameCore::Ingame::CombatUnit;

class CalculatorBase : public engine::Asset {
public:
    enum class CalaculateType { Replace, Add, Minus, Mutiply, Divide };

    /// Answers the new running result.
    virtual float Process(float current, const CombatUnit& attacker, const CombatUnit& target) const = 0;

protected:
    /// What the next operand does, of whichever container.
    static inline engine::Slot<CalaculateType> m_currentActionType;

    /// Applies the pending operation and uses it up. Dividing by 0 gives 0.
    static void Calaculate(float& current, float thisValue);
};

class CalculatorContainer : public engine::Asset {
public:
    static void Describe(engine::Type<CalculatorContainer>& type);

    float Process(const CombatUnit& attacker, const CombatUnit& target) const;

private:
    std::vector<std::shared_ptr<CalculatorBase>> m_calculators;
    bool m_showLog = false;
};

class Calculator_Const : public CalculatorBase {
public:
    static void Describe(engine::Type<Calculator_Const>& type);

    float Process(float current, const CombatUnit& attacker, const CombatUnit& target) const override;

private:
    float m_value = 0;
};

class Calculator_GetStats : public CalculatorBase {
public:
    static void Describe(engine::Type<Calculator_GetStats>& type);

    float Process(float current, const CombatUnit& attacker, const CombatUnit& target) const override;

private:
    std::string m_tag;
    bool m_baseOnly = false;
    bool m_fromAttacker = false;
};

/// A draw between two steps. Its minimum uses up a pending operation, so it belongs at the start of a sum.
class Calculator_Random : public CalculatorBase {
public:
    static void Describe(engine::Type<Calculator_Random>& type);

    float Process(float current, const CombatUnit& attacker, const CombatUnit& target) const override;
    void OnLoaded() override;

private:
    std::shared_ptr<CalculatorBase> m_min;
    std::shared_ptr<CalculatorBase> m_max;
};

template <CalculatorBase::CalaculateType Operation>
class Operator : public CalculatorBase {
public:
    float Process(float current, const CombatUnit& /*attacker*/, const CombatUnit& /*target*/) const override
    {
        *m_currentActionType = Operation;
        return current;
    }
};

class Calculator_Add : public Operator<CalculatorBase::CalaculateType::Add> {};
class Calculator_Minus : public Operator<CalculatorBase::CalaculateType::Minus> {};
class Calculator_Mutiply : public Operator<CalculatorBase::CalaculateType::Mutiply> {};
class Calcualtor_Divide : public Operator<CalculatorBase::CalaculateType::Divide> {};

} // namespace ProjectVQ::Calculator
