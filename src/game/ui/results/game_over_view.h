#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Shown, through `MenuManager::SetGameOverView`, when the hero has died. Its countdown stands still: only its buttons
/// lead on.
class GameOverView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<GameOverView>& type);

    void Initial() override {}

    /// Returns to town and closes the view.
    void EnableLeaderBoard();
    /// Returns to town, and leaves the closing to whoever calls it.
    void ForceReload();

private:
    void OnEnable() override;

    engine::Ref<engine::Image> m_countDownCircleImage;
    engine::Ref<engine::Text> m_countDownText;
    engine::Ref<engine::Node> dropZone;
    float m_timer = 0; ///< Seconds.
};
