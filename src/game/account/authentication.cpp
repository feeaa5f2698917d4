/*
 * Signs players in and out, and creates and deletes their accounts. `Login` and `CreateAccount`
 * check the input first and report the first problem through the callback; only input that passes
 * goes on to the service. The coroutines catch a `ServiceError` themselves and turn it into a
 * callback or a return value.
 */
#include "game/account/authentication.h"

#include "engine/base/log.h"
#include "engine/base/pattern.h"
#include "engine/base/text.h"
#include "game/account/cloud_account_creator.h"
#include "game/account/stored_sign_in.h"
#include "game/core/framework/game_start_test.h"
#include "game/core/tools/utility.h"
#include "services/accounts.h"

using namespace engine;
using services::Accounts;
using services::ServiceError;

namespace DBUserMgr::Authentication {
namespace {

bool IsTooShort(std::string_view password)
{
    constexpr int kShortestPassword = 6;
    // Counts decoded characters rather than bytes: three accented letters may take six bytes in
    // UTF-8 but are still too short.
    return Count(DecodeUtf8(password)) < kShortestPassword;
}

/// Null when there is nothing wrong.
const char* LoginProblem(std::string_view account, std::string_view password)
{
    // The order decides which message is shown. An empty password is also too short, so it has to
    // be tested for first to get its own message.
    if (account.empty()) {
        return "Account cannot be empty.";
    }
    if (password.empty()) {
        return "Password cannot be empty.";
    }
    if (IsTooShort(password)) {
        return "Password too short.";
    }
    if (!Utility::MailAddressValidation(account) || !Utility::ValidateDatabasePathWord(account)) {
        return "Email incorrect format";
    }
    return nullptr;
}

// Answers with `HintView_` names where `LoginProblem` answers with sentences, so the two kinds of
// message cannot be displayed the same way.
const char* CreationProblem(std::string_view email, std::string_view password, std::string_view confirmation)
{
    if (!Utility::MailAddressValidation(email)) {
        return "HintView_EmailInvaild";
    }
    if (password != confirmation) {
        return "HintView_PasswordsDontMatch";
    }
    return IsTooShort(password) ? "HintView_PasswordsTooShort" : nullptr;
}

} // namespace

void Login(const std::string& Acc, const std::string& PW, Callback OnFinishLoginRequest)
{
    if (const char* problem = LoginProblem(Acc, PW)) {
        // Runs before `Login` returns, so the caller must be ready for the answer by then.
        OnFinishLoginRequest(false, problem);
        return;
    }
    SignInWithEmailAndPassword(Acc, PW, std::move(OnFinishLoginRequest));
}

// The strings are taken by value because the coroutine still reads them after it resumes, when the
// caller's own may be gone.
Task<> SignInWithEmailAndPassword(std::string email, std::string password, Callback OnFinishLoginRequest)
{
    try {
        co_await Accounts().SignIn(email, password);
    } catch (const ServiceError& error) {
        Log::Warning("got error: {}", error.what());
        OnFinishLoginRequest(false, "Wrong Password");
        co_return;
    }
    Accounts().RefreshUser();
    StoredSignIn{email, password}.Save();
    OnFinishLoginRequest(true, "");
}

void CreateAccount(const std::string& email, const std::string& pw, const std::string& pw2Confirm,
                   Callback OnFinishCreateAccount)
{
    Pellorin::GameCore::GameStartTest::Trace("CreateAccount");
    if (const char* problem = CreationProblem(email, pw, pw2Confirm)) {
        OnFinishCreateAccount(false, problem);
        return;
    }
    std::make_shared<CloudAccountCreator>(ToLower(email), pw)->DoCreateAccount(std::move(OnFinishCreateAccount));
}

void Logout()
{
    Accounts().SignOut();
    // Saves a default `StoredSignIn`, the counterpart of the filled one that is saved after
    // signing in.
    StoredSignIn().Save();
}

// The result is the reverse of a success flag: no value means the user was deleted, and a string
// holds the error. A cancelled deletion also returns its error and differs only in the log.
Task<std::optional<std::string>> DeleteAccount()
{
    try {
        co_await Accounts().DeleteUser();
    } catch (const ServiceError& error) {
        Log::Error("Deleting the user {}: {}", error.IsCancelled() ? "was cancelled" : "failed", error.what());
        co_return error.what();
    }
    Log::Info("User deleted successfully.");
    co_return std::nullopt;
}

} // namespace DBUserMgr::Authentication
