#pragma once

#include "services/ads.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace services {

/// How a rewarded video goes.
enum class AdOutcome {
    Watched,           ///< Rewarded, then closed.
    WatchedLateReward, ///< Closed, then rewarded in the next frame.
    ClosedEarly,
    ShowFailed,
    Silent, ///< Nothing is reported; the test raises the events itself, or never.
};

/// An ad network that always has an ad: whatever the presenter shows.
class LocalAds : public AdService {
public:
    void Initialize() override;
    void ValidateIntegration() override;
    void LoadRewardedVideo(std::string instanceId) override;
    void ShowRewardedVideo(std::string placement) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void SetPaused(bool paused) override { m_paused = paused; }
    bool IsPaused() const override { return m_paused; }
    void SetPresenter(AdPresenter presenter) override { m_presenter = std::move(presenter); }

    /// Raises the events of earlier frames.
    void Deliver();

    // For tests.

    /// Ads go this way without being presented, until it is set to none again.
    void Script(std::optional<AdOutcome> outcome) { m_script = outcome; }
    /// Reports the change. Without ads, loading and showing a video fail.
    void SetAvailable(bool available);
    /// Raised inside each call that asks for a rewarded video, with its placement.
    engine::Event<const std::string&> OnVideoRequested;

private:
    struct Report {
        std::int64_t frame;
        std::function<void()> raise;
    };

    void Later(std::function<void()> raise);
    void Show(const std::string& placement, const std::function<void(AdOutcome)>& report);
    void ReportVideo(AdOutcome outcome);

    AdPresenter m_presenter;
    std::optional<AdOutcome> m_script;
    std::deque<Report> m_reports;
    bool m_available = true;
    bool m_showing = false;
    bool m_paused = false;
};

} // namespace services
