/*
 * Registers the item switches by name for reflection and looks one up by its enumerator.
 */
#include "game/combat/characters/character_equipment_flags.h"

void CharacterEquipmentVariableBool::Describe(engine::Type<CharacterEquipmentVariableBool>& type)
{
    type.Field("doubleflameThrower", &CharacterEquipmentVariableBool::doubleflameThrower);
    type.Field("blessedHammerFollow", &CharacterEquipmentVariableBool::blessedHammerFollow);
    type.Field("lightningPulse", &CharacterEquipmentVariableBool::lightningPulse);
}

bool CharacterEquipmentVariableBool::Get(CharacterEquipmentVariableType which) const
{
    switch (which) {
    case CharacterEquipmentVariableType::doubleflameThrower:
        return doubleflameThrower;
    case CharacterEquipmentVariableType::blessedHammerFollow:
        return blessedHammerFollow;
    case CharacterEquipmentVariableType::lightningPulse:
        return lightningPulse;
    }
    // Each enumerator returns inside the switch, so only a value outside the enumeration, such as
    // one cast from a number, gets here.
    return false;
}
