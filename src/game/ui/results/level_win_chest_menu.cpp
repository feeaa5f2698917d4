/*
 * Shows the results of a dungeon run, with its statistics, an occasional ad offer on the gold and
 * a chest if one was earned, and settles the run when the player claims. AbandonRun marks a run as
 * failed, and OpenLevelWinChestMenu then skips the display and goes straight to ClaimTreasure.
 * Either way the dungeon's formation is initialised again, and the claim resets fail, newTreasure
 * and chestData, so nothing of them carries over into the next run.
 */
#include "game/ui/results/level_win_chest_menu.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/core/data/reward_tables.h"
#include "game/core/framework.h"
#include "game/core/startup/game_starter.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/monetization/monetize_center.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/coin_burst.h"
#include "game/ui/leaderboard/ranking.h"
#include "game/ui/menu_manager.h"
#include "game/ui/results/gold_offer.h"
#include "game/ui/town/town.h"
#include "game/ui/widgets/visibility.h"
#include "services/preferences.h"

using namespace engine;

namespace {

// This key is stored on the player's device; changing it would have players asked again.
constexpr const char* kRatingAsked = "IsReviewShown";
constexpr const char* kAdPlacement = "GameWin_GetGold";

} // namespace

ENGINE_REGISTER(LevelWinChestMenu);

void LevelWinChestMenu::Describe(Type<LevelWinChestMenu>& type)
{
    using Self = LevelWinChestMenu;
    type.Field("menuChests", &Self::menuChests);
    type.Field("shadow", &Self::shadow);
    type.Field("claimButton", &Self::claimButton);
    type.Field("ZoneTitle", &Self::ZoneTitle);
    type.Field("rankText", &Self::rankText);
    type.Field("title", &Self::title);
    type.Field("goldText", &Self::goldText);
    type.Field("killText", &Self::killText);
    type.Field("runeText", &Self::runeText);
    type.Field("expText", &Self::expText);
    type.Field("times3AdButton", &Self::times3AdButton);
    type.Field("time3GoldText", &Self::time3GoldText);
    type.Field("times5AdButton", &Self::times5AdButton);
    type.Field("time5GoldText", &Self::time5GoldText);
    type.Field("GoldFly", &Self::GoldFly);
    type.Action("Button_WatchAdToGetGold", &Self::Button_WatchAdToGetGold);
}

void LevelWinChestMenu::AbandonRun()
{
    // Set before the town loads, so that OpenLevelWinChestMenu finds it when it chooses between
    // showing the results and skipping them.
    GetView<LevelWinChestMenu>()->fail = true;
    DungeonManager::LoadTown();
}

void LevelWinChestMenu::Initial()
{
    claimButton->OnClick.Add(*this, &LevelWinChestMenu::ClaimTreasure);
}

Task<> LevelWinChestMenu::OpenLevelWinChestMenu()
{
    if (fail) {
        DungeonManager::instance->dungeonFormation.Init();
        // The claim is needed even with nothing to show: it sets up the town's chests, clears fail
        // and brings the HUD back.
        ClaimTreasure();
        co_return;
    }
    // Awaited before the menu appears, because the rank line below is written once and not
    // refreshed when newer data arrives.
    co_await Ranking::Tolerate(Record().ReloadLeaderBoardData());
    MenuManager::instance->SetMenuCanvas(false);
    GetNode().SetActive(true);

    DungeonManager& dungeon = *DungeonManager::instance;
    ShowStatistics(dungeon.dungeonFormation);
    OfferGold(dungeon.dungeonFormation.goldGet);
    // The term ends in a blank for the town's sign, which adds none.
    const std::string zone = Locale::Translate("Common_Zone");
    ZoneTitle->SetText(fmt::format("{} {}", Trim(zone), Ranking::FloorText(dungeon.doneDungeonTimes - 1)));
    rankText->SetText(Ranking::PlayersRankLine());
    ShowChest();
    // Must stay behind the last read of the run's figures, since ShowStatistics and OfferGold take
    // them from this same object. The ad reward does not need them later: its amount is kept in
    // m_adGoldAmount.
    dungeon.dungeonFormation.Init();
}

void LevelWinChestMenu::ShowStatistics(const DungeonFormation& run)
{
    goldText->SetText(std::to_string(run.goldGet));
    killText->SetText(std::to_string(run.enemyKill));
    runeText->SetText(std::to_string(run.runeGet));
    expText->SetText(std::to_string(run.expGet));
}

void LevelWinChestMenu::OfferGold(int goldGet)
{
    const GoldOffer offer = RollGoldOffer(Random());
    // The enum's value is the multiplier: 200 gold with Times3 gives 600, and None gives 0 with
    // both buttons hidden. Both texts can take the same amount, as no more than one button shows.
    m_adGoldAmount = static_cast<int>(offer) * goldGet;
    times3AdButton->SetActive(offer == GoldOffer::Times3);
    times5AdButton->SetActive(offer == GoldOffer::Times5);
    time3GoldText->SetText(std::to_string(m_adGoldAmount));
    time5GoldText->SetText(std::to_string(m_adGoldAmount));
}

void LevelWinChestMenu::ShowChest()
{
    const bool earned = newTreasure && chestData != nullptr;
    // All pictures are hidden first, so that the chest of an earlier run does not stay beside the
    // new one.
    for (const Ref<Node>& picture : menuChests) {
        picture->SetActive(false);
    }
    shadow->SetActive(earned);
    if (earned) {
        title->SetTerm(chestData->Name);
        // The chest type serves as the index, so the order of menuChests in the scene has to
        // follow that enum.
        At(menuChests, static_cast<int>(chestData->ChestType))->SetActive(true);
    } else {
        title->SetText("");
    }
}

void LevelWinChestMenu::ClaimTreasure()
{
    // Has to run before fail is reset below, or an abandoned run could bring up the rating dialog.
    if (!fail && DungeonManager::instance->CheckWinOrBoss()) {
        AskForRatingOnce();
    }
    ChestSlotManager::instance->InitTown(Town::Current()->treasurePos);
    newTreasure = false;
    fail = false;
    chestData = nullptr;
    GetNode().SetActive(false);
    MenuManager::instance->SetMenuCanvas(true);
    StartSeasonEndIfDue(); // For a won run that was left through the pause view, and so never showed this.
}

void LevelWinChestMenu::AskForRatingOnce()
{
    if (services::Preferences().GetInt(kRatingAsked) == 0) {
        // Saved before the dialog opens, so a player who quits while it is up still counts as
        // asked.
        services::Preferences().SetInt(kRatingAsked, 1);
        services::Preferences().Save();
        MenuManager::instance->SetGameRatingView(true);
    }
}

void LevelWinChestMenu::StartSeasonEndIfDue()
{
    // Reading the flag also clears it, so one due season end is started once, however many claims
    // follow.
    if (std::exchange(m_resetSeason, false)) {
        ProjectVQ::GameStarter::SetSeasonEnd();
    }
}

void LevelWinChestMenu::Button_WatchAdToGetGold()
{
    // The reward arrives in a callback, possibly long after this call, so IfAlive ties it to the
    // menu's lifetime.
    SARVIKMonetization::MonetizeCenter::Instance().AdManager.ShowRewardVideo(IfAlive(*this, [this] { GrantAdGold(); }),
                                                                             {}, kAdPlacement);
}

Task<> LevelWinChestMenu::GrantAdGold()
{
    GoldFly->GetNode().SetPosition(times5AdButton->Position());
    // Both buttons go before the first wait, so the same offer cannot be pressed again while the
    // gold is being added.
    SetShown({times3AdButton, times5AdButton}, false);
    GoldFly->PlayResponse();
    co_await DBModifier::CurrencyModifier::AddGold(m_adGoldAmount);
    // The gold is read back once it has been added, and only then is the text updated, so that it
    // does not show the old amount.
    co_await Record().ReloadGold();
    ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
}
