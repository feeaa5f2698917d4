#pragma once

#include "engine/reflect/type.h"

enum class CharacterEquipmentVariableType { doubleflameThrower, blessedHammerFollow, lightningPulse };

/// Switches by which a fighter changes what some items do.
struct CharacterEquipmentVariableBool {
    static void Describe(engine::Type<CharacterEquipmentVariableBool>& type);

    bool Get(CharacterEquipmentVariableType which) const;

    bool doubleflameThrower = false;
    bool blessedHammerFollow = false;
    bool lightningPulse = false;
};
