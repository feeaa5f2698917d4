/*
 * Compares one equipment switch of a fighter with an expected value, as a condition in a behavior
 * tree. Set-up settles which fighter is read, and each test then reads the switch afresh.
 */
#include "game/combat/items/character_equipment_bool_compare.h"

#include "game/combat/characters/hero.h"
#include "game/combat/items/weapon.h"

ENGINE_REGISTER(CharacterEquipmentBoolCompare);

void CharacterEquipmentBoolCompare::Describe(engine::Type<CharacterEquipmentBoolCompare>& type)
{
    type.Field("character", &CharacterEquipmentBoolCompare::character);
    type.Field("characterEquipmentVariableType", &CharacterEquipmentBoolCompare::characterEquipmentVariableType);
    type.Field("thisCase", &CharacterEquipmentBoolCompare::thisCase);
}

void CharacterEquipmentBoolCompare::OnSetUp()
{
    // The item's hero has to be set before this runs, or the choice falls through to the
    // configured character.
    if (const auto item = Owner().Find<Weapon>(); item && item->hero) {
        character = item->hero;
    } else if (!character) {
        character = ProjectVQ::Hero::Instance;
    }
}

bool CharacterEquipmentBoolCompare::Holds()
{
    bool2 = thisCase == isCase::isTrue;
    bool1 = character->characterEquipmentVariableBool.Get(characterEquipmentVariableType);
    return bool1 == bool2;
}
