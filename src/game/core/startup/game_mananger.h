#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "game/core/data/save_data.h"

#include <functional>
#include <memory>
#include <string>

namespace ProjectVQ {

class InventoryCreator;
class RuneEquiper;

/// Whether the player lets the game track them across other apps.
enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// The signed-in player: their save, the rune rules of their hero, and the sign-in that leads there.
class GameMananger : public std::enable_shared_from_this<GameMananger> {
public:
    static GameMananger& Instance();

    /// Signs in with the stored account, or as a new guest, and loads the record. `onInited` runs in a later frame.
    /// Ignored while a sign-in is under way, and after one has stopped on a failure.
    void InitializePlayer(std::function<void()> onInited);

    /// Shows the cached counters, new runes, level and experience. Call it after each change of the record.
    void UpdateTextWithPlayer() const;

    /// Makes the rune generator and equipper anew for the current hero, clears its buffs and puts its equipment on.
    void ResetPartsWithCurrentHeroInstance();

    /// The current hero's mode, such as "Normal".
    std::string Mode() const;
    engine::Task<> SwitchMode(std::string mode);

    // These three are replaced by a sign-in or a hero reset: copy the pointer to keep one across a wait.
    std::shared_ptr<Data::SaveData> Player;
    std::shared_ptr<RuneEquiper> Equiper;
    std::shared_ptr<ProjectVQ::InventoryCreator> InventoryCreator;

    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
    bool CloseDebugInput = true; ///< The developer keys are off.
    bool isSeasonEnd = false;    ///< The season that the player joined is over.

private:
    // The sign-in, in game/account/sign_in.cpp.
    void OnAccountCreated(bool result, const std::string& msg);
    engine::Task<> OnNewAccountLogin(bool result, std::string msg);
    engine::Task<> OnLogin(bool result);
    void GiveRandomName();
    void NameChangeView_OnChanged();
    void End();

    std::function<void()> m_onPlayerInited; ///< Set for as long as a sign-in has not ended well.
};

} // namespace ProjectVQ
