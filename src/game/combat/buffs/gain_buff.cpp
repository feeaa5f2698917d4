/*
 * Adds value to a base stat on entering the state and takes the same amount back on leaving it.
 * The unit is looked up on the first entry and kept, so both steps change the same one.
 */
#include "game/combat/buffs/gain_buff.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/character.h"

using namespace engine;

ENGINE_REGISTER(GainBuff);

void GainBuff::Describe(Type<GainBuff>& type)
{
    type.Field("key", &GainBuff::key);
    type.Field("multiplier", &GainBuff::multiplier);
    type.Field("value", &GainBuff::value);
}

void GainBuff::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    if (!combatUnit) {
        combatUnit = animator.GetNode().FindInParents<ProjectVQ::Character>()->GetCombatUnit();
    }
    if (combatUnit) {
        combatUnit->Base(key).Add(value);
    }
}

void GainBuff::OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/)
{
    if (combatUnit) {
        combatUnit->Base(key).Add(-value);
    }
}
