#pragma once

#include "services/database.h"

/// The gateway to the database: whose record is in use, the live settings, and one modifier for each branch of the
/// record. An absent value reads as a default. A failed request, or a value that does not convert, fails the task;
/// nothing is retried.
namespace DBModifier {

/// May be empty. As `OnSaved`, it runs once the database has confirmed the change.
using Callback = std::function<void()>;

/// A branch that has been read already; without one, a load reads its own.
using Prefetch = std::optional<services::Snapshot>;

inline constexpr const char* kNoAccount = "TEMPUID";
inline constexpr int kBlocked = 2; ///< On the block list.

/// The key of the record in use; `kNoAccount` while nobody is signed in.
std::string& AccountUID();
void ResetAccountUID();

/// With the flag, the record in use moves to the new key, over whatever is there.
engine::Task<> ChangeUID(std::string newUID, bool overrideOldSaveWithCurrentSave);

/// The parent of all records. The modifiers' paths start here, and so begin with the account's key.
services::DatabaseRef SaveDBRoot();
/// The live settings.
services::DatabaseRef GameDataDBRoot();

engine::Task<int> GetIntValue(std::string path);
engine::Task<std::int64_t> GetLongValue(std::string path);
engine::Task<std::string> GetStringValue(std::string path);
engine::Task<std::string> GetStringValue(services::DatabaseRef DBRoot, std::string path);

/// The oldest app that may play, as "major.minor".
engine::Task<std::string> GetVersion();
/// The store page for "android" or "ios".
engine::Task<std::string> GetUpdateURL(std::string path);
/// Empty unless there is maintenance.
engine::Task<std::string> GetMaintainingState();
/// When it ends, in server seconds.
engine::Task<std::int64_t> GetMaintainingTime();
/// The account's entry on the block list, or 0.
engine::Task<int> CheckBlockUserData(std::string currentID);

/// The server's time in seconds since 1970; -1 when it gives none.
engine::Task<std::int64_t> GetTime();

/// Answers "success", or why the server refused.
engine::Task<std::string> ForceChangeUserEmail(std::string newEmail);

/// Takes the next player number; -1 when the server keeps no counter.
engine::Task<std::int64_t> GetAccountCount();
engine::Task<> SetPlayerID(std::int64_t id);
/// -1 when the record has none.
engine::Task<std::int64_t> GetPlayerID();

/// Writes what a new player starts with, and leaves the rest of the record alone.
engine::Task<> SetFreshSaveWithCurrentUID();
engine::Task<> RemoveCurrentUIDContent();

} // namespace DBModifier
