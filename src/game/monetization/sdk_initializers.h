#pragma once

#include "engine/async/routine.h"
#include "game/monetization/initializer_runner.h"

namespace SARVIKMonetization_AdNetwork {

/// Installs the ad unit, without waiting for an ad to load.
class AdNetworkInitializer : public SARVIKMonetization::Init::InitializerBase {
public:
    void Start(std::function<void()> onDone) override;
    std::string GetPluginName() const override { return "AdNetwork"; }

    /// For a service that must have finished its own start first: has it check itself, then installs the unit.
    void OnAllLoaded() const;

    static constexpr float TIME_OUT = 10; ///< Seconds; the start waits for no ad to load, so nothing times out.
    // Whether an ad has loaded; the start does not wait for either.
    bool m_isRewardReady = false;
    bool m_isIntertutualReady = false;

private:
    void InstallAdUnit() const;

    std::function<void()> m_onDone;
};

} // namespace SARVIKMonetization_AdNetwork

namespace ProjectVQ {

/// Starts the social network's kit and waits for it, for however long. Debug builds go without.
class SocialSdkInitializer : public SARVIKMonetization::Init::InitializerBase {
public:
    void Start(std::function<void()> onDone) override;
    std::string GetPluginName() const override { return "SocialSdk"; }

private:
    static engine::Routine ReportWhenReady(std::function<void()> onDone);
};

} // namespace ProjectVQ
