/*
 * Declares plain data with defaults for each field, so a record that sets only some of them is
 * still complete. Assets are linked through shared pointers, smaller structs are stored by value,
 * and rooms are references to nodes. No logic lives here beyond a copy helper.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/dungeon/levels/dungeon_layout_item.h"
#include "game/dungeon/levels/enemy_set.h"

// The records of the zone cards and the survival mode, which came before `LevelSelectData`.

// clang-format off
enum class EnemyName {
    // The values are implicit and run from `Imp` at 0 to `GraveKeeper` at 19. A name inserted in
    // the middle shifts all those after it, which matters wherever the number itself is stored;
    // append new ones at the end.
    Imp, SkeletonArcher, Slimeman, Slime, Zombie, Cyclops, Shaman, SkeletonWarrior, PoisonToad, Bat, AxeDemon,
    BloodDemon, FireDrake, Spider, ManEatingPlant, ZombieRat, SpiderQueen, BoneGolem, ZombieBoar, GraveKeeper,
};
// clang-format on

struct SurviveWave {
    static void Describe(engine::Type<SurviveWave>& type);

    // The copy has its own enemy list, so changing it leaves the original wave as it was.
    SurviveWave Copy() const { return *this; }

    int timePass = 0;
    std::vector<EnemyName> enemies;
};

struct SurviveModeData {
    static void Describe(engine::Type<SurviveModeData>& type);

    int surviveTime = 0;
    // Copying the struct copies the references, not the rooms.
    std::vector<engine::Ref<engine::Node>> randomRooms;
    std::vector<SurviveWave> waves;
};

struct Floors {
    static void Describe(engine::Type<Floors>& type);

    bool bossStage = false;
    // Whole degrees with a default of 30, where `Zone` has a float and -30.
    int cameraRotate = 30;
    std::vector<EnemySet> enemySets;
    int monsterDensity = 100;
    engine::Ref<engine::Node> groundBase;
    std::vector<std::shared_ptr<engine::LayoutTheme>> dungeonThemes;
    std::shared_ptr<engine::LayoutFlow> flowAsset;
};

struct Zone : engine::Asset {
    // A separate type from the enum of the same name in `LevelSelectData`, so passing a value from
    // one to the other takes a cast.
    enum class WeatherPFX { none, sandWind };

    static void Describe(engine::Type<Zone>& type);

    std::string questName;
    engine::Sprite questNameIcon;
    std::string sceneName;
    engine::Sprite zoneSprite;
    WeatherPFX weatherPFX = WeatherPFX::none;
    std::string achievementPrefix;
    std::vector<int> achievementSettings;
    // Stays empty by default, as does `floors`; both can describe layouts, each with its own flow
    // and themes.
    std::vector<DungeonLayoutItem> dungeonLayouts;
    float cameraRotate = -30;
    int monsterDensity = 100;
    std::vector<Floors> floors;
    std::vector<SurviveModeData> surviveModeDatas;
    int LevelBase = 0;
    int ExpBase = 0;
    int GoldBase = 0;
    int HammerBase = 0;
};

struct Difficulty {
    static void Describe(engine::Type<Difficulty>& type);

    // The percentages here start at 0, while `monsterDensity` elsewhere starts at 100.
    int zoneEnemyLevelMultiPercent = 0;
    int bonusZoneExpPercent = 0;
    int bonusZoneGoldPercent = 0;
    int stageEnemyLevelMultiPercent = 0;
    int bonusStageExpPercent = 0;
    int bonusStageGoldPercent = 0;
    int bonusStageHammerPercent = 0;
};

struct QuestSettingCollection : engine::Asset {
    static void Describe(engine::Type<QuestSettingCollection>& type);

    Difficulty difficulty;
    std::vector<std::shared_ptr<Zone>> settings;
};

struct Floor : engine::Asset {
    static void Describe(engine::Type<Floor>& type);

    std::vector<engine::Ref<engine::Node>> randomRooms;
    // Plain numbers, which the compiler does not tie to `EnemyName`.
    std::vector<int> randomEnemies;
};

struct ZoneRoom : engine::Asset {
    static void Describe(engine::Type<ZoneRoom>& type);

    std::vector<std::shared_ptr<Floor>> levelRooms;
};

struct Tileset : engine::Asset {};
