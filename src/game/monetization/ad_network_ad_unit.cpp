/*
 * Turns the mediation service's events into the callbacks that a caller passes with a request.
 * `Create` subscribes the unit, asks for the first ads and starts `PollReward`; a show request
 * then stores its callbacks and hands over to the service. For a video, the reward and the close
 * each set a flag, and `PollReward` pays out once it sees both. A close without a reward, or an
 * error from the service, goes to the stored failure callback instead.
 */
#include "game/monetization/ad_network_ad_unit.h"

#include "engine/base/log.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "services/ads.h"

using namespace engine;
using services::AdError;
using services::Ads;

namespace SARVIKMonetization_AdNetwork {
namespace {

using SARVIKMonetization::Advertisement::AdUnitBase;

constexpr const char* kVideoInstance = "0";
constexpr float kPayoutDelay = 0.1F;  ///< Seconds of game time.
constexpr float kLateRewardGrace = 1; ///< Real seconds by which a reward may follow the close.

/// Takes a copy, as the callback may well make the next request and so replace itself.
void Report(AdUnitBase::OnFailed onFailed, AdUnitBase::FailType type) // NOLINT(performance-unnecessary-value-param)
{
    // Callers may pass an empty callback, and calling an empty `std::function` would throw.
    if (onFailed) {
        onFailed(type);
    }
}

} // namespace

ENGINE_REGISTER(AdNetworkAppKeyStore);
ENGINE_REGISTER(AdNetworkPauseRelay);

std::shared_ptr<AdNetworkAdUnit> AdNetworkAdUnit::Create()
{
    auto unit = std::make_shared<AdNetworkAdUnit>();
    // Handlers are in place before the loads are requested, so an answer that comes at once is not
    // missed.
    unit->Subscribe();
    Ads().LoadInterstitial();
    Ads().LoadRewardedVideo(kVideoInstance);
    SARVIKMonetization::GeneralCoroutineRunner::Instance().StartRoutine(PollReward(unit));
    return unit;
}

void AdNetworkAdUnit::Subscribe()
{
    services::AdService& ads = Ads();
    ads.OnRewardedVideoAvailabilityChanged.Add(*this, [this](bool available) { m_isRewardVideoAvailable = available; });
    ads.OnRewarded.Add(*this, &AdNetworkAdUnit::OnRewarded);
    ads.OnRewardedVideoClosed.Add(*this, &AdNetworkAdUnit::OnRewardedVideoClosed);
    ads.OnRewardedVideoShowFailed.Add(
        *this, [this](const AdError& error) { OnServiceFailed("OnRewardedVideoAdShowFailedEvent", error); });
    ads.OnRewardedVideoLoadFailed.Add(*this, [this](const std::string& /*instanceId*/, const AdError& error) {
        OnServiceFailed("OnRewardedVideoAdLoadFailedDemandOnlyEvent", error);
    });
    ads.OnInterstitialReady.Add(*this, [this] { m_isInterstitialAdReady = true; });
    ads.OnInterstitialClosed.Add(*this, &AdNetworkAdUnit::OnInterstitialClosed);
}

void AdNetworkAdUnit::ShowRewardVideo(OnShown onShown, OnFailed onFailed, const std::string& name)
{
    // A refused request changes no member, so a video that is still being tracked keeps its own
    // callbacks and count.
    if (!m_isRewardVideoAvailable) {
        Report(onFailed, FailType::NotReadyYet);
        return;
    }
    m_onRewardShown = std::move(onShown);
    m_onFailed = std::move(onFailed);
    // The tracking state is complete before the service is called, as its events may arrive during
    // that call.
    m_awaitsReward = true;
    ++m_requestCount;
    Ads().ShowRewardedVideo(name);
}

void AdNetworkAdUnit::ShowInterstitial(OnShown onShown, OnFailed onFailed)
{
    Log::Info("AdNetworkAdUnit ShowInterstitial");
    Log::Info("m_isInterstitialAdReady={}", m_isInterstitialAdReady ? "True" : "False");
    // Reads and clears the flag in one step, so that one ready event covers one show.
    // `OnInterstitialReady` sets it again.
    if (!std::exchange(m_isInterstitialAdReady, false)) {
        Report(onFailed, FailType::NotReadyYet);
        return;
    }
    m_onInterstitialShown = std::move(onShown);
    m_onFailed = std::move(onFailed);
    Ads().ShowInterstitial();
}

void AdNetworkAdUnit::OnRewarded()
{
    m_isRewarded = true;
    // Keeps the grace check in `OnRewardedVideoClosed` from reporting a failure for a video that
    // has paid.
    m_awaitsReward = false;
    Log::Info("OnRewardedVideoAdRewardedEvent");
}

Task<> AdNetworkAdUnit::OnRewardedVideoClosed()
{
    // Set before the wait, so that `PollReward` can pay out without sitting through the grace
    // period.
    m_isRewardCloesd = true;

    // The caller waits behind a busy panel, so it must also hear of a video that was closed early.
    const int request = m_requestCount;
    co_await RealSeconds(kLateRewardGrace);
    // The count is compared first, so that a late check cannot clear the flag of a newer request.
    // If a video closes at count 3 and the next request makes it 4, the check finds 3 != 4 and
    // leaves `m_awaitsReward` alone.
    if (request == m_requestCount && std::exchange(m_awaitsReward, false)) {
        Report(m_onFailed, FailType::SeeConsole);
    }
}

void AdNetworkAdUnit::OnServiceFailed(std::string_view event, const AdError& error)
{
    Log::Warning("{} code={} msg={}", event, error.code, error.description);
    // Cleared before the callback, which may make a new request that sets it again. A close that
    // follows the error then reports nothing more.
    m_awaitsReward = false;
    Report(m_onFailed, FailType::SeeConsole);
}

void AdNetworkAdUnit::OnInterstitialClosed()
{
    // Emptying the member first means that a second close runs nothing, and that a request made
    // inside the callback keeps the callback it stores.
    if (const OnShown onShown = std::exchange(m_onInterstitialShown, {})) {
        onShown();
    }
}

Routine AdNetworkAdUnit::PollReward(std::weak_ptr<AdNetworkAdUnit> unit)
{
    // The reference is to the coroutine's own parameter, which lives in its frame for as long as
    // the routine does.
    const auto isDue = [&unit] {
        const auto alive = unit.lock();
        // A unit that is gone counts as due; otherwise the wait would never end and the loop could
        // not see that the pointer has expired.
        return !alive || (alive->m_isRewardCloesd && alive->m_isRewarded);
    };
    while (!unit.expired()) {
        co_await Until(isDue);
        co_await GameSeconds(kPayoutDelay);
        // Locked again because the unit may go during the delay. No strong pointer is held across
        // a wait, since that would keep the unit alive.
        if (const auto alive = unit.lock()) {
            alive->PayOut();
        }
    }
}

void AdNetworkAdUnit::PayOut()
{
    // Both flags are reset before the callback runs, so that one reward and close pay once and the
    // next video starts from a clean pair.
    m_isRewardCloesd = false;
    m_isRewarded = false;
    Log::Info("Calling m_onRewardShown");
    // Runs a copy, because the callback may request another video and so replace `m_onRewardShown`
    // while it is running.
    if (const OnShown onShown = m_onRewardShown) {
        Contain("An ad's reward", onShown);
    }
}

void AdNetworkAppKeyStore::Describe(Type<AdNetworkAppKeyStore>& type)
{
    type.Field("iOSAppKey", &AdNetworkAppKeyStore::iOSAppKey);
    type.Field("androidAppKey", &AdNetworkAppKeyStore::androidAppKey);
}

void AdNetworkPauseRelay::OnPauseChanged(bool paused)
{
    Ads().SetPaused(paused);
}

} // namespace SARVIKMonetization_AdNetwork
