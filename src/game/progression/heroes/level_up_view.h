#pragma once

#include "engine/base/slot.h"
#include "game/core/framework/scene_roots.h"

class HeroLevelUpCard;

namespace engine {
class Text;
}

/// The hero's level screen: the player's name, the stat points left, and a card per stat to spend them on.
class LevelUpView : public Pellorin::GameCore::UI::UIRoot {
public:
    /// Raised after each refresh, for every card to redraw.
    static inline engine::Slot<engine::Event<>> OnRefresh;

    static void Describe(engine::Type<LevelUpView>& type);

    void Initial() override {}

    void Refresh();
    /// Takes back every point spent on the current hero.
    void Button_ResetLevel();

private:
    void OnEnable() override;
    void Redraw();
    void ShowCardsByRank();
    engine::Task<> ResetLevel();

    engine::Ref<engine::Text> m_playerNameText;
    engine::Ref<engine::Text> m_remainingPointsText;
    std::vector<engine::Ref<HeroLevelUpCard>> heroLevelUpCards;
};
