// How a season ends for the player, and what joining the next one takes away.

#include "engine/navigation/nav_agent.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_starter.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/ui/leaderboard/ranking.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/season/result_view.h"
#include "game/ui/season/season_counter.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/town/town.h"
#include "game/ui/town/town_ui_container.h"

using namespace engine;
using namespace DBModifier;

namespace ProjectVQ {
namespace {

using UI::BusyPanel;
using UI::GeneralLoadingScreen;

// ResultView shows a rank of 0 or less as outside the board, so this can never pass for a place.
constexpr int kUnranked = -1;

void Report(std::string_view status)
{
    GeneralLoadingScreen::Instance->SetLog(status);
}

/// Nothing is undone. The player is told, and as their season stays over, the portal offers to join again.
Task<> GiveUpIfFailed(Task<> step)
{
    try {
        co_await step;
    } catch (const std::exception& failure) {
        Log::Error("[GameStarter] Joining the season failed: {}", failure.what());
        GeneralLoadingScreen::Instance->Hide();
        HintView::instance->PlayHint("HintView_JoinSeasonFailed");
    }
}

// Removes the stored points one by one, then empties the cached list and refreshes the hero's
// stats. Without a cached record there is nothing to remove, and only the refresh runs.
Task<> WipeStatPoints()
{
    if (const auto* cached = Hero::Instance->HeroLevelDataCache()) {
        // A copy, since the cache may be replaced while a removal is awaited. For the same reason
        // the cache is asked for anew after the loop.
        const Data::DBData::HeroLevelData level = *cached;
        const int count = Count(level.LevelStatsDatas);
        for (int index = 0; index < count; ++index) {
            co_await HeroLevelDataModifier::RemoveAbility(level.GetID(), level.LevelStatsDatas[index].AbilitySourceID);
            Report(fmt::format("Level Stats Data reset: {}/{}", index + 1, count));
        }
    }
    if (auto* cached = Hero::Instance->HeroLevelDataCache()) {
        cached->LevelStatsDatas.clear();
    }
    Hero::Instance->RefreshLevelStats();
}

Task<> WipeHeroes()
{
    co_await HeroSkillDataModifier::RemoveAll();
    co_await Record().ReloadHeroSkillData();
    // This works from the cached level record, which RebuildHero reloads only after the heroes
    // have been reset.
    co_await WipeStatPoints();
    co_await HeroLevelDataModifier::ResetAllHero();
    Report("Hero level reset");
}

// Reads the runes and hero data back first, so that the hero and the rune views are then refreshed
// after the wiped records have arrived.
Task<> RebuildHero()
{
    co_await Record().ReloadOwingRune();
    Report("Reload runes...");
    co_await Record().ReloadHeroLevelData();
    Report("Reload hero data...");

    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    Hero::Instance->AddExperience(0);
    Report("Set hero...");

    const Ref<UI::InventoryUI> runes = GetView<UI::InventoryUI>();
    runes->RefreshOwingRune();
    runes->RefreshEquipRune();
    runes->RefreshStatsText();
    Report("Refresh rune UI...");
}

Task<> WipeHammers()
{
    // Adding the negative of the balance brings it to zero: with 12 held, -12 is added. The reload
    // then updates the record before the text is refreshed.
    co_await CurrencyModifier::AddHammer(-Record().Hammer());
    co_await Record().ReloadHammer();
    GameMananger::Instance().UpdateTextWithPlayer();
    Report("Reset currency: Rune Shard");
}

// Changes the stored progress and reloads it before touching the dungeon manager and the act
// views, so the town is refreshed after the records.
Task<> WipeProgress()
{
    co_await ZoneTimesModifier::SetZoneTImes(0);
    co_await Record().ReloadHighestDungeonTimes();
    co_await Record().ReloadZoneTimes();
    co_await ShopModifier::NewSeaon();
    co_await Record().ReloadSpecialSeasonResetShop();
    co_await LevelSelectModifier::NewSeason();

    DungeonManager::instance->SetDoneDungeonTimes(0, {});
    DungeonManager::instance->ReloadTownText();
    ActManager::instance->InitAllActViewWithSave();
    ActManager::instance->SetAct();
    Report("Reset zone");
}

// Runs the wipes strictly one after another. An exception in one skips all that follows, including
// the clearing of isSeasonEnd, and is reported by the GiveUpIfFailed in ResetLevelAndZone.
Task<> WipeSeason()
{
    co_await WipeHeroes();
    co_await RebuildHero();
    co_await WipeHammers();
    co_await WipeProgress();

    const Ref<BattlePassUIView> battlePass = GetTownView<BattlePassUIView>();
    co_await battlePass->GetDBData();
    battlePass->Close();

    // The hero is moved while the loading screen is still up.
    Hero::Instance->agent->Warp(Town::Current()->heroSeasonResetPoint->Position());
    Hero::Instance->GetNode().SetRotation({});
    GeneralLoadingScreen::Instance->Hide();
    // Cleared only after every wipe has succeeded, so a failed attempt leaves the season over. It
    // also lets the counters' timed refresh run again.
    GameMananger::Instance().isSeasonEnd = false;
    SeasonCounter::ForceTriggerSeasonStart();
    Town::Current()->JoinSeason();
}

Task<> JoinCurrentSeason()
{
    // The new season's time is stored before anything is wiped, so a failure here leaves runes,
    // heroes and progress untouched.
    co_await SeasonTimeGetter::SetTimeWithCurrentSeason();
    Report("Set time with current season");

    const auto runes = GameMananger::Instance().Equiper->info;
    runes->AllRunes.clear();
    // The save is not awaited here, so its failure would not reach the guard around this task, and
    // it gets one of its own. The rest of the reset is handed to it as ResetLevelAndZone.
    GiveUpIfFailed(runes->SaveAllPageAndEquiped(GameStarter::ResetLevelAndZone));
}

} // namespace

// Compares the saved season key with the current one: a smaller saved key means the player's
// season is over, an equal one that it still runs. A saved 0 means no season yet, so the current
// one is stored and counts as running.
Task<bool> GameStarter::IsSeasonEnded()
{
    // Lives until the coroutine ends, across the waits and on each way out.
    const BusyPanel busy;
    try {
        const std::int64_t current = co_await SeasonTimeGetter::SimpleGet();
        if (Record().LAST_SEASON_TIME() != 0) {
            co_return Record().LAST_SEASON_TIME() < current;
        }
        co_await SeasonTimeGetter::SetTimeWithCurrentSeason();
    } catch (const std::exception& failure) {
        Log::Warning("[GameStarter] The season could not be checked, and counts as running: {}", failure.what());
    }
    co_return false;
}

Task<> GameStarter::SetSeasonEnd()
{
    const BusyPanel busy;
    // Set before the counters are told, as it stops their timed refresh from showing a running
    // season again.
    GameMananger::Instance().isSeasonEnd = true;
    SeasonCounter::ForceTriggerSeasonEnd();
    co_await Ranking::Tolerate(Record().ReloadLastLeaderBoardData());
    const std::optional<int> rank = Ranking::RankOf(Record().GetLastLeaderBoardDatas(), AccountUID());
    // A player without an entry on the board has no rank, and the view still opens, with the text
    // for being outside it.
    GetTownView<ResultView>()->Show(rank.value_or(kUnranked));
}

Task<> GameStarter::ResetSeasonEnd()
{
    // Goes up before the first step starts. WipeSeason takes it down on success, GiveUpIfFailed on
    // failure.
    GeneralLoadingScreen::Instance->Show("");
    return GiveUpIfFailed(JoinCurrentSeason());
}

Task<> GameStarter::ResetLevelAndZone()
{
    return GiveUpIfFailed(WipeSeason());
}

} // namespace ProjectVQ
