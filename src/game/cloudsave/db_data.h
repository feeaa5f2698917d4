#pragma once

#include "engine/async/task.h"
#include "game/cloudsave/ad_timer_save_data.h"
#include "game/cloudsave/hero_key.h"
#include "game/core/data/item_records.h"
#include "game/core/data/rune_data.h"

#include <any>
#include <map>

class TimedChestSaveData;

namespace DBModifier {
struct WholeRecord;
}

namespace ProjectVQ::Data {

/// The cached copy of the player's record, which is what the game reads. Whoever changes a branch through its modifier
/// then reloads it here. It lives in a `shared_ptr`, as a reload may outlast the sign-in that it was made for.
class DBData : public std::enable_shared_from_this<DBData> {
public:
    struct HeroLevelData {
        /// Its key in the record.
        std::string GetID() const { return HeroKey{HeroCharacterID, Mode}.Text(); }
        /// Negative when more are spent than earned.
        int GetRemainingStatsPoint() const;

        int HeroCharacterID = 0;
        std::string Mode;
        int Level = 1;
        int Exp = 0;                                  ///< Within the level.
        std::vector<AbilityInstance> LevelStatsDatas; ///< Each `Level` is the points spent on that stat.
    };

    struct HeroSkillData {
        int HeroCharacterID = 0;
        int Level = 0;    ///< The hero's rank.
        int Progress = 0; ///< Hero cards held.
    };

    struct LeaderBoardData {
        std::string UID;
        std::optional<std::string> CharacterName;
        std::optional<std::string> CharacterLevel;
        std::string Date; ///< Of the upload, in local time.
        std::string Floor;
        int Avatar = 0;
    };

    using Runes = std::vector<std::shared_ptr<RuneData>>;
    using TimedChests = std::vector<std::shared_ptr<TimedChestSaveData>>;
    using HeroSkills = std::vector<std::shared_ptr<HeroSkillData>>;
    using LeaderBoard = std::vector<std::shared_ptr<LeaderBoardData>>; ///< The best row is the last.
    using Callback = std::function<void()>;

    const std::string& GetName() const { return m_name; }
    std::int64_t PlayerID() const { return m_playerID; }
    int AvatarID() const { return m_avatarID; }
    int blockUser() const { return m_blockUser; }

    int Gold() const { return m_gold; }
    int Key() const { return m_key; }
    int Hammer() const { return m_hammer; }
    int Gem() const { return m_gem; }

    /// Main-road levels cleared this season, and the most there ever were.
    int ZoneTimes() const { return zoneTimes; }
    int HighestDungeonTimes() const { return highestDungeonTimes; }
    int ChestCycleTimes() const { return chestCycleTimes; }
    /// 1 once the tutorial is finished.
    int Tutorial() const { return tutorial; }

    /// The key of the season that the player last joined; 0 for none.
    std::int64_t LAST_SEASON_TIME() const { return m_lastSeasonTime; }
    /// The running season's key and count, once `ReloadSeaonIDIndex` has read them.
    std::int64_t seasonID() const { return m_seasonID; }
    int seasonIndex() const { return m_seasonIndex; }

    std::int64_t LastMagicChestTime() const { return m_lastMagicChestTime; }
    std::int64_t LastEvilChestTime() const { return m_lastEvilChestTime; }
    std::int64_t LastGoldTime() const { return m_lastGoldTime; }
    std::int64_t LastKeyTime() const { return m_lastKeyTime; }
    std::int64_t LastRouletteTime() const { return m_lastRouletteTime; }
    std::int64_t LastRouletteAdTime() const { return m_lastRouletteAdTime; }

    /// Whatever a developer wants to keep beside the record while looking into it; the game keeps nothing there.
    const std::any& Debug() const { return m_debug; }
    void SetDebug(std::any debug) { m_debug = std::move(debug); }

    // These change the cache alone.

    void SetLocalName(std::string name) { m_name = std::move(name); }
    void SetBlockUser(int block) { m_blockUser = block; }
    /// Keeps copies.
    void SetLocalRunes(const Runes& runes);
    /// Makes it as new. Reloads that are under way store nothing.
    void Clear();

    // Runes. A search that finds nothing answers null.

    Runes GetAllRuneListCopy() const;
    int GetAllRuneCount() const { return engine::Count(m_owingRunes); }
    int GetEquipedRuneCount() const;
    /// The cached rune itself, despite the name.
    std::shared_ptr<RuneData> GetEquipedRuneCopyByIndex(int index) const;
    Runes GetEquipingRuneListCopy() const;
    std::shared_ptr<RuneData> GetRuneDataCopyByUID(std::string_view uid) const;
    /// Finds runes in the bag too.
    std::shared_ptr<RuneData> GetEquipingRuneCopy(std::string_view uid) const { return GetRuneDataCopyByUID(uid); }
    int GetOwingRunePageCount() const { return kRunePageCount; }
    /// The cached runes themselves, by bag page.
    std::map<int, Runes> GetAllOwingRunePageCopy() const;
    Runes GetOwingRunePageListCopy(int pageIndex) const;

    bool IsLocked(int index) const;
    int GetLockedSlotCount() const { return engine::Count(m_lockSlotIndexs); }
    std::vector<int> GetLockedSlotIndex() const { return m_lockSlotIndexs; }

    // Equipment. An equipped id that is not owned has no item, and lists leave it out.

    std::optional<OwingEquipmentData> GetEquipmentCopyByID(int id) const;
    int GetOwingEquipmentCount() const { return engine::Count(m_owingEquipments); }
    std::vector<OwingEquipmentData> GetEquipmentListCopy() const { return m_owingEquipments; }
    std::optional<OwingEquipmentData> GetEquipmentCopyByIndex(int index) const;
    int GetEquipedEquipmentCount() const { return engine::Count(m_equipedEquipments); }
    std::optional<OwingEquipmentData> GetEquipedEquipmentCpoyByIndex(int index) const;
    std::vector<OwingEquipmentData> GetEquipedEquipmentListCopy() const;
    std::optional<OwingEquipmentData> GetEquipedEquipmentCopyByID(int id) const;
    std::optional<OwingEquipmentData> GetEquipedEquipmentCopyByPosition(std::string_view position) const;

    // Heroes.

    std::optional<HeroLevelData> GetCurrentHeroLevelDataCopy() const;
    std::optional<HeroLevelData> GetHeroLevelCopyData(int id, std::string_view mode) const;
    /// A hero is listed once for each of its modes.
    std::vector<int> GetAllHeroID() const;
    std::vector<HeroSkillData> GetAllHeroSkillDatas() const;
    /// The cached record, or null.
    std::shared_ptr<const HeroSkillData> GetHeroSkillDataById(int id) const;

    // The other lists.

    /// In the order in which the slots were first written, which need not be that of their `UID`.
    TimedChests GetAllTimedChestListCopy() const;
    std::vector<BattlePassData> GetAllBattlePassDataCopy() const { return battlePassDatas; }
    std::vector<std::string> GetAllShopDataCopy() const { return specialShopIds; }
    std::vector<std::string> GetSeaseonResetShopDataCopy() const { return specialSeasonResetShopIds; }
    std::vector<int> GetAllLevelSelectCopy() const { return levelSelectIds; }
    LeaderBoard GetLeaderBoardDatas() const { return m_leaderBoardDatas; }
    LeaderBoard GetLastLeaderBoardDatas() const { return m_lastLeaderBoardDatas; }
    /// Null when the player is not on this season's board.
    std::shared_ptr<LeaderBoardData> GetMyLeaderBoardData() const;

    /// Loads the record and both leaderboards, with its progress on the loading overlay. While it runs, another call
    /// only calls `onFailed`; a load that fails, fails the task.
    engine::Task<> ReloadAll(Callback onReloaded = {}, Callback onFailed = {});
    /// The record alone. A branch that it lacks stays as cached.
    engine::Task<> ReloadAllTogether(Callback onReloaded = {});
    /// Numbers the player and writes a new record; `ReloadAll` should follow.
    engine::Task<> CreateNewSave();

    // Each reads one branch anew. When that fails, the cache stays as it is and `onReloaded` is not called.

    engine::Task<> ReloadName(Callback onReloaded = {});
    engine::Task<> ReloadPlayerID(Callback onReloaded = {});
    engine::Task<> ReloadAvtar(Callback onReloaded = {});
    engine::Task<> ReloadGold(Callback onReloaded = {});
    engine::Task<> ReloadKey(Callback onReloaded = {});
    engine::Task<> ReloadHammer(Callback onReloaded = {});
    engine::Task<> ReloadGem(Callback onReloaded = {});
    engine::Task<> ReloadOwingRune(Callback onReloaded = {});
    engine::Task<> ReloadBagStats(Callback onReloaded = {});
    engine::Task<> ReloadOwingEquipment(Callback onReloaded = {});
    engine::Task<> ReloadEquipedEquipment(Callback onReloaded = {});
    engine::Task<> ReloadHeroLevelData(Callback onReloaded = {});
    engine::Task<> ReloadHeroSkillData(Callback onReloaded = {});
    engine::Task<> ReloadTutorialStats(Callback onReloaded = {});
    engine::Task<> ReloadZoneTimes(Callback onReloaded = {});
    engine::Task<> ReloadHighestDungeonTimes(Callback onReloaded = {});
    engine::Task<> ReloadChestCycleTimes(Callback onReloaded = {});
    engine::Task<> ReloadLevelSelect();
    engine::Task<> ReloadTimedChest(Callback onReloaded = {});
    engine::Task<> ReloadBattlePass(Callback onReloaded = {});
    engine::Task<> ReloadSpecialShop(Callback onReloaded = {});
    engine::Task<> ReloadSpecialSeasonResetShop(Callback onReloaded = {});
    engine::Task<> ReloadAllAdTimer(Callback onReloaded = {});
    engine::Task<> ReloadLeaderBoardData(Callback onReloaded = {});
    engine::Task<> ReloadLastLeaderBoardData(Callback onReloaded = {});
    engine::Task<> ReloadSeaonIDIndex();
    engine::Task<> ReloadLastSeasonTime();

private:
    static constexpr int kRunePageCount = 3;
    static constexpr int kHammersBeforeLoad = 10;

    template <class T>
    engine::Task<> Reload(T DBData::* field, engine::Task<T> read, Callback onReloaded = {});
    void Store(DBModifier::WholeRecord record);
    void Store(const AdTimerSaveData& timers);
    Runes RunesOnPage(int pageIndex) const;

    Runes m_owingRunes;
    std::vector<OwingEquipmentData> m_owingEquipments;
    std::vector<HeroLevelData> m_heroLevelDatas;
    HeroSkills m_heroSkillDatas;
    std::vector<int> m_equipedEquipments;
    std::vector<int> m_lockSlotIndexs;
    TimedChests timedChestSaveDatas;
    std::vector<BattlePassData> battlePassDatas;
    LeaderBoard m_leaderBoardDatas;
    LeaderBoard m_lastLeaderBoardDatas;
    std::vector<std::string> specialShopIds;
    std::vector<std::string> specialSeasonResetShopIds;
    std::vector<int> levelSelectIds;
    std::string m_name;
    std::int64_t m_playerID = 0;
    int m_avatarID = 0;
    int zoneTimes = 0;
    int highestDungeonTimes = 0;
    int chestCycleTimes = 0;
    int tutorial = 0;
    int m_gold = 0;
    int m_key = 0;
    int m_hammer = kHammersBeforeLoad;
    int m_gem = 0;
    std::int64_t m_lastMagicChestTime = 0;
    std::int64_t m_lastEvilChestTime = 0;
    std::int64_t m_lastGoldTime = 0;
    std::int64_t m_lastKeyTime = 0;
    std::int64_t m_lastRouletteTime = 0;
    std::int64_t m_lastRouletteAdTime = 0;
    std::int64_t m_lastSeasonTime = 0;
    std::int64_t m_seasonID = 0;
    int m_seasonIndex = 0;
    int m_blockUser = 0;
    std::any m_debug;
    bool m_isReloadAllRunning = false;
    int m_timesCleared = 0; ///< Tells a reload that the account it read for is gone.
};

} // namespace ProjectVQ::Data

/// The signed-in player's cached record. Throws before the sign-in has begun; do not keep it across a wait.
ProjectVQ::Data::DBData& Record();
