/*
 * Runs an ad request from a button click, with lists of actions set up in content. A click invokes
 * the "before" list, asks the ad manager for the chosen kind of ad, and later invokes either the
 * "after" list or the failure list, depending on which callback comes back.
 */
#include "game/monetization/common_ad_button_setter.h"

#include "engine/base/enum_names.h"
#include "engine/ui/controls/button.h"
#include "game/monetization/monetize_center.h"

using namespace engine;

namespace SARVIKMonetization {

using Advertisement::AdvertisementManager;

ENGINE_REGISTER(CommonADButtonSetter);

void CommonADButtonSetter::Describe(Type<CommonADButtonSetter>& type)
{
    type.Field("button", &CommonADButtonSetter::m_button);
    type.Field("adType", &CommonADButtonSetter::m_adType);
    type.Field("beforeAd", &CommonADButtonSetter::m_beforeAd);
    type.Field("afterAd", &CommonADButtonSetter::m_afterAd);
    type.Field("onFailed", &CommonADButtonSetter::m_onFailed);
    type.Action("EnableButton", &CommonADButtonSetter::EnableButton);
}

void CommonADButtonSetter::EnableButton(bool enable)
{
    m_button->SetInteractable(enable);
}

void CommonADButtonSetter::OnWake()
{
    // Checked on waking, so that a missing reference shows up at once and not at the first click.
    if (!m_button) {
        throw Error("[TolvashADButton][Awake] m_button is null.");
    }
    m_button->OnClick.Add(*this, &CommonADButtonSetter::OnClicked);
}

void CommonADButtonSetter::OnClicked()
{
    // Runs before the outcome is known, so whatever these actions change must be undone by both
    // the `afterAd` and the `onFailed` lists.
    m_beforeAd.Invoke();
    // The ad unit may keep these callbacks after this component is destroyed; the wrapper guards
    // the captured `this`.
    const auto onShown = IfAlive(*this, [this] { OnShown(); });
    const auto onFailed = IfAlive(*this, [this](AdvertisementManager::FailType failType) { OnFailed(failType); });
    AdvertisementManager& ads = MonetizeCenter::Instance().AdManager;
    if (m_adType == ADType::RewardVideo) {
        ads.ShowRewardVideo(onShown, onFailed, Advertisement::kDefaultPlacement);
    } else {
        ads.ShowInterstitial(onShown, onFailed);
    }
}

void CommonADButtonSetter::OnFailed(AdvertisementManager::FailType failType) const
{
    m_onFailed.Invoke();
    OnAdFailed.Raise(EnumName(failType));
}

} // namespace SARVIKMonetization
