#pragma once

#include "engine/async/task.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct UserProfile {
    std::string UserId;
    std::string Nickname;
    std::string UserEmailAddress;
    std::int64_t AccountCreationTime = 0;
};

/// Checks what the player entered and talks to the account service. Wrong input is answered inside the call.
namespace DBUserMgr::Authentication {

/// The message is empty on success, and otherwise a term or a text to show.
using Callback = std::function<void(bool result, const std::string& msg)>;

void Login(const std::string& Acc, const std::string& PW, Callback OnFinishLoginRequest);
/// A success becomes the stored sign-in.
engine::Task<> SignInWithEmailAndPassword(std::string email, std::string password, Callback OnFinishLoginRequest);

void CreateAccount(const std::string& email, const std::string& pw, const std::string& pw2Confirm,
                   Callback OnFinishCreateAccount);

/// Also forgets the stored sign-in.
void Logout();

/// Never fails: it answers why the account is still there, or nothing once it is gone.
engine::Task<std::optional<std::string>> DeleteAccount();

} // namespace DBUserMgr::Authentication
