#pragma once

#include "engine/base/color.h"
#include "game/core/framework/scene_roots.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The town's way into the battle pass: how far the next rank is, and whether a reward waits.
class BattlePassButton : public Pellorin::GameCore::UI::UIRoot {
public:
    static inline engine::Ref<BattlePassButton> instance;

    static void Describe(engine::Type<BattlePassButton>& type);

    void Initial() override;
    void Refresh();

private:
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> RankText;
    engine::Ref<engine::Image> baseButton;
    engine::Color collectableColor;
    engine::Color defaultColor;
    engine::Ref<engine::Node> collectableText;
    engine::Ref<engine::Node> defaultText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Button> clickBtn;
};
