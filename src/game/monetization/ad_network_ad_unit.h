#pragma once

#include "engine/scene/component.h"
#include "game/monetization/advertisement_manager.h"

namespace services {
struct AdError;
}

namespace SARVIKMonetization_AdNetwork {

/// Shows ads through the mediation service. A video pays once the service has reported both its reward and its close,
/// in either order. Only the last request is tracked.
class AdNetworkAdUnit : public SARVIKMonetization::Advertisement::AdUnitBase,
                        public std::enable_shared_from_this<AdNetworkAdUnit> {
public:
    /// A unit that listens to the service for as long as it is held, and has asked for its first ads.
    static std::shared_ptr<AdNetworkAdUnit> Create();

    void ShowRewardVideo(OnShown onShown, OnFailed onFailed, const std::string& name) override;
    void ShowInterstitial(OnShown onShown, OnFailed onFailed) override;

    bool IsRewardVideoReady() const override { return m_isRewardVideoAvailable; }
    bool IsInterstitialReady() const override { return m_isInterstitialAdReady; }

private:
    /// Holds the unit weakly, so that discarding it ends the routine.
    static engine::Routine PollReward(std::weak_ptr<AdNetworkAdUnit> unit);

    void Subscribe();
    void OnRewarded();
    engine::Task<> OnRewardedVideoClosed();
    void OnServiceFailed(std::string_view event, const services::AdError& error);
    void OnInterstitialClosed();
    void PayOut();

    bool m_isRewarded = false;
    bool m_isRewardCloesd = false;
    bool m_isRewardVideoAvailable = true;
    bool m_isInterstitialAdReady = true;
    int m_requestCount = 0;
    bool m_awaitsReward = false; ///< The last video has neither earned its reward nor been reported as failed.
    OnShown m_onInterstitialShown;
    OnShown m_onRewardShown;
    OnFailed m_onFailed;
};

/// The game's keys with the ad network. The mediation service has its own copy.
class AdNetworkAppKeyStore : public engine::Asset {
public:
    static void Describe(engine::Type<AdNetworkAppKeyStore>& type);

    std::string iOSAppKey;
    std::string androidAppKey;
};

/// Tells the mediation service when the game is in the background.
class AdNetworkPauseRelay : public engine::Component {
private:
    void OnPauseChanged(bool paused) override;
};

} // namespace SARVIKMonetization_AdNetwork
