#pragma once

#include "engine/base/slot.h"
#include "game/core/framework/scene_roots.h"

namespace engine {
class Text;
}

/// The hero's level screen: the player's name and the stat points left to spend. It has no stat cards yet.
class LevelUpView : public Pellorin::GameCore::UI::UIRoot {
public:
    static inline engine::Slot<engine::Event<>> OnRefresh;

    static void Describe(engine::Type<LevelUpView>& type);

    void Initial() override {}

    void Refresh();

private:
    void OnEnable() override { Redraw(); }
    void Redraw();

    engine::Ref<engine::Text> m_playerNameText;
    engine::Ref<engine::Text> m_remainingPointsText;
};
