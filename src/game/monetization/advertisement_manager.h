#pragma once

#include <functional>
#include <memory>
#include <string>

namespace SARVIKMonetization::Advertisement {

class AdUnitBase;

/// Where the game asks for ads, whichever network serves them. Callbacks outlive their callers: wrap them in
/// `engine::IfAlive`. Either may be empty.
class AdvertisementManager {
public:
    enum class FailType { Disconnected, TimeOut, NotReadyYet, SeeConsole };

    using OnShown = std::function<void()>;
    using OnFailed = std::function<void(FailType)>;

    /// Throws when there is one already.
    void SetAdUnit(std::shared_ptr<AdUnitBase> adUnit);
    void RemoveAdUnit() { m_currentAdUnit.reset(); }

    /// `onShown` runs once the video has earned its reward and is closed; `name` is the placement.
    void ShowRewardVideo(OnShown onShown, OnFailed onFailed, const std::string& name);
    /// Served as a rewarded video.
    void ShowInterstitial(OnShown onShown, OnFailed onFailed);

private:
    /// Reports a device that is offline, and throws when there is no unit.
    bool CanAsk(std::string_view operation, const OnFailed& onFailed) const;

    std::shared_ptr<AdUnitBase> m_currentAdUnit;
};

inline constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";

/// What an ad network must do for the manager.
class AdUnitBase {
public:
    using FailType = AdvertisementManager::FailType;
    using OnShown = AdvertisementManager::OnShown;
    using OnFailed = AdvertisementManager::OnFailed;

    virtual ~AdUnitBase() = default;

    virtual void ShowRewardVideo(OnShown onShown, OnFailed onFailed, const std::string& name) = 0;
    virtual void ShowInterstitial(OnShown onShown, OnFailed onFailed) = 0;

    virtual bool IsRewardVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
};

} // namespace SARVIKMonetization::Advertisement
