#pragma once

#include "engine/scene/component.h"

#include <span>

/// Leads a new player to a goal with a trail of steps, which vanish as the hero reaches them.
class PathFinder : public engine::Component {
public:
    static inline engine::Ref<PathFinder> instance;

    static void Describe(engine::Type<PathFinder>& type);

    void NewPathFind(engine::Ref<engine::Node> dest);
    /// The same, and the trail is laid again whenever the hero strays from it.
    void GuideTo(engine::Ref<engine::Node> dest);
    void StopPath();
    void SwitchRePath(bool tf) { rePath = tf; }

    /// For trying it out: a trail to a cube that can be moved about.
    void TestPath();
    void CreateCube();

    /// The one nearest to the hero; none of none.
    static engine::Ref<engine::Node> GetClosestWaypoint(std::span<const engine::Ref<engine::Node>> waypoints);
    /// Whether no step of the trail shows.
    bool CheckAllPathClose() const;

    engine::Ref<engine::Node> destination;
    std::vector<engine::Ref<engine::Node>> currentSteps; ///< From the hero toward the goal.
    bool isPathFinding = false;
    bool rePath = true;

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    void SpawnNewWaypoint();
    void LayStepsBetween(const engine::Vec3& from, const engine::Vec3& to);
    engine::Node& GetUseablePathHint();
    void HideAllSteps();
    void HideReachedSteps();

    std::vector<engine::Ref<engine::Node>> steps; ///< Every step ever made; the hidden ones are free.
    float stepGap = 1;                            ///< Metres, like the next two.
    float stepWidth = 0.25F;
    float distanceAwayToRecalculate = 4;
    engine::Ref<engine::Node> testDest;
    engine::Ref<engine::Node> testPathObj; ///< The cube that a test trail leads to.
    float totalDistance = 0;               ///< Metres, of the last segment laid.
    int stepCount = 0;                     ///< Places for steps on the last segment laid, its ends included.
};
