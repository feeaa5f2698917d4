#pragma once

#include "game/core/framework.h"

namespace engine {
class Text;
}

/// Shows the hero's level, and a mark while stat points wait to be spent.
class HeroLevelManager : public UIRoot {
public:
    static inline engine::Ref<HeroLevelManager> instance;

    static void Describe(engine::Type<HeroLevelManager>& type);

    void Initial() override {}

    engine::Ref<engine::Node> levelUpNotification;
    int unSpentStatsPoint = 0; ///< The mark asks the hero's level record instead.

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    engine::Ref<engine::Text> m_heroLevelText;
    engine::Ref<engine::Text> m_levelUpViewHeroLevelText;
};
