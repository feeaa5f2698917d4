#pragma once

#include "engine/behavior/behavior_task.h"
#include "game/combat/characters/character.h"

/// Whom a task is about: the hero, or the character that an earlier task chose.
enum class ActionType { hero, actionCharacter };

/// A task or condition about a character: the one whose tree it is, unless content names another.
template <class Base>
class OfOwner : public Base {
protected:
    void OnSetUp() override
    {
        if (!ai) {
            ai = this->Owner().template Find<ProjectVQ::Character>();
        }
    }

    engine::Ref<ProjectVQ::Character> ai;
};

using CharacterTask = OfOwner<engine::BehaviorTask>;
using CharacterCondition = OfOwner<engine::BehaviorCondition>;
