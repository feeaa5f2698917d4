/*
 * Turns an enemy into an elite and runs the events that come with it. The manager enlarges the
 * model, hangs a copy of the kind's template under the enemy and marks its health bar; the copy's
 * `EliteModifier` then fires its start events by itself, while the death events wait for the enemy
 * to call them.
 */
#include "game/combat/characters/elites.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/effects/ez_event.h"
#include "game/ui/hud/hp_bar.h"

namespace ProjectVQ {

using namespace engine;

ENGINE_REGISTER(EliteModiferManager);
ENGINE_REGISTER(EliteModifier);

void EliteModiferData::Describe(Type<EliteModiferData>& type)
{
    type.Field("modiferGameObject", &EliteModiferData::modiferGameObject);
    type.Field("buffSprite", &EliteModiferData::buffSprite);
    type.Field("spriteIconColor", &EliteModiferData::spriteIconColor);
}

void EliteModiferManager::Describe(Type<EliteModiferManager>& type)
{
    type.Field("enemy", &EliteModiferManager::enemy);
    type.Field("eliteModiferDatas", &EliteModiferManager::eliteModiferDatas);
}

void EliteModiferManager::SetToEliteModel(int id)
{
    constexpr float kEliteSize = 1.5F;
    // An id outside the list throws here, before anything has been changed.
    const EliteModiferData& kind = eliteModiferDatas.at(id);

    Node& model = enemy->animator->GetNode();
    // The new size builds on the current x scale and goes to all three axes: 1.2 becomes 1.8.
    model.SetLocalScale(Vec3(model.LocalScale().x * kEliteSize));

    Node& modifier = kind.modiferGameObject->Copy({.parent = enemy->GetNode()});
    modifiers.emplace_back(modifier);
    enemy->myChildObjects.emplace_back(modifier);
    enemy->eliteModifier = modifier.Get<EliteModifier>();

    if (const auto bar = enemy->ClonedStatsBar) {
        bar->SetToElite();
        bar->eliteIconImage->SetSprite(kind.buffSprite);
        bar->eliteIconImage->SetColor(kind.spriteIconColor);
    }
}

void EliteModiferManager::OnDestroy()
{
    // A modifier is also a child of the enemy and may be gone already, hence the test.
    for (const Ref<Node>& modifier : modifiers) {
        if (modifier) {
            modifier->Destroy();
        }
    }
}

void EliteModifier::Describe(Type<EliteModifier>& type)
{
    type.Field("startEZEvents", &EliteModifier::startEZEvents);
    type.Field("deathEZEvents", &EliteModifier::deathEZEvents);
}

void EliteModifier::DoAllStartEZEvents()
{
    DoEvents(startEZEvents);
}

void EliteModifier::DoAllDeathEZEvents()
{
    DoEvents(deathEZEvents);
}

} // namespace ProjectVQ
