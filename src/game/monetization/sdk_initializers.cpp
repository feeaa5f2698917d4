/*
 * Adapts two SDKs to the initializer chain. The ad network counts as done as soon as its unit is
 * installed, while the social kit is polled by a routine until it says it is ready.
 */
#include "game/monetization/sdk_initializers.h"

#include "engine/base/log.h"
#include "engine/device/build_settings.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/monetization/ad_network_ad_unit.h"
#include "game/monetization/monetize_center.h"
#include "services/ads.h"
#include "services/social.h"

namespace SARVIKMonetization_AdNetwork {

void AdNetworkInitializer::Start(std::function<void()> onDone)
{
    m_onDone = std::move(onDone);
    InstallAdUnit();
}

void AdNetworkInitializer::OnAllLoaded() const
{
    services::Ads().ValidateIntegration();
    engine::Log::Info("AdNetworkInitializer OnAllLoaded");
    InstallAdUnit();
}

void AdNetworkInitializer::InstallAdUnit() const
{
    // The unit is installed before the chain moves on, so that whatever runs next can already ask
    // for ads.
    SARVIKMonetization::MonetizeCenter::Instance().AdManager.SetAdUnit(AdNetworkAdUnit::Create());
    if (m_onDone) {
        m_onDone();
    }
}

} // namespace SARVIKMonetization_AdNetwork

namespace ProjectVQ {

void SocialSdkInitializer::Start(std::function<void()> onDone)
{
    if (engine::BuildSettings::IsDebug()) {
        // Answers inside the call, so the chain goes on at once and the kit is never started here.
        onDone();
        return;
    }
    services::Social().Initialize();
    // The callback moves into the coroutine, whose frame keeps it until the kit is ready.
    StartOnRunner(ReportWhenReady(std::move(onDone)));
}

engine::Routine SocialSdkInitializer::ReportWhenReady(std::function<void()> onDone)
{
    co_await engine::Until([] { return services::Social().IsInitialized(); });
    onDone();
}

} // namespace ProjectVQ
