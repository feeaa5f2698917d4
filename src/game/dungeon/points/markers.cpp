/*
 * Gives level markers their single action at start: one moves the hero to itself, one may put up a
 * goal flag, and one copies in a random piece of scenery. EntryPoint and SpawnPoint add no
 * behaviour of their own.
 */
#include "game/dungeon/points/markers.h"

#include "engine/base/random.h"
#include "game/combat/characters/hero.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/dungeon/dungeon_manager.h"

using namespace engine;
using namespace ProjectVQ;

ENGINE_REGISTER(StartPoint);
ENGINE_REGISTER(QuestPoint);
ENGINE_REGISTER(PointOfInterest);
ENGINE_REGISTER(EntryPoint);
ENGINE_REGISTER(SpawnPoint);

void StartPoint::OnStart()
{
    instance = this;
    // Without a hero yet, the marker only records itself as the instance.
    if (Hero::Instance) {
        Hero::Instance->GetNode().SetPosition(GetNode().Position());
    }
}

void QuestPoint::Describe(Type<QuestPoint>& type)
{
    type.Field("goalFlag", &QuestPoint::goalFlag);
    type.Field("weight", &QuestPoint::weight);
}

void QuestPoint::OnStart()
{
    // The weight must exceed a draw from 0 to 100, so 25 passes about one time in four and 0 does
    // not pass.
    if (DungeonManager::instance->isQuestPoleMode && weight > Random().Float(0, 100)) {
        goalFlag->Copy({.parent = BulletContainer::Instance->GetNode(), .position = GetNode().Position()});
        OnQuestSpawned->Raise();
    }
}

void PointOfInterest::Describe(Type<PointOfInterest>& type)
{
    type.Field("pointofinterests", &PointOfInterest::pointofinterests);
}

void PointOfInterest::OnStart()
{
    Random().Pick(pointofinterests)->Copy({.parent = GetNode(), .position = GetNode().Position()});
}
