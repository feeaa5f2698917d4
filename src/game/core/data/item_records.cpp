/*
 * Works out an owned item's stat bonus from its table row and level, and gives an integer holder
 * setters that return the object itself, so that calls chain.
 */
#include "game/core/data/item_records.h"

#include "game/core/framework.h"

namespace ProjectVQ::Data {

const EquipmentData* OwingEquipmentData::GetSource() const
{
    return FindRow<EquipmentData>(EquipmentSourceID);
}

int OwingEquipmentData::GetTotal() const
{
    const auto& source = GetRow<EquipmentData>(EquipmentSourceID);
    // Level 1 adds no steps: a base of 10 with 3 per level gives 10 + 3 * 3 = 19 at level 4.
    return engine::WrappingAdd(source.AbilityValue,
                               engine::WrappingMultiply(source.AddAbilityValueEachLevel, Level - 1));
}

ValueObject& ValueObject::Set(int value)
{
    Value = value;
    return *this;
}

ValueObject& ValueObject::Add(int value)
{
    return Set(engine::WrappingAdd(Value, value));
}

ValueObject& ValueObject::Mutiply(float value)
{
    return Set(engine::Truncate(static_cast<float>(Value) * value));
}

} // namespace ProjectVQ::Data
