/*
 * Plays the part of an ad network whose answers come later. Loading and showing put their reports
 * in a queue through Later, and Deliver raises them in a subsequent frame, so game code does not
 * get them inside its own call. OnVideoRequested is the exception and is raised at once. A show
 * takes its outcome from the script if one is set, otherwise from the presenter by way of Present.
 */
#include "services/local/local_ads.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace services {
namespace {

constexpr int kLoadFailed = 1;
constexpr int kShowFailed = 2;

// The parameters are values because the coroutine may outlive the call that started it. `end` runs
// after a failure too; otherwise m_showing would stay set and block later ads.
engine::Task<> Present(AdPresenter presenter, std::string placement, std::function<void(AdOutcome)> end)
{
    AdOutcome outcome = AdOutcome::ShowFailed;
    try {
        outcome = co_await presenter(std::move(placement)) ? AdOutcome::Watched : AdOutcome::ClosedEarly;
    } catch (...) {
        engine::LogFailure("Showing an ad", std::current_exception());
    }
    end(outcome);
}

} // namespace

void LocalAds::Initialize()
{
    Later([this] {
        OnInitialized.Raise();
        OnRewardedVideoAvailabilityChanged.Raise(m_available);
    });
}

void LocalAds::ValidateIntegration()
{
    engine::Log::Info("The ad service {} a view to show ads in.", m_presenter ? "has" : "lacks");
}

void LocalAds::LoadRewardedVideo(std::string instanceId)
{
    if (m_available) {
        Later([this] { OnRewardedVideoAvailabilityChanged.Raise(m_available); });
    } else {
        Later([this, instanceId] { OnRewardedVideoLoadFailed.Raise(instanceId, {kLoadFailed, "There is no ad."}); });
    }
}

void LocalAds::ShowRewardedVideo(std::string placement)
{
    OnVideoRequested.Raise(placement);
    Show(placement, [this](AdOutcome outcome) { ReportVideo(outcome); });
}

void LocalAds::LoadInterstitial()
{
    if (m_available) {
        Later([this] { OnInterstitialReady.Raise(); });
    }
}

void LocalAds::ShowInterstitial()
{
    Show("DefaultInterstitial", [this](AdOutcome outcome) {
        // A failed show also counts as closed here, and the next ad is requested right away.
        if (outcome != AdOutcome::Silent) {
            OnInterstitialClosed.Raise();
            LoadInterstitial();
        }
    });
}

void LocalAds::Deliver()
{
    // Reports are queued in frame order, so checking the front is enough. Those added while
    // raising carry the current frame and wait, which also ends the loop.
    while (!m_reports.empty() && m_reports.front().frame < engine::Time::Frame()) {
        const Report report = std::move(m_reports.front());
        m_reports.pop_front();
        report.raise();
    }
}

void LocalAds::SetAvailable(bool available)
{
    m_available = available;
    // Captures the value, so two changes in one frame are each reported as they were made.
    Later([this, available] { OnRewardedVideoAvailabilityChanged.Raise(available); });
}

void LocalAds::Later(std::function<void()> raise)
{
    m_reports.push_back({engine::Time::Frame(), std::move(raise)});
}

void LocalAds::Show(const std::string& placement, const std::function<void(AdOutcome)>& report)
{
    const auto end = [this, report](AdOutcome outcome) { Later([report, outcome] { report(outcome); }); };
    // A second ad during a presentation fails by itself and leaves the first one running.
    if (!m_available || m_showing || (!m_script && !m_presenter)) {
        end(AdOutcome::ShowFailed);
    } else if (m_script) {
        end(*m_script);
    } else {
        // Set before Present, in case the ad ends within that call.
        m_showing = true;
        Present(m_presenter, placement, [this, end](AdOutcome outcome) {
            m_showing = false;
            end(outcome);
        });
    }
}

void LocalAds::ReportVideo(AdOutcome outcome)
{
    switch (outcome) {
    case AdOutcome::Watched:
        OnRewarded.Raise();
        OnRewardedVideoClosed.Raise();
        break;
    case AdOutcome::WatchedLateReward:
        OnRewardedVideoClosed.Raise();
        // With a script, a show in frame 10 closes in frame 11 and rewards in frame 12, if Deliver
        // runs every frame.
        Later([this] { OnRewarded.Raise(); });
        break;
    case AdOutcome::ClosedEarly:
        OnRewardedVideoClosed.Raise();
        break;
    case AdOutcome::ShowFailed:
        OnRewardedVideoShowFailed.Raise({kShowFailed, "The ad could not be shown."});
        break;
    case AdOutcome::Silent:
        break;
    }
}

} // namespace services
