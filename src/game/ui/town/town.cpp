/*
 * Looks up the standing town through the dungeon manager and drives its zone label, its residents
 * and its season effect. Residents are hidden when the town starts; InitCharacter shows them again
 * and gives them their stats. The lookup can come back empty, so a caller tests the result or must
 * know that a town stands.
 */
#include "game/ui/town/town.h"

#include "engine/locale/locale.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/enemy.h"
#include "game/core/framework.h"
#include "game/core/game_properties.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/points/dungeon_trigger.h"

using namespace engine;
using ProjectVQ::Enemy;

ENGINE_REGISTER(Town);

void Town::Describe(Type<Town>& type)
{
    type.Field("anotherDungeonTrigger", &Town::anotherDungeonTrigger);
    type.Field("zoneName", &Town::zoneName);
    type.Field("treasurePos", &Town::treasurePos);
    type.Field("characters", &Town::characters);
    type.Field("bossFillDone", &Town::bossFillDone);
    type.Field("bossFill", &Town::bossFill);
    type.Field("initPoint", &Town::initPoint);
    type.Field("heroResetPoint", &Town::heroResetPoint);
    type.Field("heroSeasonResetPoint", &Town::heroSeasonResetPoint);
    type.Field("portalPos", &Town::portalPos);
    type.Field("openChestText", &Town::openChestText);
    type.Field("townUIs", &Town::townUIs);
    type.Field("activateSeasonPFX", &Town::activateSeasonPFX);
    type.Field("triggerToActManager", &Town::triggerToActManager);
}

Ref<Town> Town::Current()
{
    // townInstance can hold the tutorial level instead, and Find then yields no Town.
    const bool stands = DungeonManager::instance && DungeonManager::instance->townInstance;
    return stands ? DungeonManager::instance->townInstance->Find<Town>() : Ref<Town>();
}

void Town::SetZone(int dungeonTime)
{
    // Integer division, counted from 1: if zoneStages were 10, 0 to 9 cleared levels would give
    // zone 1 and 10 would give zone 2.
    const int zone = dungeonTime / ProjectVQ::GameProperties::zoneStages + 1;
    zoneName->SetText(fmt::format("{}{}", Locale::Translate("Common_Zone"), zone));
}

void Town::InitCharacter()
{
    for (const Ref<Enemy>& character : characters) {
        character->GetNode().SetActive(true);
        GameManager::Instance().Initial(*character);
        character->SetStatsWithData();
    }
}

void Town::JoinSeason()
{
    if (activateSeasonPFX) {
        activateSeasonPFX->Play();
    }
}

void Town::OnStart()
{
    for (const Ref<Enemy>& character : characters) {
        character->GetNode().SetActive(false);
    }
}
