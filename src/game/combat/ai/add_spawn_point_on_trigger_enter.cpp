/*
 * Keeps the shooting step's fire points in line with the enemies that enter and leave the trigger,
 * and turns their target rings on and off to match. Enabling starts from an empty list, entering
 * and leaving edit it, and disabling only puts the rings out, so the points stay listed until the
 * next enable.
 */
#include "game/combat/ai/add_spawn_point_on_trigger_enter.h"

#include "engine/physics/collider.h"
#include "game/combat/characters/character.h"
#include "game/combat/effects/steps/combat_steps.h"

using namespace engine;

namespace {

// Does nothing for a node that is gone, has no character, or has a character without a ring.
void ShowRing(const Ref<Node>& enemy, bool shown)
{
    const auto character = enemy ? enemy->Find<ProjectVQ::Character>() : nullptr;
    if (character && character->targetRing) {
        character->targetRing->SetActive(shown);
    }
}

} // namespace

ENGINE_REGISTER(AddSpawnPointOnTriggerEnter);

void AddSpawnPointOnTriggerEnter::Describe(Type<AddSpawnPointOnTriggerEnter>& type)
{
    type.Field("ESpawnBullet", &AddSpawnPointOnTriggerEnter::ESpawnBullet);
}

void AddSpawnPointOnTriggerEnter::OnEnable()
{
    ESpawnBullet->firePoints.clear();
}

void AddSpawnPointOnTriggerEnter::OnDisable()
{
    if (ESpawnBullet) {
        for (const Ref<Node>& enemy : ESpawnBullet->firePoints) {
            ShowRing(enemy, false);
        }
    }
}

void AddSpawnPointOnTriggerEnter::OnTriggerEnter(Collider& other)
{
    const Ref<Node> body = other.GetNode();
    if (IsEnabled() && body->HasTag("Enemy")) {
        // One that was switched off inside has never left.
        std::erase(ESpawnBullet->firePoints, body);
        ESpawnBullet->firePoints.push_back(body);
        ShowRing(body, true);
    }
}

void AddSpawnPointOnTriggerEnter::OnTriggerExit(Collider& other)
{
    const Ref<Node> body = other.GetNode();
    // The number erased tells whether the body was listed, so the ring of one that never was is
    // not touched.
    if (std::erase(ESpawnBullet->firePoints, body) > 0) {
        ShowRing(body, false);
    }
}
