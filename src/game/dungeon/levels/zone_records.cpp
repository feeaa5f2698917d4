/*
 * Registers the zone and survival records and names their fields for reflection. The types that
 * derive from `Asset` are registered; the plain structs are described only, because they are held
 * by value inside other records. Data nests from `QuestSettingCollection` through shared `Zone`
 * assets down to `Floors` and `SurviveModeData`, while `ZoneRoom` leads to `Floor` assets on a
 * separate path. A field added to a struct needs its own line here to be described.
 */
#include "game/dungeon/levels/zone_records.h"

#include "engine/layout/layout_flow.h"
#include "engine/layout/layout_theme.h"

using engine::Type;

ENGINE_REGISTER(Zone);
ENGINE_REGISTER(QuestSettingCollection);
ENGINE_REGISTER(Floor);
ENGINE_REGISTER(ZoneRoom);
// Has no fields, and therefore no `Describe` below.
ENGINE_REGISTER(Tileset);

void SurviveWave::Describe(Type<SurviveWave>& type)
{
    type.Field("timePass", &SurviveWave::timePass);
    // A list of `EnemyName` values, unlike the enemy sets of `Floors`, which name their templates
    // with strings.
    type.Field("enemies", &SurviveWave::enemies);
}

void SurviveModeData::Describe(Type<SurviveModeData>& type)
{
    type.Field("surviveTime", &SurviveModeData::surviveTime);
    type.Field("randomRooms", &SurviveModeData::randomRooms);
    type.Field("waves", &SurviveModeData::waves);
}

void Floors::Describe(Type<Floors>& type)
{
    type.Field("bossStage", &Floors::bossStage);
    type.Field("cameraRotate", &Floors::cameraRotate);
    // Held by value, so each floor owns its sets; `MonsterGroup` is the form that can be shared.
    type.Field("enemySets", &Floors::enemySets);
    type.Field("monsterDensity", &Floors::monsterDensity);
    type.Field("groundBase", &Floors::groundBase);
    type.Field("dungeonThemes", &Floors::dungeonThemes);
    type.Field("flowAsset", &Floors::flowAsset);
}

void Zone::Describe(Type<Zone>& type)
{
    type.Field("questName", &Zone::questName);
    type.Field("questNameIcon", &Zone::questNameIcon);
    type.Field("sceneName", &Zone::sceneName);
    type.Field("zoneSprite", &Zone::zoneSprite);
    type.Field("weatherPFX", &Zone::weatherPFX);
    type.Field("achievementPrefix", &Zone::achievementPrefix);
    type.Field("achievementSettings", &Zone::achievementSettings);
    type.Field("dungeonLayouts", &Zone::dungeonLayouts);
    // `Floors` has a field of the same name, with another type and another default.
    type.Field("cameraRotate", &Zone::cameraRotate);
    type.Field("monsterDensity", &Zone::monsterDensity);
    // Holds `Floors` structs by value and not the `Floor` assets described further down; the two
    // types are unrelated despite their names.
    type.Field("floors", &Zone::floors);
    type.Field("surviveModeDatas", &Zone::surviveModeDatas);
    type.Field("LevelBase", &Zone::LevelBase);
    type.Field("ExpBase", &Zone::ExpBase);
    type.Field("GoldBase", &Zone::GoldBase);
    type.Field("HammerBase", &Zone::HammerBase);
}

void Difficulty::Describe(Type<Difficulty>& type)
{
    type.Field("zoneEnemyLevelMultiPercent", &Difficulty::zoneEnemyLevelMultiPercent);
    type.Field("bonusZoneExpPercent", &Difficulty::bonusZoneExpPercent);
    type.Field("bonusZoneGoldPercent", &Difficulty::bonusZoneGoldPercent);
    type.Field("stageEnemyLevelMultiPercent", &Difficulty::stageEnemyLevelMultiPercent);
    type.Field("bonusStageExpPercent", &Difficulty::bonusStageExpPercent);
    type.Field("bonusStageGoldPercent", &Difficulty::bonusStageGoldPercent);
    type.Field("bonusStageHammerPercent", &Difficulty::bonusStageHammerPercent);
}

void QuestSettingCollection::Describe(Type<QuestSettingCollection>& type)
{
    type.Field("difficulty", &QuestSettingCollection::difficulty);
    // Shared pointers, so one zone can stand in several collections.
    type.Field("settings", &QuestSettingCollection::settings);
}

void Floor::Describe(Type<Floor>& type)
{
    type.Field("randomRooms", &Floor::randomRooms);
    type.Field("randomEnemies", &Floor::randomEnemies);
}

void ZoneRoom::Describe(Type<ZoneRoom>& type)
{
    type.Field("levelRooms", &ZoneRoom::levelRooms);
}
