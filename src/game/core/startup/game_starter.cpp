/*
 * Runs start-up as a chain of callbacks and tasks: game core, ads and SDKs, sign-in, the
 * maintenance and version gates, game resources and the town UI, ending in OnPlayerInited. The
 * server's maintenance text or a newer server version stops the chain at a notice on the loading
 * overlay. Outside debug builds a region check runs beside the chain on its own routine; the chain
 * doesn't wait for it. The two share only the overlay, where both write their status.
 */
#include "game/core/startup/game_starter.h"

#include "engine/base/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/web.h"
#include "engine/locale/locale.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_modifier.h"
#include "game/core/data/static_tables.h"
#include "game/core/framework.h"
#include "game/core/framework/game_start_test.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/monetization/monetize_center.h"
#include "game/monetization/sdk_initializers.h"
#include "game/ui/menu_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "services/ads.h"
#include "services/analytics.h"

#include <chrono>

using namespace engine;
using Pellorin::GameCore::GameStartTest;
using ProjectVQ::UI::GeneralLoadingScreen;

namespace ProjectVQ {
namespace {

constexpr const char* kDeveloperScene = "Developer"; ///< Kept out of the builds that players get.

// The region check; its times are seconds of game time.
constexpr float kRegionDelay = 8;
constexpr float kRegionTimeOut = 5;
constexpr float kRegionHintInterval = 2;
// The count is compared after it is raised, so the pages are asked six times: five retries shown
// as 1/5 to 5/5, then a last round that ends the loop.
constexpr int kRegionRetries = 5;
constexpr int kRegionAnswerLength = 80; ///< Characters in which the marker must lie.

// Reads the first two parts and ignores the rest: "1.4.2" gives (1, 4). A lone "2" or a part that
// isn't a number gives no value, which the caller must handle.
std::optional<std::pair<int, int>> MajorAndMinor(std::string_view version)
{
    const std::vector<std::string> parts = Split(version, '.');
    const std::optional<int> major = ParseInt(parts.front());
    const std::optional<int> minor = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!major || !minor) {
        return std::nullopt;
    }
    return std::pair(*major, *minor);
}

} // namespace

ENGINE_REGISTER(GameStarter);

// Content refers to these fields by the quoted names, so a renamed string has to be renamed there
// too.
void GameStarter::Describe(Type<GameStarter>& type)
{
    type.Field("config", &GameStarter::m_config);
    type.Field("weaponPreviewer", &GameStarter::weaponPreviewer);
}

void GameStarter::OnStart()
{
    if (BuildSettings::IsDebug()) {
        Scenes::Load(kDeveloperScene);
    }
    Data::LoadStaticTables();
    GameManager::Instance().StartGame(m_config, [this] { StartCheckRegion(); });
}

void GameStarter::StartCheckRegion()
{
    Log::Info("isDebugBuild={}", BuildSettings::IsDebug());
    GeneralLoadingScreen::Instance->Show("Checking Region...");
    if (!BuildSettings::IsDebug()) {
        // Only starts the routine. The next step follows at once, so a slow or failed check
        // doesn't hold up sign-in.
        StartRoutine(CheckAllWebSite({BuildSettings::Text("regionPage1"), BuildSettings::Text("regionPage2")}));
    }
    OnGameCoreInited();
}

void GameStarter::OnGameCoreInited()
{
    GameStartTest::Trace("OnGameCoreInitedStart");
    if (!BuildSettings::IsDebug()) {
        services::BackendAnalytics().Enable();
        services::DesignAnalytics().Enable();
    }
    GameStartTest::Trace("InitializePlayer");
    services::Ads().Initialize();
    // Sign-in waits for this callback. IfAlive ties it to the component, since the SDKs may answer
    // after the component is gone.
    SARVIKMonetization::MonetizeCenter::Instance().Initialize(
        {std::make_shared<SARVIKMonetization_AdNetwork::AdNetworkInitializer>(),
         std::make_shared<SocialSdkInitializer>()},
        IfAlive(*this, [this] { OnSDKInited(); }));
}

void GameStarter::OnAuthorizationRequestDone(AuthorizationStatus status)
{
    // Stored before sign-in goes on, so later steps can already read the answer.
    GameMananger::Instance().authorizationStatus = status;
    OnSDKInited();
}

void GameStarter::OnSDKInited()
{
    GeneralLoadingScreen::Instance->SetLog("SDK initialed");
    // Reached from the SDK callback and from the tracking answer. A second arrival during a
    // sign-in does no harm, because InitializePlayer ignores it.
    GameMananger::Instance().InitializePlayer(IfAlive(*this, [this] { CheckIsMaintaining(); }));
}

Task<> GameStarter::CheckIsMaintaining()
{
    const std::string state = co_await DBModifier::GetMaintainingState();
    const std::int64_t endTime = co_await DBModifier::GetMaintainingTime();
    // An empty state means that no maintenance is on. Any other text is shown to the player as it
    // is, and the chain ends at the notice.
    if (state.empty()) {
        co_await CheckVersion();
        co_return;
    }
    const Ref<GeneralLoadingScreen> screen = GeneralLoadingScreen::Instance;
    screen->ShowNotice(screen->MaintainingStateRoot);
    screen->MaintainingStateText->SetText(state);
    // Cleared before the wait for the server's clock, so the panel doesn't show an old estimate
    // meanwhile.
    screen->MaintainingRemainTimeText->SetText("");
    const std::int64_t serverTime = co_await DBModifier::GetTime();
    screen->MaintainingRemainTimeText->SetText(MaintenanceEstimate(endTime, serverTime));
}

std::string MaintenanceEstimate(std::int64_t endTime, std::int64_t serverTime)
{
    if (serverTime < 0) {
        return "";
    }
    // An end time already past counts as 0 and gives "0h 0m". With 8000 seconds left the text is
    // "2h 13m", the seconds being dropped. Hours don't roll over into days: 90000 seconds give
    // "25h 0m".
    const std::chrono::hh_mm_ss left(std::chrono::seconds(endTime > serverTime ? endTime - serverTime : 0));
    return fmt::format("Estimate time: {}h {}m", left.hours().count(), left.minutes().count());
}

Task<> GameStarter::CheckVersion()
{
    GameStartTest::Trace("CheckVersion");
    const std::string serverVersion = co_await DBModifier::GetVersion();
    GeneralLoadingScreen::Instance->SetLog("Game version checked");
    if (IsGameUpdate2Date(serverVersion)) {
        LoadGameResource();
    } else {
        GeneralLoadingScreen::Instance->ShowNotice(GeneralLoadingScreen::Instance->updateHintRoot);
    }
}

bool GameStarter::IsGameUpdate2Date(std::string_view serverVersion)
{
    const auto app = MajorAndMinor(BuildSettings::AppVersion());
    const auto server = MajorAndMinor(serverVersion);
    if (!app || !server) {
        Log::Warning("Cannot compare the app's version '{}' with '{}'.", BuildSettings::AppVersion(), serverVersion);
        return true;
    }
    // Pairs compare major first, then minor, as numbers: 1.10 is newer than 1.9, which a text
    // comparison would get wrong. An app at 1.4.0 passes against a server at 1.4.7.
    return *app >= *server;
}

void GameStarter::LoadGameResource()
{
    // The last callback enters this method again, so loading can be started over without repeating
    // sign-in or the version check.
    ProjectZK::GameResource::GameResourceManager::Init("Path", StartLoadTownUI, OnGameResourceLoading,
                                                       IfAlive(*this, [this] { LoadGameResource(); }));
}

void GameStarter::OnGameResourceLoading(const std::string& name)
{
    GeneralLoadingScreen::Instance->SetLog(Locale::Format("Loading: {}", name));
}

Task<> GameStarter::StartLoadTownUI()
{
    // LoadTownUI may return no task; then there is nothing to wait for and the chain goes straight
    // on.
    if (const std::optional<Task<>> load = MenuManager::instance->LoadTownUI()) {
        co_await *load;
    }
    OnTownUILoaded();
}

void GameStarter::OnTownUILoaded()
{
    OnPlayerInited();
}

Routine GameStarter::CheckAllWebSite(std::vector<std::string> pages)
{
    const auto stopOnRealAnswer = [this](std::string_view html) {
        // A failed connection arrives as empty text and never counts as an answer.
        if (!html.empty() && Contains(html, BuildSettings::Text("regionMarker"))) {
            StopRoutines();
        }
    };
    while (true) {
        co_await GameSeconds(kRegionDelay);
        for (const std::string& page : pages) {
            // The requests run side by side and aren't cancelled when the round's wait ends, so a
            // late answer can still stop the check.
            StartRoutine(GetRequest(page, stopOnRealAnswer));
        }
        co_await GameSeconds(kRegionTimeOut);
        if (++retries > kRegionRetries) {
            break;
        }
        GeneralLoadingScreen::Instance->SetLog(Locale::Format("Checking Region...{}/{}", retries, kRegionRetries));
    }
    // Reached after six rounds of 8 + 5 seconds, about 78 seconds of game time. This loop has no
    // exit of its own; it repeats the hint until the routine is stopped.
    while (true) {
        HintView::instance->PlayHint("HintView_DontSupportRegion");
        co_await GameSeconds(kRegionHintInterval);
    }
}

Routine GameStarter::GetRequest(std::string uri, std::function<void(std::string_view html)> onFinish)
{
    const WebAnswer answer = co_await WebGet(std::move(uri));
    // Cut after decoding, so the limit counts characters, not bytes, and can't split one in the
    // middle. A shorter body passes whole.
    onFinish(answer.connectionError ? "" : EncodeUtf8(DecodeUtf8(answer.body).substr(0, kRegionAnswerLength)));
}

} // namespace ProjectVQ
