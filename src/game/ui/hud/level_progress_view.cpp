/*
 * Calls write straight to the HUD nodes and texts that Describe binds, so the view keeps no state
 * beyond what those nodes show, and its methods can be const. Announcing a quest fills a banner,
 * raises it and leaves a timer to lower it, while the standing goal takes the same description
 * when there is one.
 */
#include "game/ui/hud/level_progress_view.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/graphics/text.h"

using namespace engine;

namespace {

constexpr float kBannerSeconds = 2;

} // namespace

ENGINE_REGISTER(LevelProgressView);

void LevelProgressView::Describe(Type<LevelProgressView>& type)
{
    using Self = LevelProgressView;
    type.Field("levelText", &Self::m_levelText);
    type.Field("progressBarRoot", &Self::m_progressBarRoot);
    type.Field("progressFx", &Self::m_progressFx);
    type.Field("questDescText", &Self::m_questDescText);
    type.Field("dungeonTimer", &Self::m_dungeonTimer);
    type.Field("dungeonTimerText", &Self::m_dungeonTimerText);
    type.Field("questPointCounter", &Self::m_questPointCounter);
    type.Field("questPointCounterText", &Self::m_questPointCounterText);
    type.Field("questStartUIRoot", &Self::m_questStartUIRoot);
    type.Field("questStartTitleText", &Self::m_questStartTitleText);
    type.Field("questStartDescText", &Self::m_questStartDescText);
}

void LevelProgressView::SetLevelText(std::string_view text) const
{
    m_levelText->SetText(text);
}

void LevelProgressView::SetDungeonTime(float time) const
{
    // The fraction is dropped before the split: 125.7 becomes 125, which gives 2 minutes and 5
    // seconds.
    const int seconds = Truncate(time);
    m_dungeonTimerText->SetText(Format("{0}:{1:00}", seconds / 60, seconds % 60));
}

void LevelProgressView::SetQuestPointCount(int cur, int goal) const
{
    m_questPointCounterText->SetText(fmt::format("{}/{}", cur, goal));
}

void LevelProgressView::PlayProgress() const
{
    m_progressFx->Play("Pulse", 0, 0);
}

void LevelProgressView::ShowQuestStart(std::string_view title, std::string_view desc) const
{
    Log::Info("ShowQuestStart");
    m_questStartTitleText->SetTerm(title);
    if (desc.empty()) {
        // The banner may still hold the description of an earlier quest, so it has to be blanked.
        m_questStartDescText->SetText("");
    } else {
        m_questStartDescText->SetTerm(desc);
        m_questDescText->SetTerm(desc);
    }
    m_questStartUIRoot->SetActive(true);
    // IfAlive ties the callback to this view, as the lambda holds a bare `this` and the view could
    // go before the time is up.
    TimerManager::Schedule(kBannerSeconds, IfAlive(*this, [this] { m_questStartUIRoot->SetActive(false); }));
}

void LevelProgressView::ShowTutorial() const
{
    m_questDescText->SetTerm("WinningConditionDescription_Normal");
    SetLevelText("");
}

void LevelProgressView::ShowOnlyGoal(bool shown) const
{
    // These two go off whichever way `shown` is, so ResumeAll does not bring back a timer or
    // counter; their own Enable calls must follow it.
    EnableDungeonTimer(false);
    EnableQuestPointCounter(false);
    m_questDescText->GetNode().SetActive(shown);
    m_progressBarRoot->SetActive(shown);
}
