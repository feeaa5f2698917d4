/*
 * Resets a flag set by assigning a fresh one that carries over only isFrozen, so isMouseUp returns
 * to true.
 */
#include "game/combat/ai/ai_variable_bool.h"

void AIVariableBool::ResetAll()
{
    *this = {.isFrozen = isFrozen};
}

ENGINE_REGISTER(AISharedVariableBool);
