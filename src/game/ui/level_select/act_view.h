#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class LevelSelectButton;
struct MonsterGroup;

namespace engine {
class Image;
class Rect;
} // namespace engine

/// One page of the level select: its levels, and the roads from each to those that open it.
class ActView : public engine::Component {
public:
    struct PathColors {
        static void Describe(engine::Type<PathColors>& type);

        engine::Color mainRoadDisableColor;
        engine::Color mainRoadEnabledColor;
        engine::Color mainRoadCompleteColor;
        engine::Color bonusDisableColor;
        engine::Color bonusEnabledColor;
        engine::Color bonusCompleteColor;
    };

    static void Describe(engine::Type<ActView>& type);

    /// Gathers the levels, gives them their monsters, takes their bonuses away and draws the roads.
    void Init();
    /// Numbers the levels for the act that the pager shows, and opens those that the player has reached.
    void RefreshAll();
    void RefreshRoad();
    void Open();

    /// Starts the level after the one last pressed. False when there is none.
    bool GoNextLevel();
    /// Lets the previous act's boss level open this act's first.
    void SetPreequisiteLevelButton();
    void SetAllBonus();
    void ForceResetAllBonus();

    engine::Event<> OnEntered;
    std::vector<engine::Ref<LevelSelectButton>> levelSelectButtons;

private:
    struct pathData {
        engine::Ref<LevelSelectButton> preButton;
        engine::Ref<LevelSelectButton> currentButton;
        engine::Ref<engine::Node> path;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Rect> rectTransform;
        engine::Ref<engine::Rect> preRect;
        engine::Ref<engine::Rect> curRect;
    };

    void OnLevelButtonPressed(LevelSelectButton& button);
    void GatherLevels();
    void DrawRoads();
    void NumberLevels();
    void OpenLevels();

    engine::Ref<engine::Node> levelSelectContain;             ///< Its children are the levels.
    std::vector<std::shared_ptr<MonsterGroup>> monsterGroups; ///< Met in every level of the page.
    engine::Ref<engine::Node> pathGameObject;                 ///< The template of a road, upright.
    engine::Ref<engine::Node> pathContainer;
    PathColors pathColors;
    engine::Ref<ActView> previousAct;
    engine::Ref<LevelSelectButton> actFirstLevel;
    engine::Ref<LevelSelectButton> actBossLevel;
    engine::Ref<engine::Node> blackBackGround; ///< Not shown by the page itself.
    int difficultyLevel = 0;

    std::vector<pathData> pathList;
    std::string actNamePrefix; ///< Such as "3-".
    int currentPlayIndex = -1; ///< Of the level last pressed.
};
