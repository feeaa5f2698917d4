/*
 * Presents a countdown card on behalf of the ad service and reports whether it ran to its end.
 * Waking registers Present as the presenter; Present then counts down frame by frame until the
 * root is hidden, which is what Close does.
 */
#include "game/monetization/ad_card.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "services/ads.h"

using namespace engine;

namespace SARVIKMonetization {

ENGINE_REGISTER(AdCard);

void AdCard::Describe(Type<AdCard>& type)
{
    type.Field("root", &AdCard::m_root);
    type.Field("countdown", &AdCard::m_countdown);
    type.Field("progress", &AdCard::m_progress);
    type.Field("earned", &AdCard::m_earned);
    type.Field("duration", &AdCard::m_duration);
    type.Action("Close", &AdCard::Close);
}

void AdCard::OnWake()
{
    services::Ads().SetPresenter(
        [card = Ref<AdCard>(this)](const std::string& /*placement*/) { return card->Present(); });
}

Task<bool> AdCard::Present()
{
    float secondsLeft = m_duration;
    m_root->SetActive(true);
    while (m_root->IsActive()) {
        if (!services::Ads().IsPaused()) {
            // The clamp makes the time end at exactly 0, which the equality tests here and in
            // ShowTimeLeft rely on.
            secondsLeft = std::max(secondsLeft - Time::RealDelta(), 0.0F);
        }
        ShowTimeLeft(secondsLeft);
        co_await NextFrame();
    }
    co_return secondsLeft == 0;
}

void AdCard::ShowTimeLeft(float seconds)
{
    // The duration must be above zero, as it divides. With 4.2 of 5 seconds left, the bar stands
    // at 0.16 and the text says 5.
    m_progress->SetFillAmount(1 - seconds / m_duration);
    m_countdown->SetText(seconds > 0 ? Format(Locale::Translate("Ad_RewardIn"), std::ceil(seconds))
                                     : Locale::Translate("Ad_RewardEarned"));
    m_earned->SetActive(seconds == 0);
}

} // namespace SARVIKMonetization
