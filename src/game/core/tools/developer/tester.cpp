/*
 * Starts the ad network and keeps two counters on screen. OnStart gives MonetizeCenter one
 * initializer and a callback that leads to OnInitialized, which zeroes the counts and writes them
 * before it shows the screen. The two assign actions then raise one count each and rewrite both
 * texts through UpdateText.
 */
#include "game/core/tools/developer/tester.h"

#include "engine/base/text.h"
#include "engine/ui/graphics/text.h"
#include "game/monetization/monetize_center.h"
#include "game/monetization/sdk_initializers.h"

#include <array>

using namespace engine;

ENGINE_REGISTER(Tester);

void Tester::Describe(Type<Tester>& type)
{
    type.Field("uiRoot", &Tester::m_uiRoot);
    type.Field("rewardTimesText", &Tester::m_rewardTimesText);
    type.Field("interstitialText", &Tester::m_interstitialText);
    type.Action("AssignReward_rewardVid", &Tester::AssignReward_rewardVid);
    type.Action("AssignReward_interstitial", &Tester::AssignReward_interstitial);
}

void Tester::OnStart()
{
    // The callback holds a Ref, which tests false once the component is gone, so a late answer is
    // dropped; a captured this could not be tested.
    const Ref<Tester> self = *this;
    SARVIKMonetization::MonetizeCenter::Instance().Initialize(
        {std::make_shared<SARVIKMonetization_AdNetwork::AdNetworkInitializer>()}, [self] {
            if (self) {
                self->OnInitialized();
            }
        });
}

void Tester::OnInitialized()
{
    m_rewardTimes = 0;
    m_interstitialTimes = 0;
    UpdateText();
    m_uiRoot->SetActive(true);
}

void Tester::AssignReward_rewardVid()
{
    ++m_rewardTimes;
    UpdateText();
}

void Tester::AssignReward_interstitial()
{
    ++m_interstitialTimes;
    UpdateText();
}

void Tester::UpdateText()
{
    m_rewardTimesText->SetText(FormatList("Reward: {0}", std::array<FormatArgument, 1>{m_rewardTimes}));
    m_interstitialText->SetText(FormatList("Interstitial: {0}", std::array<FormatArgument, 1>{m_interstitialTimes}));
}
