/*
 * Registers an account with the service and reports the outcome through one callback.
 * DoCreateAccount picks the address and starts CreateUserTask, which waits for the answer and
 * passes it to OnCreated or OnRefused. A refused guest goes from OnRefused back into
 * DoCreateAccount with a new address, so the callback, the guest flag and the retry count live in
 * the object between rounds. The caller hears nothing of the rounds in between.
 */
#include "game/account/cloud_account_creator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/account/guest_settings.h"
#include "game/account/stored_sign_in.h"

using namespace engine;

namespace {

// Counted on top of the first attempt, so a guest can be refused eleven times before the caller is
// told.
constexpr int kMostRetries = 10;
constexpr int kFirstRandomLength = 5;

template <class List>
auto AnyOf(const List& list)
{
    return At(list, Random().Int(0, Count(list)));
}

std::string RandomFileName()
{
    constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz012345";
    std::string name = "????????.???";
    for (char& character : name) {
        if (character == '?') {
            character = AnyOf(kCharacters);
        }
    }
    return name;
}

/// Each retry is one character longer, and so less likely to be taken.
std::string RandomGuestAddress(int retries)
{
    // On the first attempt "Pix" gives "pix" and five random characters before the "@".
    const std::string word = AnyOf(CloudAccountCreator::CreateRandomSuff());
    return ToLowerAscii(word) + RandomFileName().substr(0, kFirstRandomLength + retries) + "@" +
           GuestSettings::MailDomain();
}

} // namespace

std::vector<std::string> CloudAccountCreator::CreateRandomSuff()
{
    return {"Pix", "Art", "Fun", "Hey", "Dot", "Hic", "New", "Toe", "Moe", "Reg", "Egg", "Pet",
            "Owl", "Dog", "Cat", "Ham", "Fox", "Bee", "Ant", "Fly", "Koi", "Roe", "Rat", "Bat",
            "Doe", "Kit", "Pup", "Elk", "Jay", "Cub", "Pug", "Yak", "Eel", "Key", "Pea", "Bab",
            "Bzz", "Grr", "Mew", "Arf", "Yap", "Coo", "Ram", "Hat", "Bow", "Sci", "Psy"};
}

void CloudAccountCreator::DoCreateAccount(DBUserMgr::Authentication::Callback onFinish)
{
    onFinishCreateAccount = std::move(onFinish);
    // Has to stick: on a retry the address is a made-up one and no longer equals the marker.
    isGuest = isGuest || email == GuestSettings::MarkerAddress();
    if (isGuest) {
        email = RandomGuestAddress(randomAttempts);
    }
    CreateUserTask(services::Accounts().CreateUser(email, pw));
}

Task<> CloudAccountCreator::CreateUserTask(Task<services::User> task)
{
    services::User user;
    try {
        user = co_await task;
    } catch (const services::ServiceError& error) {
        OnRefused(error);
        co_return;
    }
    // Outside the try, so that a ServiceError thrown by the caller's callback is not taken for a
    // refusal.
    OnCreated(user);
}

void CloudAccountCreator::OnCreated(const services::User& user)
{
    if (isGuest) {
        // Not sooner: an address that was refused may be another guest's.
        StoredSignIn{email, pw}.Save();
    }
    // Guests share their password, so a guest's address is a secret.
    Log::Info("created an account {}, userid {}", isGuest ? "(guest)" : email, user.id);
    randomAttempts = 0;
    onFinishCreateAccount(true, "");
}

void CloudAccountCreator::OnRefused(const services::ServiceError& error)
{
    // A service error other than a cancellation leads to a new address, whatever its cause.
    if (isGuest && !error.IsCancelled() && randomAttempts < kMostRetries) {
        ++randomAttempts;
        DoCreateAccount(onFinishCreateAccount);
        return;
    }
    Log::Warning("got error: {}", error.what());
    onFinishCreateAccount(false, error.what());
}
