/*
 * Copies another object's position onto the node and leaves its rotation alone, FollowCharacter in
 * the physics step and FollowTarget in the update; without anything to follow, the node is not
 * moved.
 */
#include "game/combat/ai/followers.h"

#include "game/combat/characters/character.h"

ENGINE_REGISTER(FollowCharacter);
ENGINE_REGISTER(FollowTarget);

void FollowCharacter::OnPhysicsStep()
{
    if (character) {
        GetNode().SetPosition(character->Position());
    }
}

void FollowTarget::Describe(engine::Type<FollowTarget>& type)
{
    type.Field("target", &FollowTarget::target);
}

void FollowTarget::OnUpdate()
{
    if (target) {
        GetNode().SetPosition(target->Position());
    }
}
