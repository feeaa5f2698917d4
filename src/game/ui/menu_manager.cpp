/*
 * Switches between the game's screens. A typical method here shows or hides one view, does the
 * opposite to the HUD parts around it, and arms the back key to close it again. The armed action
 * is a single function, isEnablingUI, so views do not stack: the one armed last answers. Views on
 * the menu's own canvas are plain nodes to show and hide, while those of the town are found in a
 * scene that LoadTownUI brings in and are told to open or close. The card reveal stands apart: it
 * blocks the back key and remembers which menu to return to.
 */
#include "game/ui/menu_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/input/input.h"
#include "engine/render/lighting.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/framework.h"
#include "game/dungeon/path_finder.h"
#include "game/progression/heroes/choose_heroes_view.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/rewards/chests/chest_menu_view.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/leaderboard/leaderboard_view.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/season/join_season_view.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::UI::ShopView;

namespace {

constexpr const char* kTownScene = "TownUI";

template <class View>
void SetTownView(bool open)
{
    // The view is used without a test, so the town scene has to be loaded before this is called.
    const Ref<View> view = GetTownView<View>();
    if (open) {
        view->Open();
    } else {
        view->Close();
    }
}

bool IsShopOpen()
{
    const Ref<ShopView> shop = GetTownView<ShopView>();
    // A shop that cannot be found counts as closed, so this may be asked without the town.
    return shop && shop->IsOpening;
}

bool IsRevealShowing()
{
    return LuckyDrawManager::instance && LuckyDrawManager::instance->GetNode().IsActive();
}

void UseMenuCameraBlend()
{
    const CameraController& rig = *CameraController::instance;
    // Called before the camera nodes are switched, so that the move which follows takes the menu's
    // time.
    rig.cameraBrain->SetDefaultBlendTime(rig.menuCameraMoveSpeed);
}

void DescribeGroups(Type<MenuManager>& type)
{
    type.Field("mainCamera", &MenuManager::mainCamera);
    type.Field("topDownCam", &MenuManager::topDownCam);
    type.Field("runeViewCam", &MenuManager::runeViewCam);
    type.Field("equipmentViewCam", &MenuManager::equipmentViewCam);
    type.Field("menuCanvas", &MenuManager::menuCanvas);
    type.Field("worldSpaceMenuCanvas", &MenuManager::worldSpaceMenuCanvas);
    type.Field("safetyArea", &MenuManager::safetyArea);
    type.Field("other", &MenuManager::other);
    type.Field("input", &MenuManager::input);
    type.Field("playerJoyStick", &MenuManager::playerJoyStick);
    type.Field("skillButtonView", &MenuManager::skillButtonView);
    type.Field("menuButtonView", &MenuManager::menuButtonView);
    type.Field("currencyPanel", &MenuManager::currencyPanel);
    type.Field("goldPanel", &MenuManager::goldPanel);
    type.Field("keyPanel", &MenuManager::keyPanel);
    type.Field("gemPanel", &MenuManager::gemPanel);
    type.Field("shardPanel", &MenuManager::shardPanel);
    type.Field("miniMapView", &MenuManager::miniMapView);
    type.Field("dungeonFloorView", &MenuManager::dungeonFloorView);
    type.Field("levelProgressView", &MenuManager::levelProgressView);
    type.Field("experienceBar", &MenuManager::experienceBar);
    type.Field("hpBarContainer", &MenuManager::hpBarContainer);
    type.Field("questInfo", &MenuManager::questInfo);
    type.Field("battlePassButton", &MenuManager::battlePassButton);
    type.Field("pauseButton", &MenuManager::pauseButton);
    type.Field("settingButton", &MenuManager::settingButton);
    type.Field("shopButton", &MenuManager::shopButton);
    type.Field("rouletteButton", &MenuManager::rouletteButton);
    type.Field("leaderBoardButton", &MenuManager::leaderBoardButton);
    type.Field("potionButton", &MenuManager::potionButton);
    type.Field("runeButtonText", &MenuManager::runeButtonText);
    type.Field("shopHint", &MenuManager::shopHint);
}

void DescribeViews(Type<MenuManager>& type)
{
    type.Field("runeView", &MenuManager::runeView);
    type.Field("rouletteView", &MenuManager::rouletteView);
    type.Field("equipmentView", &MenuManager::equipmentView);
    type.Field("levelUpView", &MenuManager::levelUpView);
    type.Field("settingView", &MenuManager::settingView);
    type.Field("resumeView", &MenuManager::resumeView);
    type.Field("pauseView", &MenuManager::pauseView);
    type.Field("gameOverView", &MenuManager::gameOverView);
    type.Field("selectPortraitView", &MenuManager::selectPortraitView);
    type.Field("nameChangeView", &MenuManager::nameChangeView);
    type.Field("gameRatingView", &MenuManager::gameRatingView);
    type.Field("curseCardView", &MenuManager::curseCardView);

    type.Action("SetPauseView", &MenuManager::SetPauseView);
    type.Action("SetResumeView", &MenuManager::SetResumeView);
    type.Action("SetSettingView", &MenuManager::SetSettingView);
    type.Action("SetSelectPortraitView", &MenuManager::SetSelectPortraitView);
    type.Action("SetNameChangeView", &MenuManager::SetNameChangeView);
    type.Action("SetLevelUpView", &MenuManager::SetLevelUpView);
    type.Action("SetRuneView", &MenuManager::SetRuneView);
    type.Action("SetEquipmentView", &MenuManager::SetEquipmentView);
    type.Action("SetGameRatingView", &MenuManager::SetGameRatingView);
    type.Action("SetLevelSelectView", &MenuManager::SetLevelSelectView);
    type.Action("SetLeaderboardView", &MenuManager::SetLeaderboardView);
    type.Action("SetChooseHeroView", &MenuManager::SetChooseHeroView);
    type.Action("SetBattlePassView", &MenuManager::SetBattlePassView);
    type.Action("SetShopView", &MenuManager::SetShopView);
    type.Action("SetRouletteView", &MenuManager::SetRouletteView);
    type.Action("SetCurseCardView", &MenuManager::SetCurseCardView);
    type.Action("SetGameOverView", &MenuManager::SetGameOverView);
    type.Action("EnableLoginPanel", &MenuManager::EnableLoginPanel);
}

} // namespace

ENGINE_REGISTER(MenuManager);

void MenuManager::Describe(Type<MenuManager>& type)
{
    // Before the views, some of which answer the back key themselves and then unblock it.
    type.Order(-1);
    DescribeGroups(type);
    DescribeViews(type);
}

void MenuManager::PauseGame(bool pause)
{
    // Pauses are not counted; the last call wins. Closing one pausing view sets the scale back to
    // 1, whatever else is open.
    Time::SetScale(pause ? kModalTimeScale : 1);
}

// The back key

void MenuManager::OnUpdate()
{
    // A block outranks everything below, including an armed view.
    if (!Input::WasBackPressed() || isBlockBack) {
        return;
    }
    // An armed view is closed before pausing or quitting is considered. In a dungeon with nothing
    // armed, the first press opens the pause view, which arms itself, so the second closes it.
    if (isEnablingUI) {
        RunBackAction();
    } else if (IsInDoungeon) {
        SetPauseView(true);
    } else {
        Log::Info("quit game");
        Runtime::Current().RequestQuit();
    }
}

void MenuManager::OnFocusChanged(bool focused)
{
    if (!focused && IsInDoungeon) {
        // Lifted so that the back key can close the pause view opened below.
        isBlockBack = false;
        // The open view is closed before the pause view arms itself. The other way round, its
        // closing action would be overwritten and the HUD parts it had hidden would stay hidden.
        // If the pause view is itself the open one, it closes and opens again.
        RunBackAction();
        SetPauseView(true);
    }
}

void MenuManager::RunBackAction() const
{
    // A copy, as the action replaces itself.
    if (const std::function<void()> action = isEnablingUI) {
        action();
    }
}

void MenuManager::Arm(Switch view, bool open)
{
    // Cleared in both cases, so closing a view leaves the back key with nothing to close. Opening
    // one replaces what was armed, and the stored call, the same method with false, comes back
    // here to disarm itself.
    isEnablingUI = nullptr;
    if (open) {
        isEnablingUI = [this, view] { (this->*view)(false); };
    }
}

void MenuManager::ArmOverShop(Switch dialog, bool open)
{
    isEnablingUI = nullptr;
    if (open) {
        // For a dialog that may lie over the shop, where one press should not close both. The
        // first press closes the dialog and hands the back key to the shop if that is open; the
        // second closes the shop.
        isEnablingUI = [this, dialog] {
            (this->*dialog)(false);
            // Comes after the dialog's closing, which clears the armed action and would undo this.
            Arm(&MenuManager::SetShopView, IsShopOpen());
        };
    }
}

// The layouts of the HUD

void MenuManager::SetToDungeonView(bool inDungeon)
{
    SetShown({dungeonFloorView, pauseButton, miniMapView, potionButton}, inDungeon);
    SetShown({settingButton, leaderBoardButton, rouletteButton, shopButton, gemPanel, battlePassButton, runeButtonText,
              keyPanel},
             !inDungeon);
    // Decides what the back key does with no view armed, and whether losing the focus pauses the
    // game.
    IsInDoungeon = inDungeon;
    if (inDungeon) {
        // The new skill is pointed out in town, where there is time to try it; in a fight the hint would cover it.
        if (const Ref<SkillButton> offHand = SkillButtonViewManager::instance->offHandSkillbutton) {
            SetShown(offHand->newSkillHint, false);
        }
        UnloadTownUI();
    } else {
        LoadTownUI();
    }
}

void MenuManager::SetToTutorialView()
{
    SetShown({dungeonFloorView, settingButton, miniMapView, potionButton, runeButtonText, levelProgressView}, true);
    SetShown({pauseButton, leaderBoardButton, shopButton, gemPanel, battlePassButton, rouletteButton}, false);
    // The tutorial counts as a dungeon, so the back key pauses and does not quit, even though the
    // pause button is hidden. Unlike SetToDungeonView, this leaves the town scene as it is.
    IsInDoungeon = true;
}

void MenuManager::SetMenuCanvas(bool show)
{
    SetShown({safetyArea, other}, show);
}

void MenuManager::SimpleSetleMenu(bool show)
{
    SetShown({input, skillButtonView, menuButtonView}, show);
}

void MenuManager::ShowTownHud(bool show)
{
    SimpleSetleMenu(show);
    SetShown({hpBarContainer, experienceBar, currencyPanel, miniMapView}, show);
}

std::optional<Task<>> MenuManager::LoadTownUI()
{
    // The flag is raised as the load is asked for, not when it ends, so a second call during the
    // load gets nothing and the scene is not loaded twice.
    return std::exchange(m_isTownLoaded, true) ? std::nullopt : std::optional(LoadTownViews());
}

Task<> MenuManager::LoadTownViews()
{
    co_await Scenes::Load(kTownScene);
    // The container is part of the scene, so it can be found only after the wait.
    Scenes::Find<TownUIContainer>()->Initial();
}

std::optional<Task<>> MenuManager::UnloadTownUI()
{
    // The mirror of LoadTownUI: a scene that was not asked for, or is already being unloaded,
    // gives no task.
    return std::exchange(m_isTownLoaded, false) ? std::optional(Scenes::Unload(kTownScene)) : std::nullopt;
}

// The views of this canvas

void MenuManager::SetPauseView(bool open)
{
    SetShown(pauseView, open);
    SetShown(other, !open);
    PauseGame(open);
    Arm(&MenuManager::SetPauseView, open);
}

void MenuManager::SetResumeView(bool open)
{
    SetShown(resumeView, open);
    Arm(&MenuManager::SetResumeView, open);
}

void MenuManager::SetSettingView(bool open)
{
    SetShown(settingView, open);
    SetShown({other, menuButtonView}, !open);
    Arm(&MenuManager::SetSettingView, open);
}

void MenuManager::SetSelectPortraitView(bool open)
{
    SetShown(selectPortraitView, open);
    Arm(&MenuManager::SetSelectPortraitView, open);
}

void MenuManager::SetNameChangeView(bool open)
{
    SetShown(nameChangeView, open);
    Arm(&MenuManager::SetNameChangeView, open);
}

void MenuManager::SetLevelUpView(bool open)
{
    SetShown(levelUpView, open);
    SetShown({safetyArea, other, currencyPanel}, !open);
    if (open) {
        TutorialManager::instance->ShowNameChangeTutorial();
    } else {
        TutorialManager::instance->HideNameChangeTutorial();
    }
    PauseGame(open);
    Arm(&MenuManager::SetLevelUpView, open);
}

void MenuManager::SetRuneView(bool open)
{
    // Set on closing as well as on opening, as the camera moves both ways.
    UseMenuCameraBlend();
    SetShown({runeViewCam, runeView, shardPanel}, open);
    SimpleSetleMenu(!open);
    SetShown({questInfo, gemPanel, keyPanel, experienceBar, miniMapView}, !open);
    PauseGame(open);
    if (open) {
        TutorialManager::instance->ShowDragRuneTutorial();
    } else if (const Ref<Tutorial> tutorial = Tutorial::Current(); tutorial && Record().Tutorial() == 0) {
        // Hint and wall are put away only while the recorded tutorial step is still 0; at a later
        // step they are left alone.
        SetShown({tutorial->pickRuneHint, tutorial->pickRunetutorialWall}, false);
    }
    Arm(&MenuManager::SetRuneView, open);
}

void MenuManager::SetEquipmentView(bool open)
{
    UseMenuCameraBlend();
    SetShown({equipmentView, equipmentViewCam}, open);
    // The floating bars too: the screen's upper half is the hero seen close up, under which they would show.
    SetShown({safetyArea, other, miniMapView, experienceBar, hpBarContainer}, !open);
    PauseGame(open);
    if (open) {
        TutorialManager::instance->StartOpenEquipmentVieW();
    } else {
        TutorialManager::instance->ShowEnterDungeonTutorial();
    }
    Arm(&MenuManager::SetEquipmentView, open);
}

void MenuManager::SetGameRatingView(bool open)
{
    SetShown(gameRatingView, open);
    ShowTownHud(!open);
    Arm(&MenuManager::SetGameRatingView, open);
}

void MenuManager::SetRouletteView(bool open)
{
    SetShown(rouletteView, open);
    SimpleSetleMenu(!open);
    SetShown({other, experienceBar, miniMapView}, !open);
    // Shown on closing too, since other views hide some of them: the rune view, for one, turns off
    // gems and keys.
    SetShown({gemPanel, keyPanel, goldPanel}, true);
}

void MenuManager::SetCurseCardView(bool open)
{
    SetShown(curseCardView, open);
    SimpleSetleMenu(!open);
}

void MenuManager::SetGameOverView(bool open)
{
    SetShown(gameOverView, open);
    // Neither pausing nor quitting can be reached by the back key while this view is open.
    isBlockBack = open;
}

// The town's views

void MenuManager::SetLevelSelectView(bool open)
{
    if (!ActManager::instance) {
        // ActManager may not be there yet, so the same call is tried again a frame's time later,
        // until it is. Nothing has been switched so far, which keeps the HUD on screen while
        // waiting.
        TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this, open] { SetLevelSelectView(open); }));
        return;
    }
    SetShown({safetyArea, currencyPanel}, !open);
    SetTownView<ActManager>(open);
    if (!open) {
        SetShown(playerJoyStick, true); // The page hid it.
    } else if (PathFinder::instance) {
        PathFinder::instance->StopPath();
    }
    Arm(&MenuManager::SetLevelSelectView, open);
}

void MenuManager::SetLeaderboardView(bool open)
{
    SetTownView<LeaderboardView>(open);
    ShowTownHud(!open);
    Arm(&MenuManager::SetLeaderboardView, open);
}

void MenuManager::SetJoinSeasonView(bool open)
{
    SetTownView<JoinSeasonView>(open);
    SetShown({safetyArea, currencyPanel}, !open);
    // The town holds widgets of its own, which are switched one by one along with the menu's
    // parts.
    for (const Ref<Node>& widget : Town::Current()->townUIs) {
        SetShown(widget, !open);
    }
    Arm(&MenuManager::SetJoinSeasonView, open);
}

void MenuManager::SetChooseHeroView(bool open)
{
    SetTownView<ChooseHeroesView>(open);
    SetShown({experienceBar, menuButtonView, skillButtonView}, !open);
    Arm(&MenuManager::SetChooseHeroView, open);
}

void MenuManager::SetBattlePassView(bool open)
{
    SetTownView<BattlePassUIView>(open);
    SetShown({safetyArea, other, currencyPanel}, !open);
    Arm(&MenuManager::SetBattlePassView, open);
}

void MenuManager::SetShopView(bool open)
{
    SetTownView<ShopView>(open);
    // Closing shows these parts again, which is why the card reveal closes the shop without going
    // through this method.
    SetShown({menuButtonView, skillButtonView, other, experienceBar}, !open);
    Arm(&MenuManager::SetShopView, open);
}

void MenuManager::SetChestMenu(bool open)
{
    SetTownView<ChestMenuView>(open);
    // Over an open shop the menu's buttons are already hidden, and closing the chest must not
    // bring them back; the same goes for a running reveal. Only with neither does the menu follow
    // the chest.
    if (!IsShopOpen() && !IsRevealShowing()) {
        SimpleSetleMenu(!open);
    }
    // Asks about the shop when back is pressed, not now, so a shop closed in the meantime is not
    // armed.
    ArmOverShop(&MenuManager::SetChestMenu, open);
}

void MenuManager::SetPickUpChestMenu(bool open)
{
    SetTownView<PickUpChestMenuView>(open);
    ArmOverShop(&MenuManager::SetPickUpChestMenu, open);
}

// The card reveal

void MenuManager::SetLuckyDrawView(LuckDrawReturnMenu luckDrawReturnMenu)
{
    SetShown({mainCamera, currencyPanel, safetyArea, other}, false);
    Atmosphere::SetFog(true);
    // Kept for CloseLuckDrawView, which picks the menu to return to by it.
    luckDrawReturn = luckDrawReturnMenu;
    if (luckDrawReturn == LuckDrawReturnMenu::Shop) {
        // Closed directly, because SetShopView(false) would show parts of the HUD that were hidden
        // just above.
        SetTownView<ShopView>(false);
    }
    TownUIContainer::Instance->luckyDrawObject->Copy();
    // The reveal arms no closing action, so the back key is blocked until CloseLuckDrawView.
    isBlockBack = true;
}

void MenuManager::CloseLuckDrawView()
{
    SetShown({mainCamera, currencyPanel}, true);
    Atmosphere::SetFog(false);
    switch (luckDrawReturn) {
    case LuckDrawReturnMenu::Town:
        SetMenuCanvas(true);
        SimpleSetleMenu(true);
        break;
    case LuckDrawReturnMenu::Shop:
        // Only the safety area needs showing here: SetShopView does not touch it, and the other
        // group stays hidden behind the open shop.
        SetShown(safetyArea, true);
        SetShopView(true);
        GetTownView<ShopView>()->PlayCoinBurst();
        break;
    case LuckDrawReturnMenu::BattlePass:
        SetTownView<ShopView>(false);
        // Hides the currency panel again, which was shown above for all the cases.
        SetBattlePassView(true);
        break;
    case LuckDrawReturnMenu::Roulette:
        // Has to come before SetRouletteView, which hides the other group; in the opposite order
        // that group would show over the roulette.
        SetMenuCanvas(true);
        SetRouletteView(true);
        break;
    }
    // Shop and battle pass have armed themselves by now, so the next press of the back key closes
    // the one that was opened.
    isBlockBack = false;
}
