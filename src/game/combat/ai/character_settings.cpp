/*
 * Registers both components with the engine and describes the five settings of Jump by name; the
 * marker has no fields to describe.
 */
#include "game/combat/ai/character_settings.h"

#include "game/combat/characters/hero.h"

ENGINE_REGISTER(Jump);
ENGINE_REGISTER(SetTransformWithCharacterStats);

void Jump::Describe(engine::Type<Jump>& type)
{
    type.Field("hero", &Jump::hero);
    type.Field("layerMask", &Jump::layerMask);
    type.Field("jumpMinheightReq", &Jump::jumpMinheightReq);
    type.Field("jumpFloat", &Jump::jumpFloat);
    type.Field("fallFloat", &Jump::fallFloat);
}
