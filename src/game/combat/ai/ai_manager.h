#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class Enemy;
class Hero;
} // namespace ProjectVQ

/// Lets only the enemies near the hero think and show. Each time the hero has moved a metre it alerts those that it
/// has come near, calls off those it has left behind, and switches far idle ones off and near ones on again.
class AiManager : public engine::Component {
public:
    static inline engine::Ref<AiManager> instance;

    static void Describe(engine::Type<AiManager>& type);

    /// One pass over the living enemies.
    void EnemyCalculate();

    std::vector<engine::Ref<ProjectVQ::Enemy>> aliveEnemies; ///< As of the last pass.
    float closestEnemyDistance = 15;                         ///< Metres within which idle enemies may be on.
    int enemiesWithin1Meter = 0; ///< Those that pressed on the hero in the last pass, from up to two metres.

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    void ReviewActive(ProjectVQ::Enemy& enemy, const ProjectVQ::Hero& hero) const;
    void ReviewInactive(ProjectVQ::Enemy& enemy, const ProjectVQ::Hero& hero) const;
    void PublishCount(const ProjectVQ::Hero& hero);

    engine::Vec3 lastPoint;
    std::string enemiesWithin1MeterStatsGUID;
};
