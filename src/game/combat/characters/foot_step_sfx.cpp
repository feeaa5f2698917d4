/*
 * Plays the footstep sound at the node's position when the registered action PlayFootStep is
 * called.
 */
#include "game/combat/characters/foot_step_sfx.h"

#include "engine/audio/audio.h"

ENGINE_REGISTER(FootStepSFX);

void FootStepSFX::Describe(engine::Type<FootStepSFX>& type)
{
    type.Action("PlayFootStep", &FootStepSFX::PlayFootStep);
}

void FootStepSFX::PlayFootStep()
{
    engine::Audio::PlayOneShot("event:/Footsteps", GetNode().Position());
}
