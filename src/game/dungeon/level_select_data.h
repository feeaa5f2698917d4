#pragma once

#include "engine/reflect/type.h"
#include "game/dungeon/levels/dungeon_layout_item.h"
#include "game/dungeon/levels/enemy_set.h"

namespace ProjectVQ::DungeonWinningCondition {
class DungeonWinningConditionBase;
}

namespace ProjectVQ::Game {

/// What a level is made of and how it is won. A level button takes its own with `!include levels/name`, and the level
/// select fills in the number, strength, label and groups.
struct LevelSelectData {
    enum class LevelType { Normal, TimeLimit, QuestPole, QuestPoleWithTimeLimit, Tutorial = 1000 };
    enum class WeatherPFX { none, sandWind };

    static void Describe(engine::Type<LevelSelectData>& type);

    /// Makes the condition on an object of its own; none for an unknown kind.
    engine::Ref<DungeonWinningCondition::DungeonWinningConditionBase> GetWinningCondition() const;
    std::string GetWinningConditionTitleTranslationKey() const;
    std::string GetWinningConditionDescriptionTranslationKey() const;

    int ID = 0;
    std::string levelProgessString;    ///< Its label on the act page.
    std::string AddLevelProgessString; ///< Its label on the button and in the HUD.
    std::string sceneName;
    WeatherPFX weatherPFX = WeatherPFX::none;
    std::vector<DungeonLayoutItem> dungeonLayouts;               ///< One is drawn for each floor.
    float cameraRotate = -30;                                    ///< The camera's yaw, in degrees.
    int monsterDensity = 100;                                    ///< Percent of a group's usual biomass.
    int FinalMonsterEnhancePercentage = 100;                     ///< Scales the enemies and what they give.
    std::vector<std::shared_ptr<MonsterGroup>> monsterGroups;    ///< What this level adds to those before it.
    std::vector<std::shared_ptr<MonsterGroup>> AddMonsterGroups; ///< The groups that populate the floors.
    std::vector<std::shared_ptr<MonsterGroup>> bossGroups;       ///< With any, a full soul bar calls a boss.
    int maxPickEnemySet = 3;                                     ///< How many of the groups one floor uses.
    int bios = 100;                                              ///< The soul that fills the bar.
    bool mainRoad = true;                                        ///< Winning it counts as progress.
    int audioID = 0;
    LevelType m_type = LevelType::Normal;
};

} // namespace ProjectVQ::Game
