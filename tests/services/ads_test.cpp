/*
 * Checks which ad events are raised and in what order. The handlers each append a word to one
 * string, and a test compares that string after letting a few frames pass. A last test checks when
 * the social kit becomes ready.
 */
#include "services/social.h"
#include "tests/services_support/services_test.h"

namespace services {
namespace {

using testing::ElementsAre;

class AdsTest : public tests::ServicesTest {
protected:
    AdsTest()
    {
        Ads().OnRewarded.Add([this] { m_events += "reward "; });
        Ads().OnRewardedVideoClosed.Add([this] { m_events += "close "; });
        Ads().OnRewardedVideoShowFailed.Add([this](const AdError&) { m_events += "failure "; });
        Ads().OnRewardedVideoLoadFailed.Add([this](const std::string& id, const AdError&) { m_events += id + " "; });
        Ads().OnRewardedVideoAvailabilityChanged.Add([this](bool some) { m_events += some ? "some " : "none "; });
        Ads().OnInterstitialReady.Add([this] { m_events += "ready "; });
        Ads().OnInterstitialClosed.Add([this] { m_events += "gone "; });
    }

    std::string Events()
    {
        // Nothing may have arrived since the last look, because events belong to a later frame and
        // not inside the call that causes them.
        EXPECT_EQ(m_events, "") << "an event was raised inside a call";
        RunFrames(3);
        // Hands out the record and empties it, so each look covers only what came since the one
        // before.
        return std::exchange(m_events, "");
    }

private:
    std::string m_events;
};

TEST_F(AdsTest, RewardsOnlyAVideoThatThePresenterShowedToTheEnd)
{
    Ads().ShowRewardedVideo("NoView");
    EXPECT_EQ(Events(), "failure ");

    engine::Completion<bool> card;
    std::vector<std::string> shown;
    Ads().SetPresenter([&](const std::string& placement) {
        shown.push_back(placement);
        // Each show gets a fresh completion, which the test then finishes: true for watched to the
        // end, false for closed early.
        card = engine::Completion<bool>();
        return card.GetTask();
    });
    Ads().ShowRewardedVideo("Roulette");
    // The first video is still open, so this one fails without reaching the presenter, and its
    // name is missing from the list at the end.
    Ads().ShowRewardedVideo("WhileShowing");
    EXPECT_EQ(Events(), "failure ");
    card.Succeed(true);
    EXPECT_EQ(Events(), "reward close ");

    Ads().ShowRewardedVideo("Gold");
    card.Succeed(false);
    EXPECT_EQ(Events(), "close ");

    Ads().ShowRewardedVideo("Broken");
    card.Fail(std::make_exception_ptr(engine::Error("no card")));
    EXPECT_EQ(Events(), "failure ");
    EXPECT_TRUE(TookError("no card"));
    EXPECT_THAT(shown, ElementsAre("Roulette", "Gold", "Broken"));
}

TEST_F(AdsTest, FollowsAScript)
{
    Services().Ads().Script(AdOutcome::WatchedLateReward);
    Ads().Initialize();
    Ads().ShowRewardedVideo("Roulette");
    // Here the close comes before the reward, the reverse of the presenter's order above, so a
    // game must not take a close for a refusal.
    EXPECT_EQ(Events(), "some close reward ");
    Ads().ShowInterstitial();
    EXPECT_EQ(Events(), "gone ready ");

    Services().Ads().SetAvailable(false);
    Ads().LoadRewardedVideo("0");
    Ads().ShowRewardedVideo("Roulette");
    // The 0 is the id whose load failed, as the handler writes it, not a count.
    EXPECT_EQ(Events(), "none 0 failure ");
}

TEST_F(AdsTest, TheSocialKitIsReadyAFrameAfterItsStart)
{
    RunFrames();
    Social().Initialize();
    EXPECT_FALSE(Social().IsInitialized());
    RunFrames();
    EXPECT_TRUE(Social().IsInitialized());
}

} // namespace
} // namespace services
