/*
 * Loads and saves the player's name and avatar, and passes each change on to the leaderboard,
 * which has its own copy. The record and the leaderboard are updated one after the other, so a
 * failure between the two steps leaves them different.
 */
#include "game/cloudsave/branches/profile_modifiers.h"

#include "game/cloudsave/record_access.h"
#include "game/cloudsave/seasons/leader_board_modifier.h"

using namespace engine;

namespace DBModifier::NameModifier {

Task<std::string> Load()
{
    return GetStringValue(RecordPath("Name"));
}

Task<> Set(std::string newName)
{
    co_await Write(RecordPath("Name"), newName);
    co_await LeaderBoardModifier::ChangeLeaderboardName(newName);
}

} // namespace DBModifier::NameModifier

namespace DBModifier::AccountInfoModifier {
namespace {

constexpr const char* kAvatarPath = "pub/Av";
constexpr int kAvatarWithoutAccount = 1;

} // namespace

Task<int> Get(Callback /*OnSaved*/)
{
    if (IsBlank(AccountUID())) {
        co_return kAvatarWithoutAccount;
    }
    co_return (co_await ReadBranch(RecordPath(kAvatarPath))).As<int>();
}

Task<> Set(std::string key, int info, Callback /*OnSaved*/)
{
    // Checked before any path is built, since `ChildPath` below would otherwise start from a blank
    // id.
    if (IsBlank(AccountUID())) {
        co_return;
    }
    const bool isAvatar = key == "Av";
    const std::string path = isAvatar ? RecordPath(kAvatarPath) : ChildPath(AccountUID(), key);
    if (isAvatar) {
        // The leaderboard goes first here, so if it throws, the record keeps the old avatar. A new
        // name is saved in the opposite order.
        co_await LeaderBoardModifier::ChangeLeaderboardAvatar(info);
    }
    co_await Write(path, info);
}

} // namespace DBModifier::AccountInfoModifier
