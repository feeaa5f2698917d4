/*
 * Stops the hero on contact with a Player collider and opens the join-season view if the season
 * has ended, or the level select otherwise. The contact does not raise OnEntered; that takes a
 * call to Invoke.
 */
#include "game/dungeon/points/dungeon_trigger.h"

#include "engine/physics/collider.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_controller.h"
#include "game/core/startup/game_mananger.h"
#include "game/ui/menu_manager.h"

using namespace ProjectVQ;

ENGINE_REGISTER(DungeonTrigger);

void DungeonTrigger::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetNode().HasTag("Player")) {
        return;
    }
    Hero::Instance->StopMoving();
    if (GameMananger::Instance().isSeasonEnd) {
        MenuManager::instance->SetJoinSeasonView(true);
    } else {
        MenuManager::instance->SetLevelSelectView(true);
    }
    InputController::instance->ResetJoyStick();
}
