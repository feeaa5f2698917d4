#pragma once

#include "engine/scene/component.h"
#include "game/monetization/advertisement_manager.h"

namespace engine {
class Button;
}

namespace SARVIKMonetization {

/// Lets content tie a button to an ad.
class CommonADButtonSetter : public engine::Component {
public:
    enum class ADType { RewardVideo, Interstitial };

    static void Describe(engine::Type<CommonADButtonSetter>& type);

    void EnableButton(bool enable);

    /// With the name of the kind of failure, after the calls that content lists under `onFailed`.
    engine::Event<const std::string&> OnAdFailed;

private:
    void OnWake() override;

    void OnClicked();
    void OnShown() const { m_afterAd.Invoke(); }
    void OnFailed(Advertisement::AdvertisementManager::FailType failType) const;

    engine::Ref<engine::Button> m_button;
    ADType m_adType = ADType::RewardVideo;
    engine::ActionList m_beforeAd;
    engine::ActionList m_afterAd;
    engine::ActionList m_onFailed;
};

} // namespace SARVIKMonetization
