/*
 * Decides from the caster and the target whether an ability may act. AllHold combines the
 * conditions; one kind compares two calculated values and the other looks for a running buff. Both
 * kinds refuse to load without the assets that their Process dereferences unchecked.
 */
#include "game/combat/abilities/special_ability_conditions.h"

#include "game/combat/buffs/buff_base.h"

using namespace engine;

namespace ProjectVQ::Data::SpecialAbilityCommand::Condition {

ENGINE_REGISTER(SpecialAbilityCondition_Compare);
ENGINE_REGISTER(SpecialAbilityCondition_HaveBuff);

bool AllHold(const Conditions& conditions, const std::shared_ptr<CombatUnit>& caster,
             const std::shared_ptr<CombatUnit>& target)
{
    // An empty list holds, so an ability without conditions is not held back. The first condition
    // that fails ends the search, and later ones are not asked.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->Process(caster, target); });
}

void SpecialAbilityCondition_Compare::Describe(Type<SpecialAbilityCondition_Compare>& type)
{
    type.Field("value", &SpecialAbilityCondition_Compare::m_value);
    type.Field("compareTo", &SpecialAbilityCondition_Compare::m_compareTo);
    type.Field("compareType", &SpecialAbilityCondition_Compare::m_compareType);
}

void SpecialAbilityCondition_Compare::OnLoaded()
{
    if (!m_value || !m_compareTo) {
        throw Error("a comparison needs its value and its compareTo");
    }
}

bool SpecialAbilityCondition_Compare::Process(const Unit& caster, const Unit& target) const
{
    const float value = m_value->Process(*caster, *target);
    const float other = m_compareTo->Process(*caster, *target);
    switch (m_compareType) {
    // Both orderings include equality, whatever their names suggest: 50 against 50 passes MoreThen
    // and LessThen alike.
    case CompareType::MoreThen:
        return value >= other;
    case CompareType::LessThen:
        return value <= other;
    case CompareType::EqualTo:
        // Calculated floats seldom match to the last bit, hence a tolerance.
        return Approximately(value, other);
    }
    // Reached only if the stored value is none of the cases above; the condition then fails.
    return false;
}

void SpecialAbilityCondition_HaveBuff::Describe(Type<SpecialAbilityCondition_HaveBuff>& type)
{
    type.MainField("buff", &SpecialAbilityCondition_HaveBuff::m_buff);
    type.Field("checkCaster", &SpecialAbilityCondition_HaveBuff::m_checkCaster);
}

void SpecialAbilityCondition_HaveBuff::OnLoaded()
{
    if (!m_buff) {
        throw Error("the condition needs its buff");
    }
}

bool SpecialAbilityCondition_HaveBuff::Process(const Unit& caster, const Unit& target) const
{
    return Buff::BuffInstanceBase::Have(m_buff->AssetName(), m_checkCaster ? caster : target);
}

} // namespace ProjectVQ::Data::SpecialAbilityCommand::Condition
