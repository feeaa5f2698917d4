/*
 * Holds the key of the account in use and reads and writes below the database's roots: player
 * records, live settings, the version and the store pages. ChangeUID and ResetAccountUID set that
 * key, and paths built afterwards with RecordPath or AccountUID lead to the new record, so the key
 * has to be right before a record is touched. The simple getters wait for one node and convert it
 * through ValueAt or GetStringValue. The server's time and the change of email go through server
 * functions instead.
 */
#include "game/cloudsave/db_modifier.h"

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "game/cloudsave/branches/rune_modifiers.h"
#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"
#include "services/functions.h"

using namespace engine;
using services::DatabaseRef;
using services::Snapshot;

namespace DBModifier {
namespace {

constexpr std::int64_t kUnknown = -1;
constexpr std::size_t kMillisecondDigits = 3;

struct Account {
    std::string uid = kNoAccount;
};

Slot<Account> account;

// Takes the node by value because callers return this task at once, and their temporaries are gone
// before the read ends.
template <class T>
Task<T> ValueAt(DatabaseRef node, T whenAbsent)
{
    co_return (co_await node.Get()).Or(whenAbsent);
}

// The step of a transaction: 41 becomes 42, while a missing counter yields nothing, so none is
// created and GetAccountCount ends with -1. It can run again when another client writes first, so
// it must stay free of side effects.
std::optional<Json> NextPlayerNumber(const Json& last)
{
    if (last.IsNull()) {
        return std::nullopt;
    }
    return StrictInteger(Snapshot("The player counter", last)) + 1;
}

Task<> MoveRecord(DatabaseRef from, DatabaseRef to)
{
    if (const Snapshot record = co_await from.Get(); record.Exists()) {
        // The copy is confirmed before the original goes, so a failure in between leaves two
        // records rather than none.
        co_await to.Set(record.Value());
        co_await from.Remove();
    }
}

} // namespace

std::string& AccountUID()
{
    return account->uid;
}

void ResetAccountUID()
{
    AccountUID() = kNoAccount;
}

Task<> ChangeUID(std::string newUID, bool overrideOldSaveWithCurrentSave)
{
    // Moving a record onto itself would end by removing it.
    if (overrideOldSaveWithCurrentSave && AccountUID() != kNoAccount && AccountUID() != newUID) {
        co_await MoveRecord(SaveDBRoot().Child(AccountUID()), SaveDBRoot().Child(newUID));
    }
    // Set only after the move, so a move that fails leaves the old key in use.
    AccountUID() = newUID;
    Log::Info("change uid to {}", newUID);
}

DatabaseRef SaveDBRoot()
{
    return services::Database().Child("Save");
}

DatabaseRef GameDataDBRoot()
{
    return services::Database().Child("GameData");
}

Task<int> GetIntValue(std::string path)
{
    return ValueAt(SaveDBRoot().Child(path), 0);
}

Task<std::int64_t> GetLongValue(std::string path)
{
    // The type is named because the plain 0 would make `T` an int.
    return ValueAt<std::int64_t>(SaveDBRoot().Child(path), 0);
}

Task<std::string> GetStringValue(std::string path)
{
    return GetStringValue(SaveDBRoot(), std::move(path));
}

Task<std::string> GetStringValue(DatabaseRef DBRoot, std::string path)
{
    co_return (co_await DBRoot.Child(path).Get()).Text();
}

Task<std::string> GetVersion()
{
    return GetStringValue(services::Database(), "Version");
}

Task<std::string> GetUpdateURL(std::string path)
{
    if (path != "android" && path != "ios") {
        co_return "";
    }
    co_return co_await GetStringValue(services::Database(), "updateURL/" + path);
}

Task<std::string> GetMaintainingState()
{
    return GetStringValue(GameDataDBRoot(), "MaintainingState");
}

Task<std::int64_t> GetMaintainingTime()
{
    const Snapshot endTime = co_await GameDataDBRoot().Child("MaintainingEndTime").Get();
    co_return endTime.Exists() ? StrictInteger(endTime) : 0;
}

Task<int> CheckBlockUserData(std::string currentID)
{
    const Snapshot blockList = co_await GameDataDBRoot().Child("BlockUser").Get();
    co_return blockList.Value()[currentID].Or(0);
}

Task<std::int64_t> GetTime()
{
    const Json answer = co_await services::Functions().Call("GetServerTimestamp");
    if (answer.IsNull()) {
        co_return kUnknown;
    }
    std::string digits = answer["timestamp"].Text();
    // Milliseconds become seconds by cutting the text: "1700000000123" turns into "1700000000".
    // The min keeps the size from wrapping around when there are fewer than three digits.
    digits.resize(digits.size() - std::min(digits.size(), kMillisecondDigits));
    co_return NumberIn<std::int64_t>(digits);
}

Task<std::string> ForceChangeUserEmail(std::string newEmail)
{
    if (IsBlank(AccountUID()) || IsBlank(newEmail)) {
        co_return "Account null or missing email";
    }
    Log::Info("change user {} with new email {}", AccountUID(), newEmail);
    const Json request = Json::Object{{"playerUid", AccountUID()}, {"playerNewEmail", newEmail}};
    try {
        const Json answer = co_await services::Functions().Call("ForceChangeUserEmail", request);
        // A null answer passes this check, but a number or an object fails the task.
        if (!answer.IsNull() && !answer.IsText()) {
            throw Error("the change of address was answered with {}", answer.Write());
        }
        co_return answer.Text();
    } catch (const services::FunctionError& refusal) {
        Log::Warning("{}", static_cast<int>(refusal.Code()));
        Log::Warning("{}", refusal.what());
        co_return refusal.what();
    }
}

Task<std::int64_t> GetAccountCount()
{
    const services::TransactionResult result = co_await SaveDBRoot().Child("Counter/Player").Transact(NextPlayerNumber);
    const std::int64_t number = result.snapshot.Or(kUnknown);
    Log::Info("newplayerid is {}", number);
    co_return number;
}

Task<> SetPlayerID(std::int64_t id)
{
    return Write(RecordPath("PlayerID"), id);
}

Task<std::int64_t> GetPlayerID()
{
    return ValueAt(SaveDBRoot().Child(RecordPath("PlayerID")), kUnknown);
}

Task<> SetFreshSaveWithCurrentUID()
{
    return WriteTogether({
        {RecordPath("EquipedEquipment"), "21"},
        {RecordPath("Equipment/0/Level"), 1},
        {RecordPath("Equipment/0/Progress"), 1},
        {RecordPath("Equipment/21/Level"), 1},
        {RecordPath("Equipment/21/Progress"), 1},
        {RecordPath("HeroLevelData/1/Level"), 1},
        {RecordPath("HeroLevelData/CurrentHeroID"), "1"},
        {RecordPath("Key"), "100"}, // Text until the first add.
        {RecordPath("LockedSlot"), CommaList::Join(BagStatsModifier::_initData)},
    });
}

Task<> RemoveCurrentUIDContent()
{
    // The path is the bare key, so the null removes the whole record, while the key itself stays
    // in use.
    return Write(AccountUID(), nullptr);
}

} // namespace DBModifier
