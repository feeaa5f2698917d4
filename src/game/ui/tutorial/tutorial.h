#pragma once

#include "engine/scene/component.h"

class ExitPoint;

namespace ProjectVQ {
class Enemy;
}

/// The tutorial level: its enemies, its exit and the path that leads the player through it.
class Tutorial : public engine::Component {
public:
    static void Describe(engine::Type<Tutorial>& type);

    /// The tutorial level that stands, or none.
    static engine::Ref<Tutorial> Current();

    /// Wakes the enemies and the boss.
    void InitCharacter();
    /// A soul total that cannot be reached without the boss.
    int GetBiosMass() const;
    engine::Vec3 GetStartPoint() const { return startPoint->Position(); }

    void OpenNextPath();
    void StopPath() const;
    void OpenExitPoint();

    engine::Ref<engine::Node> startPoint;
    engine::Ref<engine::Node> lastBoss;
    engine::Ref<engine::Node> pickRuneHint;
    engine::Ref<engine::Node> pickRunetutorialWall;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Task<> GoToTown();

    engine::Ref<engine::Node> endPoint;
    engine::Ref<ExitPoint> exitPoint;
    engine::Ref<engine::Node> enemyContainer;
    engine::Ref<engine::Node> bossContainer;
    std::vector<engine::Ref<engine::Node>> paths; ///< Where the guide path leads, in order.

    std::vector<engine::Ref<ProjectVQ::Enemy>> characters;
    std::vector<engine::Ref<ProjectVQ::Enemy>> boss;
    int pathIndex = 0;
    bool seeBoss = false;
};
