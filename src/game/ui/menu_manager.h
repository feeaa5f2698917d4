#pragma once

#include "engine/scene/component.h"

#include <optional>

/// Decides what the screen shows, in town and in a dungeon, and answers the back key. There is no stack of views: only
/// the one opened last is closed by the back key. A scene may leave out any view, group or button.
class MenuManager : public engine::Component {
public:
    using Part = engine::Ref<engine::Node>;

    /// Where the player is after a card reveal.
    enum class LuckDrawReturnMenu { Town, Shop, BattlePass, Roulette };

    static inline engine::Ref<MenuManager> instance;

    static void Describe(engine::Type<MenuManager>& type);

    static void PauseGame(bool pause);

    // The layouts of the HUD

    /// Also unloads the town's views, or loads them again.
    void SetToDungeonView(bool inDungeon);
    void SetToTutorialView();
    /// Both large groups of the HUD.
    void SetMenuCanvas(bool show);
    /// The controls and the menu buttons.
    void SimpleSetleMenu(bool show);

    /// The views are initialised by the time the task ends. Nothing when they are loaded, or on their way.
    std::optional<engine::Task<>> LoadTownUI();
    /// Nothing when they are not loaded.
    std::optional<engine::Task<>> UnloadTownUI();

    // Views of this canvas that the back key closes

    void SetPauseView(bool open);
    void SetResumeView(bool open);
    void SetSettingView(bool open);
    void SetSelectPortraitView(bool open);
    void SetNameChangeView(bool open);
    void SetLevelUpView(bool open);
    void SetRuneView(bool open);
    void SetEquipmentView(bool open);
    void SetGameRatingView(bool open);

    // The town's views, which it closes too. Only the level select waits for them to be loaded.

    void SetLevelSelectView(bool open);
    void SetLeaderboardView(bool open);
    void SetJoinSeasonView(bool open);
    void SetChooseHeroView(bool open);
    void SetBattlePassView(bool open);
    void SetShopView(bool open);
    void SetChestMenu(bool open);
    void SetPickUpChestMenu(bool open);

    // Views that it does not close

    void SetRouletteView(bool open);
    void SetCurseCardView(bool open);
    void SetGameOverView(bool open);
    void SetLuckyDrawView(LuckDrawReturnMenu luckDrawReturnMenu);
    void CloseLuckDrawView();
    void EnableLoginPanel(bool open) { isBlockBack = open; }

    bool IsInDoungeon = false; ///< The tutorial counts.
    bool wasMenuOn = false;
    bool wasShopMenuOn = false;
    bool isBlockBack = false;           ///< The back key does nothing.
    std::function<void()> isEnablingUI; ///< What the back key does next, if anything is open.

    Part mainCamera, topDownCam, runeViewCam, equipmentViewCam;
    Part menuCanvas, worldSpaceMenuCanvas;
    Part safetyArea, other; ///< The two large groups: inside the screen's safe area, and the rest.
    Part input, playerJoyStick, skillButtonView;
    Part menuButtonView; ///< Also the parent of the town chests' buttons.
    Part currencyPanel, goldPanel, keyPanel, gemPanel, shardPanel;
    Part runeView, rouletteView, equipmentView, levelUpView, settingView, resumeView, pauseView, gameOverView;
    Part selectPortraitView, nameChangeView, gameRatingView, curseCardView;
    Part miniMapView, dungeonFloorView, levelProgressView, experienceBar, hpBarContainer, questInfo;
    Part battlePassButton, pauseButton, settingButton, shopButton, rouletteButton, leaderBoardButton, potionButton;
    Part runeButtonText, shopHint;

private:
    using Switch = void (MenuManager::*)(bool open);

    void OnWake() override { instance = this; }
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;

    /// Has the back key close the view that `view` switches, or forgets whatever it was to close.
    void Arm(Switch view, bool open);
    /// The same for a dialog that may lie over the shop, which the back key then closes next.
    void ArmOverShop(Switch dialog, bool open);
    void RunBackAction() const;
    static engine::Task<> LoadTownViews();
    /// All that a view which fills the screen in town hides.
    void ShowTownHud(bool show);

    bool m_isTownLoaded = false;
    LuckDrawReturnMenu luckDrawReturn = LuckDrawReturnMenu::Town;
};
