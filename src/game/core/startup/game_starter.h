#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/game_config.h"
#include "game/core/startup/game_mananger.h"

#include <cstdint>

namespace ProjectVQ {

/// Takes the game from its first frame to the town. Each step names the next; one that fails ends the chain, with the
/// loading overlay still up.
class GameStarter : public engine::Component {
public:
    static void Describe(engine::Type<GameStarter>& type);

    /// Fills the hero and every view from the player's record, builds the town and hides the overlay.
    static engine::Task<> OnPlayerInited();
    /// The same again in the next frame, after a change of account or language.
    static void ReloadAllWithCurrentAccount();

    /// Whether the season that the player joined is over. A player who has joined none joins the running one.
    static engine::Task<bool> IsSeasonEnded();
    /// Shows the player's place in the season that ended.
    static engine::Task<> SetSeasonEnd();
    /// Joins the running season, and starts the wipe.
    static engine::Task<> ResetSeasonEnd();
    /// The wipe of what does not carry over from one season to the next.
    static engine::Task<> ResetLevelAndZone();

    /// Compares major and minor with the app's. A version that cannot be read keeps nobody out.
    static bool IsGameUpdate2Date(std::string_view serverVersion);

    /// Signs in once the player has answered whether they may be tracked.
    void OnAuthorizationRequestDone(AuthorizationStatus status);

private:
    void OnStart() override;

    void StartCheckRegion();
    void OnGameCoreInited();
    void OnSDKInited();
    engine::Task<> CheckIsMaintaining();
    engine::Task<> CheckVersion();
    void LoadGameResource();
    static void OnGameResourceLoading(const std::string& name);
    static engine::Task<> StartLoadTownUI();
    static void OnTownUILoaded();

    /// Runs beside the chain until one of the pages gives a real answer, and nags when none does.
    engine::Routine CheckAllWebSite(std::vector<std::string> pages);
    static engine::Routine GetRequest(std::string uri, std::function<void(std::string_view html)> onFinish);

    std::shared_ptr<Pellorin::GameCore::Data::GameConfig> m_config;
    int retries = 0;                           ///< Of the region check.
    engine::Ref<engine::Node> weaponPreviewer; ///< Content may name it; no step uses it.
};

/// What the maintenance panel says of the time left. Both are server seconds; empty when the server gave no time.
std::string MaintenanceEstimate(std::int64_t endTime, std::int64_t serverTime);

} // namespace ProjectVQ
