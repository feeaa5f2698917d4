/*
 * Checks signing up, signing in and changing an account against the local services, with two
 * accounts made before each test. Calls return tasks: Await gives the result and ErrorOf the error
 * code, so a test can also look at the current user while a request is still under way. Most tests
 * end by asking who is signed in, or who can still sign in.
 */
#include "services/functions.h"
#include "tests/services_support/services_test.h"

namespace services {
namespace {

using engine::Json;

class AccountsTest : public tests::ServicesTest {
protected:
    static engine::Task<Json> ChangeEmail(const std::string& uid, const std::string& email)
    {
        return Functions().Call("ForceChangeUserEmail", Json::Object{{"playerUid", uid}, {"playerNewEmail", email}});
    }

    // The order matters: the later sign-up leaves m_user signed in, and the tests count on that.
    const User m_other = SignUp("other@example.org");
    const User m_user = SignUp("Жора@Example.org");
};

TEST_F(AccountsTest, AnotherInstallSignsInWhateverTheLetterCase)
{
    RestartAs("second");
    EXPECT_FALSE(Accounts().CurrentUser());
    const engine::Task<User> request = Accounts().SignIn("жОРА@example.ORG", kPassword);
    std::optional<User> seenByContinuation;
    // The continuation must already find the new user in place, while straight after the call,
    // before the request is done, there is still none.
    request.WhenDone([&] { seenByContinuation = Accounts().CurrentUser(); });
    EXPECT_FALSE(Accounts().CurrentUser());
    EXPECT_EQ(Await(request).id, m_user.id);
    EXPECT_EQ(seenByContinuation.value().email, "жора@example.org");
}

TEST_F(AccountsTest, RefusalsKeepThePreviousUser)
{
    EXPECT_EQ(ErrorOf(Accounts().CreateUser("OTHER@example.org", kPassword)), ErrorCode::AlreadyExists);
    // Five letters that take ten bytes in UTF-8, which a minimum length counted in bytes could let
    // through.
    EXPECT_EQ(ErrorOf(Accounts().CreateUser("new@example.org", "ééééé")), ErrorCode::InvalidArgument);
    for (const char* email : {"", "a@b", "a b@c.d", "a@b.c\n", "\xff@b.c"}) {
        EXPECT_EQ(ErrorOf(Accounts().CreateUser(email, kPassword)), ErrorCode::InvalidArgument) << email;
    }
    EXPECT_EQ(ErrorOf(Accounts().SignIn(m_other.email, "not this one")), ErrorCode::Unauthenticated);
    EXPECT_EQ(ErrorOf(Accounts().SignIn("' OR 1=1 --", kPassword)), ErrorCode::Unauthenticated);
    // The address and password are right but belong to the other account. Reauthenticating
    // confirms the present user and must not switch to another.
    EXPECT_EQ(ErrorOf(Accounts().Reauthenticate(m_other.email, kPassword)), ErrorCode::Unauthenticated);
    EXPECT_EQ(ErrorOf(Accounts().ChangePassword("short")), ErrorCode::InvalidArgument);
    EXPECT_EQ(Accounts().CurrentUser()->id, m_user.id);
}

TEST_F(AccountsTest, AnAccountKeepsItsIdThroughANewAddressAndPassword)
{
    EXPECT_EQ(Await(ChangeEmail(m_user.id, "new@example.org")), "success");
    // Repeated on purpose: the address is now taken, but by this very account, so it is no
    // conflict.
    EXPECT_EQ(Await(ChangeEmail(m_user.id, "new@example.org")), "success");
    // The signed-in user still carries the old address. It changes only once the account is
    // authenticated again.
    EXPECT_EQ(Accounts().CurrentUser()->email, m_user.email);
    Await(Accounts().Reauthenticate("new@example.org", kPassword));
    EXPECT_EQ(Accounts().CurrentUser()->email, "new@example.org");
    Await(Accounts().ChangePassword("battery staple"));

    EXPECT_EQ(ErrorOf(Accounts().SignIn("new@example.org", kPassword)), ErrorCode::Unauthenticated);
    EXPECT_EQ(Await(Accounts().SignIn("new@example.org", "battery staple")).id, m_user.id);
}

TEST_F(AccountsTest, OnlyOnesOwnAddressChangesAndOnlyToAFreeOne)
{
    EXPECT_THROW(Await(ChangeEmail(m_other.id, "new@example.org")), FunctionError);
    EXPECT_THROW(Await(ChangeEmail(m_user.id, m_other.email)), FunctionError);
    EXPECT_THROW(Await(ChangeEmail(m_user.id, "nonsense")), FunctionError);
    Accounts().SignOut();
    EXPECT_THROW(Await(ChangeEmail(m_user.id, "new@example.org")), FunctionError);
    // Both accounts still sign in with their first addresses, which shows that none of the refused
    // changes took effect.
    EXPECT_EQ(Await(Accounts().SignIn(m_other.email, kPassword)).id, m_other.id);
    EXPECT_EQ(Await(Accounts().SignIn(m_user.email, kPassword)).id, m_user.id);
}

TEST_F(AccountsTest, DeletionSignsOutAndLeavesTheRecord)
{
    SeedSaved("Gold", 5);
    Await(Accounts().DeleteUser());
    EXPECT_FALSE(Accounts().CurrentUser());
    // Services().Peek still finds the saved value although nobody is signed in any more.
    EXPECT_EQ(Services().Peek("Save/" + m_user.id + "/Gold"), 5);
    EXPECT_EQ(ErrorOf(Accounts().DeleteUser()), ErrorCode::Unauthenticated);
    EXPECT_EQ(ErrorOf(Accounts().SignIn(m_user.email, kPassword)), ErrorCode::Unauthenticated);
}

TEST_F(AccountsTest, ARefreshUnderWayDoesNotUndoASignOut)
{
    // The refresh starts while the user is signed in and is awaited after the sign-out, so its
    // answer comes late and must not bring the user back.
    const engine::Task<> refresh = Accounts().RefreshUser();
    Accounts().SignOut();
    Await(refresh);
    EXPECT_FALSE(Accounts().CurrentUser());
}

} // namespace
} // namespace services
