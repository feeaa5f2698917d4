/*
 * Drives the monetization center with a scripted ad service and checks what callers and event
 * senders get back. A test starts the SDKs, scripts an outcome, asks for a video and lets
 * simulated time pass. The answers gather in one string of the fixture, so a missing, doubled or
 * late answer changes the compared text. Other tests follow the center from Initializing to
 * Normal, stop the chain with a failing initializer, and take event senders off their lists.
 */
#include "engine/base/enum_names.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "game/monetization/ad_card.h"
#include "game/monetization/ad_network_ad_unit.h"
#include "game/monetization/monetize_center.h"
#include "game/monetization/sdk_initializers.h"
#include "tests/services_support/services_test.h"

namespace {

using namespace engine;
using namespace SARVIKMonetization;
using namespace SARVIKMonetization_AdNetwork;
using services::AdOutcome;
using State = MonetizeCenter::State;

class Monetization : public tests::ServicesTest {
protected:
    static MonetizeCenter& Center() { return MonetizeCenter::Instance(); }

    // The two initializers form one ordered chain, started without a completion callback. Calling
    // this again while the chain is still running throws Error.
    static void StartSdks()
    {
        Center().Initialize(
            {std::make_shared<AdNetworkInitializer>(), std::make_shared<ProjectVQ::SocialSdkInitializer>()}, {});
    }

    void RequestVideo()
    {
        // Each request starts from an empty string and both callbacks append to it, so a caller
        // answered twice would read "paid paid " and fail the comparison.
        heard.clear();
        Center().AdManager.ShowRewardVideo([this] { heard += "paid "; },
                                           [this](auto failure) { heard += EnumName(failure) + " "; }, "Test");
    }

    /// All that the caller of a video hears.
    std::string WatchVideo()
    {
        RequestVideo();
        RunSeconds(3);
        return heard;
    }

    std::string heard;
};

TEST_F(Monetization, TheCallerOfAVideoHearsExactlyOnceHowItWent)
{
    StartSdks();
    // ClosedEarly comes twice in a row and a success follows the failures, so a failed video that
    // blocked the next request would be noticed.
    for (const auto& [outcome, expected] :
         {std::pair(AdOutcome::Watched, "paid "), std::pair(AdOutcome::WatchedLateReward, "paid "),
          std::pair(AdOutcome::ShowFailed, "SeeConsole "), std::pair(AdOutcome::ClosedEarly, "SeeConsole "),
          std::pair(AdOutcome::ClosedEarly, "SeeConsole "), std::pair(AdOutcome::Watched, "paid ")}) {
        Services().Ads().Script(outcome);
        EXPECT_EQ(WatchVideo(), expected) << EnumName(outcome);
    }

    Services().Ads().SetAvailable(false);
    RunFrames(2);
    EXPECT_EQ(WatchVideo(), "NotReadyYet ");
    // The ad is still unavailable at this point, so the expected text also fixes the order of the
    // checks: a missing network is reported ahead of a missing ad.
    Device::CurrentFacts().isNetworkReachable = [] { return false; };
    EXPECT_EQ(WatchVideo(), "Disconnected ");
}

TEST_F(Monetization, ARewardThatComesAfterTheFailureStillPays)
{
    StartSdks();
    Services().Ads().Script(AdOutcome::ClosedEarly);
    WatchVideo();
    // The reward is raised by hand after the failure was heard. No new request clears the string,
    // so both words remain in it.
    Services().Ads().OnRewarded.Raise();
    RunSeconds(1);
    EXPECT_EQ(heard, "SeeConsole paid ");
}

TEST_F(Monetization, TheCardPaysOnlyWhenItsCountdownRanInTheForeground)
{
    StartSdks();
    AdCard& card = Build("extends: ui/overlay/ad_card").Get<AdCard>();
    // The background round runs first, so the paid round also shows that a card closed without a
    // reward can serve the next request.
    for (const bool inBackground : {true, false}) {
        Services().Ads().SetPaused(inBackground);
        RequestVideo();
        RunSeconds(6);
        // Even after six seconds the open card has answered nothing; the caller hears the result
        // once the card is closed.
        EXPECT_EQ(heard, "");
        card.Close();
        RunSeconds(2);
        EXPECT_EQ(heard, inBackground ? "SeeConsole " : "paid ");
    }
}

TEST_F(Monetization, ADiscardedUnitHearsNothingMoreAndASecondIsRefused)
{
    StartSdks();
    // Starting the SDKs has already set an ad unit, so setting another throws.
    EXPECT_THROW(Center().AdManager.SetAdUnit(AdNetworkAdUnit::Create()), Error);
    Services().Ads().Script(AdOutcome::Watched);
    RequestVideo();
    // The unit is removed between the request and its scripted outcome, so the Watched result must
    // not reach the callbacks.
    Center().AdManager.RemoveAdUnit();
    RunSeconds(2);
    EXPECT_EQ(heard, "");
    // With no unit left, a request throws instead of calling the failure callback.
    EXPECT_THROW(RequestVideo(), Error);
}

TEST_F(Monetization, OnlyAReleaseBuildWaitsForTheSocialKit)
{
    StartSdks();
    // No frame has run yet and the second initializer is still pending, hence step 2. Until the
    // state is Normal, game events and a second start are refused.
    EXPECT_EQ(Center().CurrentState(), State::Initializing);
    EXPECT_EQ(Center().GetCurrentInitizeProcessInfo().currentStep, 2);
    EXPECT_THROW(Center().EventSender.SendGameStartEvent(1), Error);
    EXPECT_THROW(StartSdks(), Error);
    EXPECT_TRUE(RunUntil([] { return Center().CurrentState() == State::Normal; }, 1));

    Restart();
    // The override must be in place before the start. The center is then Normal as soon as
    // StartSdks returns, with no frames run.
    BuildSettings::OverrideDebug(true);
    StartSdks();
    EXPECT_EQ(Center().CurrentState(), State::Normal);
}

// Fails in Start under a known name and message. A completion reported after the failure must not
// move the chain on.
struct BrokenSdk : Init::InitializerBase {
    void Start(std::function<void()> onDone) override
    {
        Panic({GetPluginName(), "no key"});
        onDone();
    }
    std::string GetPluginName() const override { return "Broken"; }
};

TEST_F(Monetization, AFailingInitializerEndsTheChain)
{
    // The completion callback fails the test when it runs, which catches a chain that continues
    // after the error.
    Center().Initialize({std::make_shared<BrokenSdk>()}, [] { ADD_FAILURE(); });
    EXPECT_TRUE(TookError("Current Plugin=Broken\nError Msg=no key"));
    EXPECT_EQ(Center().CurrentState(), State::Initializing);
}

struct CustomOnly : SARVIKMonetization::Event::IEventSendable {
    void Send(const std::string& msg) override { sent += msg + " "; }
    std::string sent;
};

// Records the start event given by level; the other overloads drop their events.
struct GameOnly : SARVIKMonetization::Event::IGameEventSendable {
    void SendGameStartEvent(int level) override { sent += fmt::format("start{} ", level); }
    void SendGameStartEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
    void SendGameWinEvent(int /*level*/) override {}
    void SendGameWinEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
    void SendGameLoseEvent(int /*level*/) override {}
    void SendGameLoseEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
    std::string sent;
};

// Inherits the string of CustomOnly, so both kinds of event end up in one place and a single empty
// string proves removal from both lists.
struct BothKinds : CustomOnly, SARVIKMonetization::Event::IGameEventSendable {
    void SendGameStartEvent(int level) override { sent += fmt::format("start{} ", level); }
    void SendGameStartEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
    void SendGameWinEvent(int /*level*/) override {}
    void SendGameWinEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
    void SendGameLoseEvent(int /*level*/) override {}
    void SendGameLoseEvent(SARVIKMonetization::Event::GameEventSender::GameEventArgs /*args*/) override {}
};

TEST_F(Monetization, ASenderOfEitherKindLeavesEveryListItIsOn)
{
    BuildSettings::OverrideDebug(true);
    StartSdks();
    SARVIKMonetization::Event::GameEventSender senders;
    const auto custom = std::make_shared<CustomOnly>();
    const auto both = std::make_shared<BothKinds>();
    const auto gameOnly = std::make_shared<GameOnly>();
    const auto kept = std::make_shared<GameOnly>();
    senders.RegisterCustomEventSender(custom);
    senders.RegisterCustomEventSender(both);
    senders.RegisterGameEventSender(both);
    senders.RegisterGameEventSender(gameOnly);
    senders.RegisterGameEventSender(kept);

    // This sender is on the custom list alone. Unregister has to accept a sender that is missing
    // from the other list.
    EXPECT_NO_THROW(senders.Unregister(custom));
    senders.Unregister(both);
    EXPECT_NO_THROW(senders.Unregister(gameOnly));
    senders.SendCustomEvent("Level_1");
    senders.SendGameStartEvent(1);
    EXPECT_EQ(custom->sent, "");
    EXPECT_EQ(both->sent, "");
    EXPECT_EQ(gameOnly->sent, "");
    // The sender that stays registered proves that the start event really went out; otherwise the
    // empty strings above would prove nothing.
    EXPECT_EQ(kept->sent, "start1 ");
}

} // namespace
