/*
 * Runs the account panel: it shows the buttons that fit the signed-in user, fills one shared form
 * for login and registration, and carries the choice through to the account service. A login
 * replaces the record in memory with that of the other account, while a registration changes the
 * guest account's address first and its password second. Logout and deletion drop the account and
 * have GameMananger make a new guest. Login and registration go on as coroutines behind a raised
 * blocker, which has to be lowered wherever the panel is handed back to the player.
 */
#include "game/account/login_controller.h"

#include "engine/base/log.h"
#include "engine/base/pattern.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/text.h"
#include "game/account/authentication.h"
#include "game/account/guest_settings.h"
#include "game/account/record_loading.h"
#include "game/account/stored_sign_in.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/startup/game_starter.h"
#include "game/core/tools/utility.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "services/accounts.h"
#include "services/preferences.h"

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::GameStarter;
using ProjectVQ::UI::GeneralLoadingScreen;

ENGINE_REGISTER(LoginController);

namespace {

constexpr int kShortestPassword = 6;

bool IsGuestAddress(std::string_view address)
{
    return Contains(address, GuestSettings::DomainFragment());
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

void Hint(std::string_view term)
{
    HintView::instance->PlayHint(term);
}

/// What the server answered, or nothing when the call itself went wrong, which counts as a refusal.
Task<std::optional<std::string>> ChangeAddress(std::string newEmail)
{
    try {
        co_return co_await DBModifier::ForceChangeUserEmail(newEmail);
    } catch (const std::exception& error) {
        Log::Warning("Changing the address failed: {}", error.what());
        co_return std::nullopt;
    }
}

/// Whether the service did it; a failure is logged.
Task<bool> Succeeds(Task<> request)
{
    try {
        co_await request;
    } catch (const services::ServiceError& error) {
        Log::Warning("{}", error.what());
        co_return false;
    }
    co_return true;
}

} // namespace

void LoginController::Describe(Type<LoginController>& type)
{
    type.Field("ButtLogin", &LoginController::ButtLogin);
    type.Field("ButtRegister", &LoginController::ButtRegister);
    type.Field("ButtLogOut", &LoginController::ButtLogOut);
    type.Field("ButtDelAccount", &LoginController::ButtDelAccount);
    type.Field("ButtDelAccountRoot", &LoginController::ButtDelAccountRoot);
    type.Field("EmailTxt", &LoginController::EmailTxt);
    type.Field("loginViewRoot", &LoginController::loginViewRoot);
    type.Field("LoginTitle", &LoginController::LoginTitle);
    type.Field("LoginDesc", &LoginController::LoginDesc);
    type.Field("InputEmail", &LoginController::InputEmail);
    type.Field("InputPass", &LoginController::InputPass);
    type.Field("ConfirmLogin", &LoginController::ConfirmLogin);
    type.Field("UIBlocker", &LoginController::UIBlocker);
}

void LoginController::OnStart()
{
    CheckLoginStatus();
    ButtLogin->OnClick.Add(*this, &LoginController::Button_StartLogin);
    ButtRegister->OnClick.Add(*this, &LoginController::Button_StartRegister);
    ButtLogOut->OnClick.Add(*this, &LoginController::Button_Logout);
    ConfirmLogin->OnClick.Add(*this, &LoginController::Button_OnConfirmed);
    ButtDelAccount->OnClick.Add(*this, &LoginController::Button_DelAccount);
}

void LoginController::OnDisable()
{
    loginViewRoot->SetActive(false);
}

void LoginController::CheckLoginStatus()
{
    const std::optional<services::User> user = services::Accounts().CurrentUser();
    // Nobody signed in counts like a guest: both are offered login and registration, not logout or
    // deletion.
    const bool registered = user && !IsGuestAddress(user->email);
    if (registered) {
        EmailTxt->SetText(user->email);
    }
    ButtLogin->GetNode().SetActive(!registered);
    ButtRegister->GetNode().SetActive(!registered);
    ButtLogOut->GetNode().SetActive(registered);
    ButtDelAccount->GetNode().SetActive(registered);
    ButtDelAccountRoot->SetActive(registered);
}

void LoginController::Button_StartLogin()
{
    PrepareForm("LoginView_Title_Login", "LoginView_LoginToExistingAccount", "LoginView_Login");
}

void LoginController::Button_StartRegister()
{
    PrepareForm("LoginView_Title_Register", "LoginView_RegisterNewAccount", "LoginView_Register");
}

void LoginController::PrepareForm(std::string_view title, std::string_view description, std::string_view confirm)
{
    LoginTitle->SetText(Locale::Translate(title));
    LoginDesc->SetText(Locale::Translate(description));
    ConfirmLabel()->SetText(Locale::Translate(confirm));
    // Both forms share these controls, so the fields are emptied to keep what was typed in one out
    // of the other.
    InputEmail->SetText("");
    InputPass->SetText("");
}

Ref<Text> LoginController::ConfirmLabel() const
{
    return ConfirmLogin->GetNode().FindInChildren<Text>(Search::All);
}

void LoginController::Button_OnConfirmed()
{
    // No flag records which form is open; the label does. The two confirm terms must therefore
    // differ in every language, or a login would run as a registration.
    if (ConfirmLabel()->GetText() == Locale::Translate("LoginView_Register")) {
        Button_ConfirmRegister();
    } else {
        Button_ConfirmLogin();
    }
}

void LoginController::Button_ConfirmLogin()
{
    SetBusy(true);
    // OnLogin takes its message by value because, as a coroutine, it can outlive the string that
    // this callback is lent.
    DBUserMgr::Authentication::Login(InputEmail->GetText(), InputPass->GetText(),
                                     [this](bool success, const std::string& message) { OnLogin(success, message); });
}

void LoginController::Button_ConfirmRegister()
{
    // Checked before the blocker goes up, so this return has nothing to lower.
    if (IsBlank(InputEmail->GetText()) || IsBlank(InputPass->GetText())) {
        Hint("HintView_FieldEmpty");
        return;
    }
    SetBusy(true);
    ForceUpdateGuest(InputEmail->GetText(), InputPass->GetText());
}

Task<> LoginController::OnLogin(bool success, std::string message)
{
    if (!success) {
        Hint("HintView_LoginFail");
        SetBusy(false);
        co_return;
    }
    Log::Info("got user {} with msg: {}", StoredSignIn::Load().account, message);
    GeneralLoadingScreen::Instance->Show("Start login...");
    CheckLoginStatus();

    const std::string uid = services::Accounts().CurrentUser().value().id;
    const int blocked = co_await DBModifier::CheckBlockUserData(uid);
    if (blocked == DBModifier::kBlocked) {
        Hint("HintView_BlockUser");
        Log::Warning("HintView_BlockUser");
        co_return;
    }
    // Nothing of the account that was in use may stay in the cache, or it would be saved into the other record.
    GameMananger& game = GameMananger::Instance();
    game.Player->Clear();
    game.Player->DB->SetBlockUser(blocked);
    // Held by a pointer of its own, so the record outlives the waits below even if Player is
    // replaced meanwhile.
    const std::shared_ptr<ProjectVQ::Data::DBData> record = game.Player->DB;
    // OpenSignedInRecord has already shown the notice when it answers false; going on would start
    // the game on a record that was not read.
    if (!co_await ProjectVQ::OpenSignedInRecord(uid, record)) {
        co_return;
    }

    // Read from the record just loaded, so it has to come after OpenSignedInRecord: 1 ends the
    // tutorials, any other value shows the drag tutorial.
    if (record->Tutorial() == 1) {
        TutorialManager::instance->ForceEndAllTutorial();
    } else {
        TutorialManager::instance->ShowDragToMoveTutorial();
    }
    DungeonManager::instance->Initial();
    GameStarter::ReloadAllWithCurrentAccount();
    SetBusy(false);
    loginViewRoot->SetActive(false);
    ClosePanel();
}

Task<> LoginController::ForceUpdateGuest(std::string newEmail, std::string newPass)
{
    if (newEmail.empty() || !Utility::MailAddressValidation(newEmail)) {
        Hint("HintView_EmailInvaild");
        SetBusy(false);
        co_return;
    }
    // Counts characters, not bytes: six Cyrillic letters take twelve bytes in UTF-8 and just pass,
    // while three of them, six bytes, do not.
    if (Count(DecodeUtf8(newPass)) < kShortestPassword) {
        Hint("HintView_PasswordsTooShort");
        SetBusy(false);
        co_return;
    }

    // One lower-case form is used for the server, the stored sign-in and the reauthentication, so
    // the three cannot differ in case.
    const std::string address = ToLower(newEmail);
    const std::optional<std::string> answer = co_await ChangeAddress(address);
    Log::Info("do ForceUpdateGuest done with result:{}", answer.value_or(""));
    // Compared without regard to case, so "Success" passes; a missing answer or any other text
    // ends here with the stored sign-in untouched.
    if (!answer || ToLower(*answer) != "success") {
        SetBusy(false);
        co_return;
    }
    // The address has changed on the server but the password has not, so the new address is stored
    // with the password already there. Saved before the next steps, which can fail and would
    // otherwise leave an address that no longer signs in.
    StoredSignIn{address, StoredSignIn::Load().password}.Save();

    if (!services::Accounts().CurrentUser()) {
        Log::Warning("ForceUpdateGuest failed because auth user was null??");
        SetBusy(false);
        co_return;
    }
    // The account still has the guest password at this point; the player's own is set in
    // UpdateUserAuthPass.
    if (!co_await Succeeds(services::Accounts().Reauthenticate(address, GuestSettings::Password()))) {
        Log::Error("Old nonexistent password wrong?");
        CheckLoginStatus();
        Hint("HintView_LoginFail");
        SetBusy(false);
        co_return;
    }
    co_await UpdateUserAuthPass(newPass);
}

Task<> LoginController::UpdateUserAuthPass(std::string newPass)
{
    const std::optional<services::User> user = services::Accounts().CurrentUser();
    if (!user) {
        SetBusy(false);
        co_return;
    }
    if (!co_await Succeeds(services::Accounts().ChangePassword(newPass))) {
        Log::Warning("couldn't update pass");
        CheckLoginStatus();
        Hint("HintView_LoginFail");
        SetBusy(false);
        co_return;
    }
    // At once: should the sign-in below fail, the next start must not try the old password.
    StoredSignIn{user->email, newPass}.Save();
    // Signs in again with the new password. Unlike OnLogin, the callback loads no record: the
    // account is the same and its progress is already in memory.
    DBUserMgr::Authentication::Login(user->email, newPass, [this](bool success, const std::string& message) {
        Log::Info("success updated password!{}, {}", success ? "True" : "False", message);
        CheckLoginStatus();
        SetBusy(false);
        loginViewRoot->SetActive(false);
    });
}

void LoginController::Button_Logout()
{
    // Comes first because InitializePlayer signs in with whatever is stored: with the old sign-in
    // still there, StartAsNewGuest would return to this account instead of making a guest.
    DBUserMgr::Authentication::Logout();
    DBModifier::ResetAccountUID();
    CheckLoginStatus();
    Log::Info("Button_LogoutButton_Logout");
    GeneralLoadingScreen::Instance->Show("Start Logout...");
    ClosePanel();
    StartAsNewGuest();
}

Task<> LoginController::StartDeleteAccount()
{
    GeneralLoadingScreen::Instance->Show("Start Logout...");
    // Nothing local is reset here until the account is gone, so a failure just hides the loading
    // screen and leaves the panel open with the reason shown.
    if (const std::optional<std::string> failure = co_await DBUserMgr::Authentication::DeleteAccount()) {
        GeneralLoadingScreen::Instance->Hide();
        Hint(*failure);
        co_return;
    }
    DBModifier::ResetAccountUID();
    CheckLoginStatus();
    ClosePanel();
    StartAsNewGuest();
}

void LoginController::StartAsNewGuest()
{
    services::Preferences().DeleteAll();
    // The reload does not happen yet: GameMananger keeps the function and runs it once the guest
    // has a save and a name. The call is ignored while an earlier set-up is still running.
    GameMananger::Instance().InitializePlayer(&GameStarter::ReloadAllWithCurrentAccount);
}

void LoginController::ClosePanel()
{
    GetNode().SetActive(false);
    MenuManager::instance->EnableLoginPanel(false);
    MenuManager::instance->SetSettingView(false);
}

void LoginController::SetBusy(bool busy)
{
    UIBlocker->SetActive(busy);
}
