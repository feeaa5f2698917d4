/*
 * Guards the way from the game to the one installed ad unit. Each request first passes `CanAsk`,
 * which either reports an offline device through the callback, throws for a missing unit, or lets
 * the request go on to the unit.
 */
#include "game/monetization/advertisement_manager.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace SARVIKMonetization::Advertisement {

void AdvertisementManager::SetAdUnit(std::shared_ptr<AdUnitBase> adUnit)
{
    if (m_currentAdUnit) {
        throw engine::Error(
            "[AdvertisementManager][SetAdUnit] Can't have 2 AdUnit at same time. Please use RemoveAdUnit first.");
    }
    m_currentAdUnit = std::move(adUnit);
}

void AdvertisementManager::ShowRewardVideo(OnShown onShown, OnFailed onFailed, const std::string& name)
{
    if (CanAsk("ShowRewardVideo", onFailed)) {
        engine::Log::Info("playe ad name={}", name);
        m_currentAdUnit->ShowRewardVideo(std::move(onShown), std::move(onFailed), name);
    }
}

void AdvertisementManager::ShowInterstitial(OnShown onShown, OnFailed onFailed)
{
    if (CanAsk("ShowInterstitial", onFailed)) {
        // The unit treats this as a rewarded video, so `onShown` depends on an earned reward here
        // too.
        m_currentAdUnit->ShowRewardVideo(std::move(onShown), std::move(onFailed), kDefaultPlacement);
    }
}

bool AdvertisementManager::CanAsk(std::string_view operation, const OnFailed& onFailed) const
{
    // Tested before the unit, so an offline device gets `Disconnected` even when no unit is
    // installed, and nothing is thrown.
    if (!engine::Device::IsNetworkReachable()) {
        if (onFailed) {
            onFailed(FailType::Disconnected);
        }
        return false;
    }
    if (!m_currentAdUnit) {
        throw engine::Error("[AdvertisementManager][{}] Need to set AdUnit up first. Did you initial ad plugins?",
                            operation);
    }
    return true;
}

} // namespace SARVIKMonetization::Advertisement
