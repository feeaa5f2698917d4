/*
 * Sends at most one event a call and remembers it in the preferences, so repeated calls walk along
 * the chain.
 */
#include "game/ui/tutorial/on_boarding_event_sender.h"

#include "engine/base/text.h"
#include "services/analytics.h"
#include "services/preferences.h"

#include <algorithm>

namespace OnBoardingEventSender {

void SendEventChain(const std::vector<std::string>& eventNameChain)
{
    services::PreferenceStore& sent = services::Preferences();
    const auto next =
        std::ranges::find_if(eventNameChain, [&sent](const std::string& name) { return sent.GetInt(name) != 1; });
    // With A stored as 1 and B not, the chain {A, B} sends B; the next call sends nothing.
    if (next != eventNameChain.end()) {
        sent.SetInt(*next, 1);
        services::BackendAnalytics().Send(engine::Replace(*next, ":", "_"));
        services::DesignAnalytics().Send(*next);
    }
    sent.Save();
}

} // namespace OnBoardingEventSender
