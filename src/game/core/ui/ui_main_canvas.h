#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Rect;
}

namespace Pellorin::GeneralGameTool {

/// The canvas of the widgets that float over the world: health bars, name tags, numbers.
class UIMainCanvas : public GameCore::UI::UIRoot {
public:
    static inline engine::Ref<UIMainCanvas> Instance;

    static void Describe(engine::Type<UIMainCanvas>& type);

    void Initial() override;

    /// Takes in a widget, upright and unscaled.
    void SetIn(engine::Node& transform) const;

    engine::Ref<engine::Rect> RectTransform;
    float screenWidth = 0; ///< Pixels, at start-up.
    float screenHeight = 0;
    float ratio = 0; ///< Height to width.

private:
    engine::Ref<engine::Node> m_cloneUIRoot;
    bool m_setDDOL = true; ///< Kept across scene loads.
};

} // namespace Pellorin::GeneralGameTool
