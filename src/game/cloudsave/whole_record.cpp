/*
 * Turns a single read of an account's data into a WholeRecord. ReloadAllTogether fetches
 * everything as one Snapshot, and ParseRecord fills a member for each branch found in it, awaiting
 * one loader at a time. The loaders are handed the part already read, except the avatar's, which
 * takes no argument.
 */
#include "game/cloudsave/whole_record.h"

#include "engine/base/log.h"
#include "game/cloudsave/cloud_save.h"
#include "game/cloudsave/record_access.h"

using namespace engine;
using services::Snapshot;

void PlayerSaveData::MapJson(JsonFields& fields)
{
    // The quoted names are the stored keys. A changed spelling, even of an odd one, would no
    // longer match the records already saved.
    fields("ChestCycleTimes", ChestCycleTimes)("EquipedEquipment", EquipedEquipment)("Av", Av);
    fields("Gold", Gold)("Key", Key)("Hammer", Hammer)("Gem", Gem);
    fields("LockedSlot", LockedSlot)("Name", Name)("PlayerID", PlayerID)("TutorialStats", TutorialStats);
    fields("ZoneTimes", ZoneTimes)("HighestDungeonTimes", HighestDungeonTimes)("LAST_SEASON_TIME", LAST_SEASON_TIME);
}

namespace DBModifier {
namespace {

// The snapshot is taken by value so that the coroutine holds its own through all the awaits below.
Task<WholeRecord> ParseRecord(Snapshot stored)
{
    WholeRecord record;
    record.userData = stored.As<PlayerSaveData>();
    record.adTimerData = stored.Child("AdTimer").Or(AdTimerSaveData());
    // This list is text at the top of the record, not a branch, so blankness stands in for the
    // existence test. A blank one leaves the optional unset, which differs from a set but empty
    // vector.
    if (const std::string& ids = record.userData->EquipedEquipment; !IsBlank(ids)) {
        record.m_equipedEquipments = co_await EquipedEquipmentModifier::LoadAll(ids);
    }
    if (const std::string& cells = record.userData->LockedSlot; !IsBlank(cells)) {
        record.m_lockSlotIndexs = co_await BagStatsModifier::LoadAll(cells);
    }
    if (const Snapshot branch = stored.Child("Equipment"); branch.Exists()) {
        record.m_owingEquipments = co_await OwingEquipmentModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("OwingRune"); branch.Exists()) {
        record.m_owingRunes = co_await RuneModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("HeroLevelData"); branch.Exists()) {
        record.m_heroLevelDatas = co_await HeroLevelDataModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("HeroSkillData"); branch.Exists()) {
        record.m_heroSkillDatas = co_await HeroSkillDataModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("TimedChest"); branch.Exists()) {
        record.timedChestSaveDatas = co_await TimedChestModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("BattlePass"); branch.Exists()) {
        record.battlePassDatas = co_await BattlePassModifier::LoadAll(branch);
    }
    if (const Snapshot branch = stored.Child("Shop"); branch.Exists()) {
        record.shop = co_await ShopModifier::LoadSpecialAll(branch);
        record.seasonResetShop = co_await ShopModifier::LoadSpecialSeasonReset(branch);
    }
    if (const Snapshot branch = stored.Child("LevelSelect"); branch.Exists()) {
        record.levelSelect = co_await LevelSelectModifier::LoadAll(branch);
    }
    // The snapshot only decides whether to ask; the value itself comes from the call.
    if (stored.HasChild("pub/Av")) {
        record.Avtar = co_await AccountInfoModifier::Get();
    }
    co_return record;
}

} // namespace

Task<std::optional<WholeRecord>> ReloadAllTogether()
{
    if (IsBlank(AccountUID())) {
        co_return std::nullopt;
    }
    const Snapshot stored = co_await ReadBranch(AccountUID());
    // Callers can tell three outcomes apart: nullopt for no account, a WholeRecord without even
    // userData for an account with nothing stored, and one with userData set after parsing.
    if (!stored.Exists()) {
        Log::Error("everything was null...");
        co_return WholeRecord();
    }
    co_return co_await ParseRecord(stored);
}

} // namespace DBModifier
