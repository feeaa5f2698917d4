#pragma once

#include "engine/base/color.h"
#include "game/ui/level_select/act_data.h"
#include "game/ui/town/town_ui.h"

class ActView;
class ButtonPress;
class PlayerPortraitLevel;

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The level select. It pages through the acts that the player has reached; after the last page the same pages come
/// again at the next difficulty. Open and close it through the menu manager.
class ActManager : public TownUI {
public:
    /// Empty while the town's views are not loaded.
    static inline engine::Ref<ActManager> instance;

    static void Describe(engine::Type<ActManager>& type);

    static std::string GetDifficultyString(int index);

    void Initial() override;
    /// At the act last shown, or at the highest reached.
    void Open() override;

    /// Steps by that many acts, unless that leads beyond the highest reached.
    void AddCurrentDungeonTimes(int add);
    /// Jumps to a page of the difficulty shown.
    void SetCruurentUsingActViewIndex(int index) { AddCurrentDungeonTimes(index - CurrentUsingActViewIndex); }

    /// Builds every page anew.
    void InitAllActViewWithSave();
    /// The act is chosen on opening, so there is nothing to set beforehand.
    void SetAct() const {}

    /// Doubles runes (0), gold (1), experience (2) or shards (3) for the next run, and nothing else.
    void SetBonus(int index);
    void ClearAllBonus() { bonuses = kNoBonus; }

    /// The page that shows, or none.
    engine::Ref<ActView> GetCurrentView() const;
    engine::Color GetDiffcultyColor(int index) const;

    // All three are -1 until it is first opened.
    int CurrentUsingActViewIndex = -1;
    int CurrentAct = -1;
    int CurrentDifficultyIndex = -1;

    ActData bonuses = kNoBonus; ///< Of the next run.
    std::vector<engine::Ref<ActView>> actViews;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::Node> levelSelectTutorial;
    engine::Ref<engine::Text> rerollBonusText;
    engine::Ref<PlayerPortraitLevel> highestPlayer; ///< The best player's badge on the pager, when content places one.

private:
    static constexpr ActData kNoBonus{.runeBonus = 1, .goldBonus = 1, .expBonus = 1, .shardBonus = 1};

    int PageCount() const { return static_cast<int>(actViews.size()); }
    int HighestAct() const;
    void ShowPageButtons();
    void ShowPage();
    void ShowLabels();

    engine::Ref<ButtonPress> rightButton;
    engine::Ref<ButtonPress> leftButton;
    engine::Ref<engine::Text> difficultySlider_actText;
    engine::Ref<engine::Text> difficultySlider_diffText;
    engine::Ref<engine::Text> difficultySlider_currentDiffHintText;
    std::vector<engine::Ref<engine::Button>> difficultySlider_actButton; ///< One for each page, with a `ButtonView`.
    std::vector<engine::Ref<engine::Image>> difficultySlider_highlightImage;
    engine::Ref<engine::Node> difficultySlider_rightButton;
    engine::Ref<engine::Node> difficultySlider_leftButton;
    std::vector<engine::Color> actTextColors; ///< By difficulty.
};
