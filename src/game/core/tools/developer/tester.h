#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A screen of its own for trying the ad service: it starts the ad network, then counts the rewards and interstitials
/// that its controls report.
class Tester : public engine::Component {
public:
    static void Describe(engine::Type<Tester>& type);

    void OnInitialized();
    void AssignReward_rewardVid();
    void AssignReward_interstitial();
    void UpdateText();

private:
    void OnStart() override;

    engine::Ref<engine::Node> m_uiRoot; ///< Shown once the ad network has started.
    engine::Ref<engine::Text> m_rewardTimesText;
    engine::Ref<engine::Text> m_interstitialText;
    int m_rewardTimes = 0;
    int m_interstitialTimes = 0;
};
