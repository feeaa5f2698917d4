/*
 * Starts the game, works its account panel through the scene's own nodes, and compares the cached
 * record, the stored sign-in and the service's data afterwards. `StartGame` has to run before the
 * panel helpers, because they look nodes up in the open scene, and it sets `m_guest`, the account
 * that the game began with. `LogIn` and `Register` fill and confirm the same form. A test then
 * waits with `Settles`, for the overlay, or for a fixed time where nothing marks the end.
 */
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/text.h"
#include "game/account/guest_settings.h"
#include "game/account/login_controller.h"
#include "game/account/stored_sign_in.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/ui/menu_manager.h"
#include "game/ui/settings/setting_view.h"
#include "services/preferences.h"
#include "tests/services_support/services_test.h"

namespace {

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::UI::GeneralLoadingScreen;
using services::Accounts;
using services::RequestKind;

/// The real game in town, with its account panel open.
class AccountPanel : public tests::ServicesTest {
protected:
    // Returns void because the ASSERT macros can only be used in such functions. The panel is
    // opened only after the loading overlay has gone down, and by then the game has signed in an
    // account, which `value()` relies on.
    void StartGame()
    {
        Scenes::Open("Main");
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->root->IsActive(); }, 10));
        RunSeconds(0.5F);
        m_guest = Accounts().CurrentUser().value();
        MenuManager::instance->SetSettingView(true);
        GetView<SettingView>()->EnableLoginPanel(true);
        RunFrames();
    }

    static Ref<LoginController> Panel() { return Scenes::Find<LoginController>(Search::All); }
    // `Search::All` is needed because tests also ask for nodes that are inactive, such as a
    // lowered "UIBlocker". The name has to exist in the scene, as the result is dereferenced
    // unchecked.
    static Node& Named(std::string_view name) { return *Scenes::FindNode(name, Search::All); }

    static void Fill(const std::string& email, const std::string& password)
    {
        Named("InputEmail").Get<TextInput>().SetText(email);
        Named("InputPass").Get<TextInput>().SetText(password);
    }

    static void LogIn(const std::string& email, const std::string& password)
    {
        // The click chooses the form's mode and has to come before the confirm, which handles
        // logging in and registering alike.
        Named("LogIn").Get<Button>().Click();
        Fill(email, password);
        Panel()->Button_OnConfirmed();
    }

    static void Register(const std::string& email, const std::string& password)
    {
        Named("Register").Get<Button>().Click();
        Fill(email, password);
        Panel()->Button_OnConfirmed();
    }

    /// Runs until the request that the panel made is over.
    static bool Settles()
    {
        // The wait below ends at once if the blocker is down, so these frames come first to let a
        // request raise it.
        RunFrames();
        return RunUntil([] { return !Named("UIBlocker").IsActive(); }, 10);
    }

    static std::string Hint() { return Named("ToastText").Get<Text>().PlainText(); }
    static bool IsOverlayUp() { return GeneralLoadingScreen::Instance->root->IsActive(); }

    /// Another player's account, with a record that has a name and gold but no hero levels.
    services::User OtherPlayer()
    {
        const services::User other = SignUp("other@example.org");
        SeedSaved("", Json::Parse(R"({"Name": "Bea", "Gold": 5})"));
        // Signed out last, so that `StartGame` begins with a guest and not with this player.
        Accounts().SignOut();
        return other;
    }

    services::User m_guest;
};

TEST_F(AccountPanel, ALogInLeavesNothingOfThePreviousAccountInTheCache)
{
    const services::User other = OtherPlayer();
    StartGame();
    // The other player's record has neither runes nor new-rune marks, so any found after the
    // log-in would be left over from the guest.
    Record().SetLocalRunes({std::make_shared<ProjectVQ::Data::RuneData>()});
    GameMananger::Instance().Player->NewRunes = {"a rune"};

    LogIn("other@example.org", kPassword);
    // The overlay is already down after `StartGame`, so waiting only for it to be down would
    // succeed before the log-in had begun. It has to be seen up first.
    ASSERT_TRUE(RunUntil([] { return IsOverlayUp(); }));
    ASSERT_TRUE(RunUntil([] { return !IsOverlayUp(); }));
    EXPECT_EQ(DBModifier::AccountUID(), other.id);
    EXPECT_EQ(Record().GetName(), "Bea");
    EXPECT_EQ(Record().Gold(), 5);
    EXPECT_EQ(Record().GetAllRuneCount(), 0);
    EXPECT_THAT(GameMananger::Instance().Player->NewRunes, testing::IsEmpty());
    // The record lacked a hero level, so it was made whole as a new one is.
    EXPECT_EQ(Saved("HeroLevelData/CurrentHeroID"), "1");
    // Completing the record adds what it lacks and keeps what it had.
    EXPECT_EQ(Saved("Gold"), 5);
    EXPECT_FALSE(Named("LoginPanel").IsActive());
}

TEST_F(AccountPanel, ABlockedAccountIsNotEntered)
{
    const services::User other = OtherPlayer();
    Services().Seed("GameData/BlockUser/" + other.id, DBModifier::kBlocked);
    StartGame();

    LogIn("other@example.org", kPassword);
    // The overlay is expected to stay up, so there is no end to wait for and a fixed time is run
    // instead.
    RunSeconds(2);
    EXPECT_EQ(Hint(), "This account has been blocked.");
    EXPECT_EQ(DBModifier::AccountUID(), m_guest.id);
    EXPECT_TRUE(IsOverlayUp());
    // Unlike after a successful log-in, the record has not been completed with hero levels: a
    // blocked account's data is left untouched.
    EXPECT_EQ(Services().Peek("Save/" + other.id), Json::Parse(R"({"Name": "Bea", "Gold": 5})"));
}

TEST_F(AccountPanel, AFailedDeletionChangesNothing)
{
    StartGame();
    // Counted after the start, which may create a guest itself. The same count at the end shows
    // that no new guest was made to replace the one that was kept.
    const int guests = CountRequests({.kind = RequestKind::CreateUser});
    // A witness: finding this key again afterwards shows that the failed deletion did not clear
    // the preferences.
    services::Preferences().SetInt("musicSetting", 0);
    Services().Requests().Fail({.kind = RequestKind::DeleteUser});

    Panel()->Button_DelAccount();
    RunSeconds(1);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_THAT(Hint(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Accounts().CurrentUser()->id, m_guest.id);
    EXPECT_EQ(DBModifier::AccountUID(), m_guest.id);
    EXPECT_EQ(StoredSignIn::Load().account, m_guest.email);
    EXPECT_TRUE(services::Preferences().Has("musicSetting"));
    EXPECT_EQ(CountRequests({.kind = RequestKind::CreateUser}), guests);
    EXPECT_TRUE(TookError("Deleting the user failed"));
}

TEST_F(AccountPanel, ARegistrationStoresEachStepOnceTheServiceHasTakenIt)
{
    StartGame();
    // Only the first password change fails, so the registration stops between its two steps, the
    // address and the password.
    Services().Requests().Fail({.kind = RequestKind::ChangePassword});
    Register("Hero@Example.org", "lantern-42");
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Hint(), "Could not sign in.");
    EXPECT_TRUE(Named("LoginForm").IsActive());
    // The address has changed, the password not yet: the stored sign-in still works.
    EXPECT_EQ(StoredSignIn::Load().account, "hero@example.org");
    EXPECT_EQ(StoredSignIn::Load().password, GuestSettings::Password());

    // Asking again for the address that is already this account's is answered as a success.
    Services().Requests().Fail({.kind = RequestKind::SignIn});
    // The fields still hold what `Register` filled in, so confirming again is enough. The password
    // is stored this time even though a sign-in request is set to fail.
    Panel()->Button_OnConfirmed();
    ASSERT_TRUE(Settles());
    EXPECT_EQ(StoredSignIn::Load().password, "lantern-42");
    EXPECT_FALSE(Logged("lantern-42"));
    EXPECT_EQ(Accounts().CurrentUser()->id, m_guest.id);

    Restart();
    // `StartGame` is not used for the second start, because it would overwrite `m_guest`, which
    // the last check compares with. The stored address and password alone have to lead back to the
    // same account.
    Scenes::Open("Main");
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->root->IsActive(); }, 10));
    EXPECT_EQ(Accounts().CurrentUser()->email, "hero@example.org");
    EXPECT_EQ(DBModifier::AccountUID(), m_guest.id);
}

TEST_F(AccountPanel, AnyLetterCaseOfSuccessCountsAndTheGuestDomainMarksAGuest)
{
    StartGame();
    Services().OverrideAnswer("ForceChangeUserEmail", "SUCCESS");
    // Guest addresses end in "@torvanel-guest.invalid". This one shares only the label before the
    // dot, and differs in letter case as well, which is stored in lower case.
    Register("Fan@Torvanel-Guest.org", "lantern-42");
    ASSERT_TRUE(Settles());
    EXPECT_EQ(StoredSignIn::Load().account, "fan@torvanel-guest.org");
    EXPECT_EQ(StoredSignIn::Load().password, "lantern-42");
    EXPECT_FALSE(Named("LoginForm").IsActive());
    // Its domain begins with the guests' first label, so it is offered what a guest is.
    EXPECT_TRUE(Named("Register").IsActive());
    EXPECT_FALSE(Named("Registered").IsActive());
}

TEST_F(AccountPanel, AChangeOfAddressThatFailsOnTheWayIsARefusal)
{
    StartGame();
    Services().Requests().Fail({.kind = RequestKind::Call, .path = "ForceChangeUserEmail"});
    Register("hero@example.org", "lantern-42");
    ASSERT_TRUE(Settles());
    EXPECT_EQ(StoredSignIn::Load().account, m_guest.email);
    EXPECT_EQ(Accounts().CurrentUser()->email, m_guest.email);
    // Reauthenticating would be a later step, so a count of 0 shows that the registration stopped
    // at the refused address.
    EXPECT_EQ(CountRequests({.kind = RequestKind::Reauthenticate}), 0);
}

TEST_F(AccountPanel, TheFormChecksItsFieldsBeforeAskingTheService)
{
    StartGame();
    // One case for each check: a blank counts as empty, "hero@example" has no dot in its domain,
    // and "12345" is one character short of the 6 needed.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {" ", "lantern-42", "Fill in both fields first."},
        {"hero@example", "lantern-42", "That is not a valid e-mail address."},
        {"hero@example.org", "12345", "A password needs at least 6 characters."},
    };
    const int before = CountRequests();
    for (const auto& [email, password, hint] : cases) {
        Register(email, password);
        RunFrames();
        EXPECT_EQ(Hint(), hint) << email << " " << password;
        EXPECT_FALSE(Named("UIBlocker").IsActive());
    }
    // Logging in with an empty password gives only the general hint, but it too has to be stopped
    // before a request is made, which the count below covers.
    LogIn("hero@example.org", "");
    RunFrames();
    EXPECT_EQ(Hint(), "Could not sign in.");
    EXPECT_EQ(CountRequests(), before);
}

TEST_F(AccountPanel, EveryLanguageHasTheTermsAndTellsTheTwoFormsApart)
{
    const char* const terms[] = {"LoginView_Title_Login",
                                 "LoginView_LoginToExistingAccount",
                                 "LoginView_Login",
                                 "LoginView_Title_Register",
                                 "LoginView_RegisterNewAccount",
                                 "LoginView_Register",
                                 "HintView_LoginFailAndRetry",
                                 "HintView_LoginFail",
                                 "HintView_BlockUser",
                                 "HintView_FieldEmpty",
                                 "HintView_EmailInvaild",
                                 "HintView_PasswordsDontMatch",
                                 "HintView_PasswordsTooShort"};
    for (const Locale::Language& language : Locale::Languages()) {
        // `Find` and `Translate` take no language, so the language has to be set before the terms
        // are looked up.
        ASSERT_TRUE(Locale::SetLanguage(language.code));
        for (const char* term : terms) {
            EXPECT_TRUE(Locale::Find(term)) << language.code << ": " << term;
        }
        // The form reads its mode back from the confirm button's label.
        EXPECT_NE(Locale::Translate("LoginView_Login"), Locale::Translate("LoginView_Register")) << language.code;
    }
}

} // namespace
