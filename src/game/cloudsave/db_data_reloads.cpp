// The half of `DBData` that fills it from the database.

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "game/cloudsave/cloud_save.h"
#include "game/cloudsave/record_access.h"
#include "game/cloudsave/whole_record.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/tools/task_state_handler.h"
#include "game/core/ui/general_loading_screen.h"

using namespace engine;
using namespace DBModifier;

ProjectVQ::Data::DBData& Record()
{
    const auto& player = ProjectVQ::GameMananger::Instance().Player;
    if (!player) {
        throw Error("there is no player's record before the sign-in");
    }
    // The reference does not keep the record alive, which is why it must be fetched again after a
    // wait.
    return *player->DB;
}

namespace ProjectVQ::Data {
namespace {

constexpr float kProgressSeconds = 0.1F;
constexpr float kSecondsAfterLoad = 0.5F;

void ShowStatus(std::string_view line)
{
    UI::GeneralLoadingScreen::Instance->SetLog(line);
}

// Moves the value out of `loaded`. A branch that was not loaded leaves the cached field alone, so
// missing data never replaces known data with a default.
template <class T>
void StoreIfLoaded(T& field, std::optional<T>& loaded)
{
    if (loaded) {
        field = std::move(*loaded);
    }
}

/// Of loads that fail together, one speaks for all.
void ThrowIfAnyFailed(const std::vector<Task<>>& loads)
{
    std::exception_ptr first;
    for (const Task<>& load : loads) {
        // A load still running is skipped, as its outcome is not known yet.
        const std::exception_ptr failure = load.IsDone() ? load.Failure() : nullptr;
        // Keeps the first failure in the order of the list, which need not be the first in time.
        first = first ? first : failure;
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

// Runs the three loads side by side and polls them. The pointer is held by value, so the cache
// outlives the waits in here even if the player signs out meanwhile.
Task<> LoadShowingProgress(std::shared_ptr<DBData> cache)
{
    const auto progress = std::make_shared<TaskStateHandler>();
    // Handed to each load as its `onReloaded`, which is called only when the load gets to its end.
    // The progress therefore counts successes alone.
    const auto onLoaded = [progress] { progress->CompleteTask(); };
    const std::vector loads{cache->ReloadAllTogether(onLoaded), cache->ReloadLastLeaderBoardData(onLoaded),
                            cache->ReloadLeaderBoardData(onLoaded)};
    for (const Task<>& load : loads) {
        progress->AddTask(load);
    }
    while (!progress->IsCompleteTask()) {
        // The loads are not awaited, so their failures have to be looked for. A failed load never
        // reports itself complete, and without this check the loop would wait for it forever.
        ThrowIfAnyFailed(loads);
        ShowStatus(Locale::Format("Loading Data:{}/{}", progress->taskCount, progress->totalTask));
        co_await RealSeconds(kProgressSeconds);
    }
    co_await RealSeconds(kSecondsAfterLoad);
}

} // namespace

Task<> DBData::ReloadAll(Callback onReloaded, Callback onFailed)
{
    if (m_isReloadAllRunning) {
        Notify(onFailed);
        co_return;
    }
    // Set before the first wait, so a second call made while this one is waiting finds it and is
    // turned away.
    m_isReloadAllRunning = true;
    try {
        co_await LoadShowingProgress(shared_from_this());
        // Called inside the `try`, so a callback that throws also frees the flag and fails the
        // task. The flag is still set at this point: a `ReloadAll` started from within the
        // callback would be refused.
        Notify(onReloaded);
    } catch (...) {
        // Without this, one failed load would make every later call end in `onFailed`.
        m_isReloadAllRunning = false;
        throw;
    }
    m_isReloadAllRunning = false;
}

Task<> DBData::ReloadAllTogether(Callback onReloaded)
{
    // Taken before the wait, to be compared after it. If `Clear` ran in between, the counts differ
    // and the record belongs to a cache that is gone.
    const int timesCleared = m_timesCleared;
    std::optional<WholeRecord> record = co_await DBModifier::ReloadAllTogether();
    if (record && timesCleared == m_timesCleared) {
        Store(std::move(*record));
    }
    // Called even when nothing was stored, be it for want of a record or after a `Clear`.
    // `LoadShowingProgress` relies on this to see the load as finished.
    Notify(onReloaded);
}

// Spreads a loaded record over the cache, branch by branch. Each part is optional and is stored
// only if present. The leaderboards, the running season and `m_blockUser` are not set here.
void DBData::Store(WholeRecord record)
{
    if (const std::optional<PlayerSaveData>& userData = record.userData) {
        m_name = userData->Name;
        m_playerID = userData->PlayerID;
        m_gold = userData->Gold;
        m_key = userData->Key;
        m_hammer = userData->Hammer;
        m_gem = userData->Gem;
        m_lastSeasonTime = userData->LAST_SEASON_TIME;
        tutorial = userData->TutorialStats;
        zoneTimes = userData->ZoneTimes;
        highestDungeonTimes = userData->HighestDungeonTimes;
        chestCycleTimes = userData->ChestCycleTimes;
        Log::Info("m_playerID={}", m_playerID);
        Log::Info("userData.TutorialStats={}", tutorial);
    }
    if (record.adTimerData) {
        Store(*record.adTimerData);
    }
    StoreIfLoaded(m_equipedEquipments, record.m_equipedEquipments);
    StoreIfLoaded(m_lockSlotIndexs, record.m_lockSlotIndexs);
    StoreIfLoaded(m_owingEquipments, record.m_owingEquipments);
    StoreIfLoaded(m_owingRunes, record.m_owingRunes);
    StoreIfLoaded(m_heroLevelDatas, record.m_heroLevelDatas);
    StoreIfLoaded(m_heroSkillDatas, record.m_heroSkillDatas);
    StoreIfLoaded(timedChestSaveDatas, record.timedChestSaveDatas);
    StoreIfLoaded(battlePassDatas, record.battlePassDatas);
    StoreIfLoaded(specialShopIds, record.shop);
    StoreIfLoaded(specialSeasonResetShopIds, record.seasonResetShop);
    StoreIfLoaded(levelSelectIds, record.levelSelect);
    StoreIfLoaded(m_avatarID, record.Avtar);
}

// Shared by the full load and `ReloadAllAdTimer`, so both fill the same six times. A new timer has
// to be added here to reach the cache by either way.
void DBData::Store(const AdTimerSaveData& timers)
{
    m_lastMagicChestTime = timers.LastMagicChestTime;
    m_lastEvilChestTime = timers.LastEvilChestTime;
    m_lastGoldTime = timers.LastGoldTime;
    m_lastKeyTime = timers.LastKeyTime;
    m_lastRouletteTime = timers.LastRouletteTime;
    m_lastRouletteAdTime = timers.LastRouletteAdTime;
}

// Each step waits for the one before, and a failure skips the rest, leaving the last status line
// on the screen. Only the owned equipment is read back here; the other cached fields keep their
// values until `ReloadAll` runs.
Task<> DBData::CreateNewSave()
{
    co_await SetPlayerID(co_await GetAccountCount());
    ShowStatus("Account created");
    co_await SetFreshSaveWithCurrentUID();
    ShowStatus("New save data created");
    co_await Record().ReloadOwingEquipment();
    ShowStatus("New save data loaded");
}

// The common path of the reloads that fill a single field: waits for `read`, then moves the result
// into the field that the member pointer names. If the read throws, the exception leaves at the
// wait, so neither the store nor the callback is reached.
template <class T>
Task<> DBData::Reload(T DBData::* field, Task<T> read, Callback onReloaded)
{
    const int timesCleared = m_timesCleared;
    T value = co_await read;
    // A reload begun at count 2 drops its value if `Clear` has since made it 3. The callback still
    // runs, so it is no proof that the field has changed.
    if (timesCleared == m_timesCleared) {
        this->*field = std::move(value);
    }
    Notify(onReloaded);
}

Task<> DBData::ReloadName(Callback onReloaded)
{
    return Reload(&DBData::m_name, NameModifier::Load(), std::move(onReloaded));
}

Task<> DBData::ReloadPlayerID(Callback onReloaded)
{
    return Reload(&DBData::m_playerID, GetPlayerID(), std::move(onReloaded));
}

Task<> DBData::ReloadAvtar(Callback onReloaded)
{
    return Reload(&DBData::m_avatarID, AccountInfoModifier::Get(), std::move(onReloaded));
}

Task<> DBData::ReloadGold(Callback onReloaded)
{
    return Reload(&DBData::m_gold, CurrencyModifier::GetGold(), std::move(onReloaded));
}

Task<> DBData::ReloadKey(Callback onReloaded)
{
    return Reload(&DBData::m_key, CurrencyModifier::GetKey(), std::move(onReloaded));
}

Task<> DBData::ReloadHammer(Callback onReloaded)
{
    return Reload(&DBData::m_hammer, CurrencyModifier::GetHammer(), std::move(onReloaded));
}

Task<> DBData::ReloadGem(Callback onReloaded)
{
    return Reload(&DBData::m_gem, CurrencyModifier::GetGem(), std::move(onReloaded));
}

Task<> DBData::ReloadOwingRune(Callback onReloaded)
{
    // Replaces the whole list, so runes put there by `SetLocalRunes` are lost unless they were
    // also saved.
    return Reload(&DBData::m_owingRunes, RuneModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadBagStats(Callback onReloaded)
{
    // For the cache, the bag's stats are the indexes of the locked slots, which `IsLocked`
    // searches.
    return Reload(&DBData::m_lockSlotIndexs, BagStatsModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadOwingEquipment(Callback onReloaded)
{
    return Reload(&DBData::m_owingEquipments, OwingEquipmentModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadEquipedEquipment(Callback onReloaded)
{
    return Reload(&DBData::m_equipedEquipments, EquipedEquipmentModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadHeroLevelData(Callback onReloaded)
{
    return Reload(&DBData::m_heroLevelDatas, HeroLevelDataModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadHeroSkillData(Callback onReloaded)
{
    return Reload(&DBData::m_heroSkillDatas, HeroSkillDataModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadTutorialStats(Callback onReloaded)
{
    return Reload(&DBData::tutorial, TutorialStatsModifier::GetTutorialStats(), std::move(onReloaded));
}

Task<> DBData::ReloadZoneTimes(Callback onReloaded)
{
    return Reload(&DBData::zoneTimes, ZoneTimesModifier::GetZoneTimes(), std::move(onReloaded));
}

Task<> DBData::ReloadHighestDungeonTimes(Callback onReloaded)
{
    return Reload(&DBData::highestDungeonTimes, ZoneTimesModifier::GetHighestDungeonTimes(), std::move(onReloaded));
}

Task<> DBData::ReloadChestCycleTimes(Callback onReloaded)
{
    return Reload(&DBData::chestCycleTimes, GamePropertyModifier::GetChestCycleTimes(), std::move(onReloaded));
}

Task<> DBData::ReloadTimedChest(Callback onReloaded)
{
    // The slots come in the order of the stored list "All", and one that is listed without a node
    // of its own is left out.
    return Reload(&DBData::timedChestSaveDatas, TimedChestModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadBattlePass(Callback onReloaded)
{
    return Reload(&DBData::battlePassDatas, BattlePassModifier::LoadAll(), std::move(onReloaded));
}

Task<> DBData::ReloadSpecialShop(Callback onReloaded)
{
    // Empty entries of the stored list are dropped on the way, so ",A,B" arrives as two products.
    return Reload(&DBData::specialShopIds, ShopModifier::LoadSpecialAll(), std::move(onReloaded));
}

Task<> DBData::ReloadSpecialSeasonResetShop(Callback onReloaded)
{
    return Reload(&DBData::specialSeasonResetShopIds, ShopModifier::LoadSpecialSeasonReset(), std::move(onReloaded));
}

Task<> DBData::ReloadAllAdTimer(Callback onReloaded)
{
    // Does by hand what `Reload` does, because the answer fills several fields and `Reload` takes
    // a pointer to just one.
    const int timesCleared = m_timesCleared;
    const AdTimerSaveData timers = co_await AdTimerModifier::GetAll();
    if (timesCleared == m_timesCleared) {
        Store(timers);
    }
    Notify(onReloaded);
}

Task<> DBData::ReloadLeaderBoardData(Callback onReloaded)
{
    // The flag picks the board: `false` for the current one, `true` in `ReloadLastLeaderBoardData`
    // for the one before.
    return Reload(&DBData::m_leaderBoardDatas, LeaderBoardModifier::LoadAll(false), std::move(onReloaded));
}

Task<> DBData::ReloadLastLeaderBoardData(Callback onReloaded)
{
    return Reload(&DBData::m_lastLeaderBoardDatas, LeaderBoardModifier::LoadAll(true), std::move(onReloaded));
}

Task<> DBData::ReloadLevelSelect()
{
    return Reload(&DBData::levelSelectIds, LevelSelectModifier::LoadAll());
}

Task<> DBData::ReloadSeaonIDIndex()
{
    // One after the other: the index is asked for only once the id has been read, and not at all
    // if that failed. Between the two waits `seasonID` is already new while `seasonIndex` is still
    // the old one.
    co_await Reload(&DBData::m_seasonID, SeasonTimeGetter::SimpleGet());
    co_await Reload(&DBData::m_seasonIndex, LeaderBoardModifier::GetAllRecordSeason());
}

Task<> DBData::ReloadLastSeasonTime()
{
    // Refreshes the season the player last joined, which a full load also takes from the user
    // data. The running season is kept apart, in `m_seasonID`.
    return Reload(&DBData::m_lastSeasonTime, SeasonTimeGetter::GetLastSeasonTime());
}

} // namespace ProjectVQ::Data
