#pragma once

#include "engine/behavior/behavior_task.h"
#include "game/combat/characters/character_equipment_flags.h"

namespace ProjectVQ {
class Character;
}

/// Tests one item switch of a fighter: the wearer of the tree's item, else `character`, else the hero.
class CharacterEquipmentBoolCompare : public engine::BehaviorCondition {
public:
    enum class isCase { isFalse, isTrue };

    static void Describe(engine::Type<CharacterEquipmentBoolCompare>& type);

private:
    void OnSetUp() override;
    bool Holds() override;

    engine::Ref<ProjectVQ::Character> character;
    CharacterEquipmentVariableType characterEquipmentVariableType{};
    isCase thisCase = isCase::isFalse;
    bool bool1 = false; ///< The switch, as last read.
    bool bool2 = false; ///< What it should be.
};
