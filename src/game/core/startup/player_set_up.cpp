// The last step of start-up, which a change of account or language runs again.

#include "engine/ui/rect.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/framework.h"
#include "game/core/startup/game_starter.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/core/ui/track_character_ui_base.h"
#include "game/core/ui/ui_main_canvas.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/heroes/portrait_select_view.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/shop/roulette_view.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/settings/setting_view.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/tutorial_manager.h"

using namespace engine;

namespace ProjectVQ {
namespace {

void SetStatus(std::string_view line)
{
    UI::GeneralLoadingScreen::Instance->SetLog(line);
}

// The stats of all characters are set before the hero's parts are made anew, so keep this order.
void SetUpHero()
{
    SetStatus("Set all character stats");
    Character::SetAllStats();
    SetStatus("Set hero");
    Hero::Instance->ResetPartsWithCurrentHeroInstance();
}

void SetUpHud()
{
    SetStatus("Update UI 1/7");
    GetView<UI::InventoryUI>()->SetUIWithPlayer();
    SetStatus("Update UI 2/7");
    GameMananger::Instance().UpdateTextWithPlayer();
    SetStatus("Update UI 3/7");
    // The canvas is kept in a static member shared by the tracking UI, so it is assigned here
    // again on each reload.
    Pellorin::GameCore::UI::TrackCharacterUIBase::UIMainCanvas =
        Pellorin::GeneralGameTool::UIMainCanvas::Instance->RectTransform;
    SetStatus("Update UI 4/7");
    CameraController::instance->SetToFollow(Hero::Instance->GetNode());
}

// Hands the shop and the roulette the times at which each offer was last used, as the record has
// them. The server's time goes to the shop alone.
void SetUpOfferTimes(std::int64_t serverTime)
{
    const Data::DBData& record = Record();
    const Ref<UI::ShopView> shop = GetTownView<UI::ShopView>();
    shop->lastServerTime = serverTime;
    shop->evilChestAdButtonSetting.lastTime = record.LastEvilChestTime();
    shop->magicChestAdButtonSetting.lastTime = record.LastMagicChestTime();
    shop->goldAdButtonSetting.lastTime = record.LastGoldTime();
    shop->keyAdButtonSetting.lastTime = record.LastKeyTime();

    const Ref<UI::RouletteView> roulette = GetView<UI::RouletteView>();
    roulette->freeButtonSetting.lastTime = record.LastRouletteTime();
    roulette->adButtonSetting.lastTime = record.LastRouletteAdTime();
}

Task<> SetUpMenus()
{
    SetStatus("Update UI 5/7");
    ActManager::instance->InitAllActViewWithSave();
    // The server's time is awaited before the call, so the record's times are read after the
    // answer has come, not before the wait.
    SetUpOfferTimes(co_await DBModifier::GetTime());
    GetView<PortraitSelectView>()->ChangePortrait(Record().AvatarID());
    SetStatus("Update UI 7/7");
    GetView<SettingView>()->Refresh();
}

Task<> SetUpProgress()
{
    SetStatus("Update version text");
    // The slots get a copy of the chest list, so they don't work on the record's own list.
    ChestSlotManager::instance->Init(Record().GetAllTimedChestListCopy());
    SetStatus("Update chest info");
    DungeonManager::instance->SetDoneDungeonTimes(Record().ZoneTimes(), Record().GetAllLevelSelectCopy());
    DungeonManager::instance->SetChestCycleTimes(Record().ChestCycleTimes());
    SetStatus("Set Dungeon setting");
    // The rest of the set-up waits for the battle pass data, so neither the town nor the tutorial
    // starts before it is there.
    co_await GetTownView<BattlePassUIView>()->GetDBData();
}

void StartTownOrTutorial()
{
    // Only the value 1 counts as a finished tutorial; any other value starts the tutorial.
    if (Record().Tutorial() == 1) {
        SetStatus("Load scene: Town");
        TutorialManager::instance->ForceEndAllTutorial();
        // Handed to the runner and not awaited, so the season check that follows doesn't wait for
        // the town to be built.
        StartOnRunner(DungeonManager::instance->StartTown());
    } else {
        SetStatus("Load scene: tutorial");
        StartOnRunner(DungeonManager::instance->StartTutorial());
    }
}

} // namespace

// Hero and HUD come first, then the two steps that wait for the server. The overlay stays up
// through all of them and is hidden last, so the player doesn't see half-filled views.
Task<> GameStarter::OnPlayerInited()
{
    SetUpHero();
    SetUpHud();
    co_await SetUpMenus();
    co_await SetUpProgress();
    StartTownOrTutorial();

    if (co_await IsSeasonEnded()) {
        // Not awaited: the act is set and the overlay hidden without waiting for the season's
        // result.
        SetSeasonEnd();
    } else {
        GameMananger::Instance().isSeasonEnd = false;
    }
    ActManager::instance->SetAct();
    UI::GeneralLoadingScreen::Instance->Hide();
}

void GameStarter::ReloadAllWithCurrentAccount()
{
    // Restored first, so the reload starts at normal speed whatever slowed the game before.
    Time::SetScale(1);
    // The delay is the length of one frame, about 0.033 seconds at 30 frames a second. The lambda
    // captures nothing, because OnPlayerInited is static and needs no living starter.
    TimerManager::Schedule(Time::Delta(), [] { OnPlayerInited(); });
}

} // namespace ProjectVQ
