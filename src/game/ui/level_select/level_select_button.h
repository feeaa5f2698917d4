#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/dungeon/level_select_data.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// One level on a page of the level select; a tap starts it. Content may leave out any icon or label.
class LevelSelectButton : public engine::Component {
public:
    enum class LevelState { locked, selectable, completed };

    static void Describe(engine::Type<LevelSelectButton>& type);

    void LevelButtonPressed();
    void EnterDungeon(const ProjectVQ::Game::LevelSelectData& level);

    void SetLevelState(LevelState state) { levelState = state; }
    void ClearLevelState();
    void SetToComplete();
    bool IsCompleted() const { return levelState == LevelState::completed; }

    void SetButtonText();
    void RefreshView();
    void SetStateView();
    void SetBonusView();

    // The bonus on offer is kept in the preferences, by level id.

    /// Takes the stored bonus, or draws another once a day.
    void SetBonusIndex();
    void ForceRerollBonus(bool forceNotSkip);
    void ForeceRemoveBonus();

    engine::Event<LevelSelectButton&> onPressed; ///< Once the level is started.
    ProjectVQ::Game::LevelSelectData levelSelectData;
    std::vector<engine::Ref<LevelSelectButton>> prerequisiteLevel; ///< Completing any of them opens this one.
    LevelState levelState = LevelState::locked;
    int bonusIndex = 0; ///< Runes, gold, experience or shards.
    int skipBouns = 1;  ///< 1 while no bonus is on offer.

private:
    void OnStart() override;

    std::string PreferenceKey(std::string_view prefix) const;
    void ExpireYesterdaysBonus();
    void StoreBonus();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> baseImage;
    engine::Color disableColor;
    engine::Color enabledColor;
    engine::Ref<engine::Text> buttonLevelText;
    engine::Ref<engine::Text> monsterLevel;
    engine::Ref<engine::Node> completeIcon;
    engine::Ref<engine::Node> lockIcon;       ///< Left as the scene has it.
    engine::Ref<engine::Node> selectableIcon; ///< Marks a level that is open and not yet won.

    engine::Ref<engine::Image> questTypeIcon;
    engine::Ref<engine::Image> questTypeIcon2; ///< Shown for a level with a time limit.
    engine::Sprite slayingQuest;
    engine::Sprite searchQuest;
    engine::Sprite timedQuest;

    // At most one of these five shows.
    engine::Ref<engine::Node> bossIcon;
    engine::Ref<engine::Node> runeBonusIcon;
    engine::Ref<engine::Node> goldBonusIcon;
    engine::Ref<engine::Node> expBonusIcon;
    engine::Ref<engine::Node> shardBonusIcon;
    std::vector<engine::Ref<engine::Text>> bonusTexts;
    std::vector<engine::Ref<engine::Image>> bonusIcons;
};

/// A set of levels each of which always offers a bonus.
class AdventureSelectView : public engine::Component {
public:
    static void Describe(engine::Type<AdventureSelectView>& type);

private:
    void OnStart() override;

    std::vector<engine::Ref<LevelSelectButton>> levelSelectButtons;
};
