#pragma once

#include "engine/tween/ease.h"
#include "game/core/framework/scene_roots.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// The banner at the moment of a win. Activate its node to show it; it hides by itself.
class GameWinView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<GameWinView>& type);

    void Initial() override {}

    void Button_Back() { GetNode().SetActive(false); }

private:
    void OnEnable() override;

    engine::Routine FadeAway();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Node> bannerObject;
    engine::Ease ease = engine::Ease::OutBack;
};
