#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine

/// The account panel of the settings view. A guest may log in to another account, or register this one under an
/// e-mail address, which keeps its progress; a registered player may log out or delete the account. Each way but the
/// registration ends with the game set up anew for whoever is signed in then.
class LoginController : public engine::Component {
public:
    static void Describe(engine::Type<LoginController>& type);

    /// Offers what fits the signed-in account.
    void CheckLoginStatus();

    // The form's buttons show it; these fill it.
    void Button_StartLogin();
    void Button_StartRegister();

    void Button_OnConfirmed();
    void Button_ConfirmLogin();
    void Button_ConfirmRegister();
    void Button_Logout();
    void Button_DelAccount() { StartDeleteAccount(); }

private:
    void OnStart() override;
    void OnDisable() override;

    void PrepareForm(std::string_view title, std::string_view description, std::string_view confirm);
    engine::Ref<engine::Text> ConfirmLabel() const;
    /// Leaves the settings for the set-up that follows a change of account.
    void ClosePanel();

    engine::Task<> OnLogin(bool success, std::string message);
    /// Gives the guest account the address and a password of the player's own, keeping its id and record.
    engine::Task<> ForceUpdateGuest(std::string newEmail, std::string newPass);
    engine::Task<> UpdateUserAuthPass(std::string newPass);
    engine::Task<> StartDeleteAccount();
    /// Makes and sets up a new guest, once the account in use is gone from this install.
    void StartAsNewGuest();
    void SetBusy(bool busy);

    engine::Ref<engine::Button> ButtLogin;
    engine::Ref<engine::Button> ButtRegister;
    engine::Ref<engine::Button> ButtLogOut;
    engine::Ref<engine::Button> ButtDelAccount;
    engine::Ref<engine::Node> ButtDelAccountRoot;
    engine::Ref<engine::Text> EmailTxt;

    engine::Ref<engine::Node> loginViewRoot;
    engine::Ref<engine::Text> LoginTitle;
    engine::Ref<engine::Text> LoginDesc;
    engine::Ref<engine::TextInput> InputEmail;
    engine::Ref<engine::TextInput> InputPass;
    engine::Ref<engine::Button> ConfirmLogin; ///< Its label tells which form is open.

    engine::Ref<engine::Node> UIBlocker; ///< Up while a request runs.
};
