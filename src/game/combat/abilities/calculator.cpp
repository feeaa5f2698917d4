/*
 * Evaluates a row of steps as a running result. The container starts at 0 and passes the result
 * from step to step. An operator step returns it unchanged and leaves its operation in the shared
 * m_currentActionType; the next operand step works out its own value and lets Calaculate combine
 * the two.
 */
#include "game/combat/abilities/calculator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

using namespace engine;

namespace ProjectVQ::Calculator {

ENGINE_REGISTER(CalculatorContainer);
ENGINE_REGISTER(Calculator_Const);
ENGINE_REGISTER(Calculator_GetStats);
ENGINE_REGISTER(Calculator_Random);
ENGINE_REGISTER(Calculator_Add);
ENGINE_REGISTER(Calculator_Minus);
ENGINE_REGISTER(Calculator_Mutiply);
ENGINE_REGISTER(Calcualtor_Divide);

void CalculatorBase::Calaculate(float& current, float thisValue)
{
    // Reading the operation also puts Replace back, so an operand with no operator before it
    // overwrites the result. The row 2, Add, 3, Mutiply, 4 goes 2, 5, 20, while 2, 3 ends at 3.
    switch (std::exchange(*m_currentActionType, CalaculateType::Replace)) {
    case CalaculateType::Replace:
        current = thisValue;
        break;
    case CalaculateType::Add:
        current += thisValue;
        break;
    case CalaculateType::Minus:
        current -= thisValue;
        break;
    case CalaculateType::Mutiply:
        current *= thisValue;
        break;
    case CalaculateType::Divide:
        current = thisValue == 0 ? 0 : current / thisValue;
        break;
    }
}

void CalculatorContainer::Describe(Type<CalculatorContainer>& type)
{
    type.MainField("calculators", &CalculatorContainer::m_calculators);
    type.Field("showLog", &CalculatorContainer::m_showLog);
}

float CalculatorContainer::Process(const CombatUnit& attacker, const CombatUnit& target) const
{
    if (m_showLog) {
        Log::Info("{} start", AssetName());
    }
    // An empty row answers this 0. It is also the left side when a row opens with an operator:
    // Minus, 5 gives -5.
    float result = 0;
    for (const std::shared_ptr<CalculatorBase>& step : m_calculators) {
        result = step->Process(result, attacker, target);
        if (m_showLog) {
            Log::Info("Calculator {} processed, current result={}", step->AssetName(), FloatText(result));
        }
    }
    if (m_showLog) {
        Log::Info("{} end, result={}", AssetName(), FloatText(result));
    }
    return result;
}

void Calculator_Const::Describe(Type<Calculator_Const>& type)
{
    type.MainField("value", &Calculator_Const::m_value);
}

float Calculator_Const::Process(float current, const CombatUnit& /*attacker*/, const CombatUnit& /*target*/) const
{
    Calaculate(current, m_value);
    return current;
}

void Calculator_GetStats::Describe(Type<Calculator_GetStats>& type)
{
    type.MainField("tag", &Calculator_GetStats::m_tag);
    type.Field("baseOnly", &Calculator_GetStats::m_baseOnly);
    type.Field("fromAttacker", &Calculator_GetStats::m_fromAttacker);
}

float Calculator_GetStats::Process(float current, const CombatUnit& attacker, const CombatUnit& target) const
{
    const CombatUnit& unit = m_fromAttacker ? attacker : target;
    const CombatUnit::Field base = unit.GetBaseStatsByTag(m_tag);
    // A unit without a base entry for the tag counts as 0 here.
    const int baseValue = base ? base->Value() : 0;
    Calaculate(current, static_cast<float>(m_baseOnly ? baseValue : unit.GetValue(m_tag)));
    return current;
}

void Calculator_Random::Describe(Type<Calculator_Random>& type)
{
    type.Field("min", &Calculator_Random::m_min);
    type.Field("max", &Calculator_Random::m_max);
}

void Calculator_Random::OnLoaded()
{
    // Process dereferences both without a test, so a gap has to stop the load.
    if (!m_min || !m_max) {
        throw Error("a random step needs its min and its max");
    }
}

float Calculator_Random::Process(float current, const CombatUnit& attacker, const CombatUnit& target) const
{
    // Both bounds are worked out from the same current. With constants, 10, Add, random of 1 and 3
    // makes the first bound 11, as it uses up the Add, and the second 3; the draw between 3 and 11
    // then replaces the 10.
    const float one = m_min->Process(current, attacker, target);
    const float other = m_max->Process(current, attacker, target);
    // Sorting the bounds lets content give them in either order.
    Calaculate(current, Random().Float(std::min(one, other), std::max(one, other)));
    return current;
}

} // namespace ProjectVQ::Calculator
