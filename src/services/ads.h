#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"

#include <functional>
#include <string>

namespace services {

struct AdError {
    int code = 0;
    std::string description;
};

/// Puts an ad on the screen. The task ends when the player closes it, and answers whether it was watched to the end.
using AdPresenter = std::function<engine::Task<bool>(std::string placement)>;

/// The ad mediation service. It reports through its events, on the main thread and never inside a call.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize() = 0;
    /// Logs whether ads can be shown.
    virtual void ValidateIntegration() = 0;
    virtual void LoadRewardedVideo(std::string instanceId) = 0;
    virtual void ShowRewardedVideo(std::string placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    /// Whether the application is in the background, when an ad's countdown should stand.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;

    /// The game lends the service a view to show ads in. Without one, showing fails.
    virtual void SetPresenter(AdPresenter presenter) = 0;

    engine::Event<> OnInitialized;
    engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    /// Before or after the close; not at all for a video closed early.
    engine::Event<> OnRewarded;
    engine::Event<> OnRewardedVideoClosed;
    engine::Event<const AdError&> OnRewardedVideoShowFailed;
    /// With the instance id.
    engine::Event<const std::string&, const AdError&> OnRewardedVideoLoadFailed;
    engine::Event<> OnInterstitialReady;
    engine::Event<> OnInterstitialClosed;
};

AdService& Ads();

} // namespace services
