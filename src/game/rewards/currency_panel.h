#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Text;
}

namespace ProjectVQ::UI {

/// The player's gold, keys, hammers and gems, at the top of the screen.
class CurrencyPanel : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<CurrencyPanel>& type);

    void Initial() override { m_inited = true; }

    /// Shows the cached counts, so reload what has changed first.
    void UpdateTextWithPlayer();

private:
    engine::Ref<engine::Node> hammerRect;
    engine::Ref<engine::Text> m_goldText;
    engine::Ref<engine::Text> m_keyText;
    engine::Ref<engine::Text> m_hammerText;
    engine::Ref<engine::Text> m_gemText;
    bool m_inited = false;
};

} // namespace ProjectVQ::UI
