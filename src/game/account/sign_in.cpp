// How `GameMananger` signs the player in.

#include "game/account/authentication.h"
#include "game/account/guest_settings.h"
#include "game/account/record_loading.h"
#include "game/account/stored_sign_in.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/framework.h"
#include "game/core/framework/game_start_test.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/tools/main_thread_dispatcher.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/ui/menu_manager.h"
#include "game/ui/name/name_change_view.h"
#include "game/ui/toasts/hint_view.h"
#include "services/accounts.h"

using namespace engine;
using Pellorin::GameCore::GameStartTest;

namespace ProjectVQ {
namespace {

constexpr float kRetryDelay = 3; ///< Seconds.

std::string CurrentUserId()
{
    // value() throws when nobody is signed in, so call this only after a login has succeeded.
    return services::Accounts().CurrentUser().value().id;
}

void ReportStep(const std::string& step, bool result, std::string_view statusLine)
{
    GameStartTest::Trace(step);
    Log::Info("{} result={}", step, result ? "True" : "False");
    UI::GeneralLoadingScreen::Instance->SetLog(statusLine);
}

} // namespace

void GameMananger::InitializePlayer(std::function<void()> onInited)
{
    // The waiting callback doubles as the sign that a set-up is running: a second call is dropped,
    // its callback included, until End or a failed login empties the member.
    if (m_onPlayerInited) {
        return;
    }
    GameStartTest::Trace("InitializePlayer");
    m_onPlayerInited = std::move(onInited);
    Player = std::make_shared<Data::SaveData>();

    // A guest made on an earlier start has a stored sign-in too, so an account is created only on
    // an install that holds none.
    if (const StoredSignIn stored = StoredSignIn::Load(); stored.Exists()) {
        DBUserMgr::Authentication::Login(stored.account, stored.password,
                                         [this](bool result, const std::string& /*msg*/) { OnLogin(result); });
    } else {
        DBUserMgr::Authentication::CreateAccount(GuestSettings::MarkerAddress(), GuestSettings::Password(),
                                                 GuestSettings::Password(),
                                                 std::bind_front(&GameMananger::OnAccountCreated, this));
    }
}

void GameMananger::OnAccountCreated(bool result, const std::string& msg)
{
    ReportStep("OnAccountCreated", result, "Account created, start login....");
    if (!result) {
        HintView::instance->PlayHint(msg);
        return;
    }
    // The service accepted an address made up during creation, not the marker passed in, so the
    // login has to read what CloudAccountCreator stored.
    const StoredSignIn guest = StoredSignIn::Load();
    DBUserMgr::Authentication::Login(guest.account, guest.password,
                                     std::bind_front(&GameMananger::OnNewAccountLogin, this));
}

Task<> GameMananger::OnNewAccountLogin(bool result, std::string msg)
{
    ReportStep("OnNewAccountLogin", result, "Account created, login completed");
    if (!result) {
        GameStartTest::Trace(msg);
        Log::Warning("{}", msg);
        co_return;
    }
    GameStartTest::Trace("result");
    co_await DBModifier::ChangeUID(CurrentUserId(), true);
    // There is no look for an existing hero as in OpenSignedInRecord: the account was created a
    // moment ago. The reload then takes the new save into memory.
    co_await Player->DB->CreateNewSave();
    co_await Player->DB->ReloadAll();

    MenuManager::instance->SetLevelUpView(true);
    GiveRandomName();
    GameStartTest::Trace("End");
}

Task<> GameMananger::OnLogin(bool result)
{
    if (!result) {
        HintView::instance->PlayHint("HintView_LoginFailAndRetry");
        // The callback is moved out into the timer's function. Were it left in the member, the
        // InitializePlayer call three seconds later would take the set-up for running and return.
        TimerManager::Schedule(kRetryDelay,
                               [this, onInited = std::exchange(m_onPlayerInited, {})] { InitializePlayer(onInited); });
        co_return;
    }

    const std::shared_ptr<Data::DBData> record = Player->DB;
    record->SetBlockUser(co_await DBModifier::CheckBlockUserData(CurrentUserId()));
    // Decided before the record is opened, so a blocked account is neither loaded nor given a new
    // save.
    if (record->blockUser() == DBModifier::kBlocked) {
        HintView::instance->PlayHint("HintView_BlockUser");
        Log::Warning("HintView_BlockUser");
        UI::GeneralLoadingScreen::Instance->ShowBlockedAccount();
        co_return;
    }

    if (!co_await OpenSignedInRecord(CurrentUserId(), record)) {
        co_return;
    }

    // A named player is done. Without a name, as after a start broken off before naming, a random
    // one is given first, and End follows from NameChangeView_OnChanged.
    if (!record->GetName().empty()) {
        End();
        co_return;
    }
    const Ref<NameChangeView> nameView = GetView<NameChangeView>();
    nameView->SetCantClose();
    nameView->GetNode().SetActive(true);
    GiveRandomName();
}

void GameMananger::GiveRandomName()
{
    // Added ahead of ChangeName, so a change announced during that call is not missed.
    NameChangeView::OnChanged->Add(*this, &GameMananger::NameChangeView_OnChanged);
    MenuManager::instance->SetMenuCanvas(false);
    GetView<NameChangeView>()->ChangeName(NameChangeView::GetRandomName());
}

void GameMananger::NameChangeView_OnChanged()
{
    // Later renames must not reach End again.
    NameChangeView::OnChanged->Remove(*this);
    GetView<NameChangeView>()->GetNode().SetActive(false);
    MenuManager::instance->SetLevelUpView(false);
    End();
}

void GameMananger::End()
{
    // Empties the member before the callback can run, so the callback may itself start a new
    // set-up.
    ProjectZK::Network::MainThreadDispatcher::Do(std::exchange(m_onPlayerInited, {}));
}

} // namespace ProjectVQ
