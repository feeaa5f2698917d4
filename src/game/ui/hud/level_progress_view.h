#pragma once

#include "game/core/framework.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The level's objective: its name, goal, soul bar, timer and quest counter, and the banner that announces it.
class LevelProgressView : public UIRoot {
public:
    static void Describe(engine::Type<LevelProgressView>& type);

    void Initial() override {}

    void SetLevelText(std::string_view text) const;
    void EnableDungeonTimer(bool enable) const { m_dungeonTimer->SetActive(enable); }
    void EnableQuestPointCounter(bool enable) const { m_questPointCounter->SetActive(enable); }
    /// Seconds left.
    void SetDungeonTime(float time) const;
    void SetQuestPointCount(int cur, int goal) const;

    /// Just the goal and the soul bar.
    void ResumeAll() const { ShowOnlyGoal(true); }
    void DisableAll() const { ShowOnlyGoal(false); }
    void DisableProgressBar() const { m_progressBarRoot->SetActive(false); }
    void PlayProgress() const;

    /// Both are terms. An empty `desc` leaves the goal as it was.
    void ShowQuestStart(std::string_view title, std::string_view desc) const;
    void ShowTutorial() const;

private:
    void ShowOnlyGoal(bool shown) const;

    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Node> m_progressBarRoot;
    engine::Ref<engine::Animator> m_progressFx; ///< Plays its state "Pulse".
    engine::Ref<engine::Text> m_questDescText;
    engine::Ref<engine::Node> m_dungeonTimer;
    engine::Ref<engine::Text> m_dungeonTimerText;
    engine::Ref<engine::Node> m_questPointCounter;
    engine::Ref<engine::Text> m_questPointCounterText;
    engine::Ref<engine::Node> m_questStartUIRoot;
    engine::Ref<engine::Text> m_questStartTitleText;
    engine::Ref<engine::Text> m_questStartDescText;
};
