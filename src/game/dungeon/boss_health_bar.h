#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ {
class Enemy;
}

/// The boss's name and health bar, whose trailing fill follows the health down.
class BossHealthBar : public engine::Component {
public:
    static void Describe(engine::Type<BossHealthBar>& type);

    void SetBoss(engine::Ref<ProjectVQ::Enemy> enemy);
    /// Brings the health bar in; from then on it follows the boss.
    void BossRoomStart();

    engine::Ref<ProjectVQ::Enemy> boss;
    bool bossRoomStart = false; ///< The health bar follows the boss.

protected:
    /// Sets the bar to the boss's health and lets the trail catch up; false, changing nothing, once it has none left.
    bool FollowBossHealth();
    void SetBothFills(float amount);

    engine::Ref<engine::Image> hpFill;
    engine::Ref<engine::Image> tempHpFill; ///< Trails behind the health.
    engine::Ref<engine::CanvasGroup> bossHpBarCanvasGroup;
    engine::Ref<engine::Text> bossName;
    engine::Ease easeType = engine::Ease::Linear;
};
