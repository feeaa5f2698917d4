#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "services/analytics.h"
#include "tests/services_support/services_test.h"

namespace {

using testing::ElementsAre;

class Onboarding : public tests::ServicesTest {};

TEST_F(Onboarding, AChainSendsOneNameACallAndEachOncePerInstall)
{
    for (int start = 0; start < 3; ++start) {
        services::BackendAnalytics().Enable();
        services::DesignAnalytics().Enable();
        OnBoardingEventSender::SendEventChain({"Onboarding:First", "Onboarding:Second"});
        Restart();
    }
    EXPECT_THAT(AnalyticsEvents("design"), ElementsAre("Onboarding:First", "Onboarding:Second"));
    EXPECT_THAT(AnalyticsEvents("backend"), ElementsAre("Onboarding_First", "Onboarding_Second"));
}

} // namespace
