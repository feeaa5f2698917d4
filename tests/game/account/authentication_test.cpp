/*
 * Drives sign-in, registration, guest creation and deletion against the test service, and checks
 * the message given, the requests made and what `StoredSignIn` keeps. `Note` makes the callback
 * that fills `answer`, and `Answer` runs the game until it is filled. A test reads `answer`
 * directly where the reply has to come inside the call itself.
 */
#include "engine/base/pattern.h"
#include "game/account/authentication.h"
#include "game/account/guest_settings.h"
#include "game/account/stored_sign_in.h"
#include "tests/services_support/services_test.h"

namespace {

using namespace engine;
using namespace DBUserMgr::Authentication;
using services::RequestKind;

class Authentication : public tests::ServicesTest {
protected:
    /// Sets `answer` to "ok" or the message.
    Callback Note()
    {
        // Cleared for each call, so that `Answer` cannot return the reply to an earlier one.
        answer.reset();
        return [this](bool result, const std::string& msg) { answer = result ? "ok" : msg; };
    }

    std::string Answer()
    {
        EXPECT_TRUE(RunUntil([this] { return answer.has_value(); }));
        return answer.value_or("");
    }

    std::string CreateGuest()
    {
        CreateAccount(GuestSettings::MarkerAddress(), GuestSettings::Password(), GuestSettings::Password(), Note());
        return Answer();
    }

    std::optional<std::string> answer;
};

TEST_F(Authentication, WrongInputIsAnsweredWithoutAskingTheService)
{
    using Case = std::array<const char*, 3>;
    // The order of the checks shows here: "a@b" is malformed, yet the short password is what is
    // reported. "çãoéí" is 5 characters but 9 bytes in UTF-8, so the length has to be counted in
    // characters.
    for (const auto& [address, password, expected] :
         {Case{"", "", "Account cannot be empty."}, Case{"a@b.org", "", "Password cannot be empty."},
          Case{"a@b", "çãoéí", "Password too short."}, Case{"a@b", "123456", "Email incorrect format"}}) {
        Login(address, password, Note());
        EXPECT_EQ(answer, expected);
    }
    // Registration checks the address first, then the match, then the length: "12345" and "other"
    // are both too short, but the mismatch is what is told.
    for (const auto& [address, again, expected] :
         {Case{"a@b", "other", "HintView_EmailInvaild"}, Case{"a@b.org", "other", "HintView_PasswordsDontMatch"},
          Case{"a@b.org", "12345", "HintView_PasswordsTooShort"}}) {
        CreateAccount(address, "12345", again, Note());
        EXPECT_EQ(answer, expected);
    }
    EXPECT_EQ(CountRequests(), 0);
}

TEST_F(Authentication, OnlyASignInThatSucceedsIsStoredAndLogoutForgetsIt)
{
    SignUp("hero@example.org");
    Login("hero@example.org", "not the password", Note());
    EXPECT_EQ(Answer(), "Wrong Password");
    EXPECT_FALSE(StoredSignIn::Load().Exists());

    Login("hero@example.org", kPassword, Note());
    EXPECT_EQ(Answer(), "ok");
    EXPECT_EQ(StoredSignIn::Load().password, kPassword);
    EXPECT_FALSE(Logged(kPassword));

    Logout();
    EXPECT_FALSE(StoredSignIn::Load().Exists());
    EXPECT_FALSE(services::Accounts().CurrentUser());
}

TEST_F(Authentication, ARefusedGuestTriesALongerAddressWhichIsNeverLogged)
{
    // Two refusals make the third address the one that is taken, and it has to be the one both
    // stored and signed in.
    Services().Requests().Fail({.kind = RequestKind::CreateUser, .count = 2});
    ASSERT_EQ(CreateGuest(), "ok");

    const std::string address = StoredSignIn::Load().account;
    EXPECT_TRUE(Pattern(R"([a-z]{3}[a-z0-5]{7}@torvanel-guest\.invalid)").MatchesWhole(address)) << address;
    EXPECT_EQ(services::Accounts().CurrentUser()->email, address);
    EXPECT_FALSE(Logged(address));
}

TEST_F(Authentication, AGuestThatCannotBeCreatedLeavesNothingStored)
{
    Services().Requests().Cancel({});
    EXPECT_NE(CreateGuest(), "ok");
    EXPECT_EQ(CountRequests(), 1);

    // The cancelled request above ended its attempt at once. Failing ones are tried again, up to
    // 11 requests for one guest.
    Services().Requests().Fail({.count = services::RequestFilter::kAll});
    EXPECT_NE(CreateGuest(), "ok");
    EXPECT_EQ(CountRequests(), 1 + 11);
    EXPECT_FALSE(StoredSignIn::Load().Exists());
}

TEST_F(Authentication, DeletionAnswersWhyItFailed)
{
    // The awaited result holds the failure, here because nobody is signed in. It is empty on
    // success, hence the opposite expectation below.
    EXPECT_TRUE(Await(DeleteAccount()));
    EXPECT_TRUE(TookError("Deleting the user failed"));

    SignUp();
    EXPECT_FALSE(Await(DeleteAccount()));
    EXPECT_FALSE(services::Accounts().CurrentUser());
}

} // namespace
