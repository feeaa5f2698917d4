#pragma once

#include "engine/behavior/behavior_task.h"

namespace ProjectVQ {
class Enemy;
}

/// Has a frightened enemy run away from the hero, until it arrives or has been stuck for a while.
class Fear : public engine::BehaviorTask {
public:
    static void Describe(engine::Type<Fear>& type);

private:
    void OnSetUp() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    std::optional<engine::Vec3> StraightAway() const;
    std::optional<engine::Vec3> AnyWayOut() const;

    float fearDistance = 0; ///< Metres, at most.
    float fearMinDistance = 0;
    float fearSpeed = 2.5F; ///< Times a tenth of its movement speed.
    float giveupTime = 2;   ///< Seconds.

    engine::Ref<ProjectVQ::Enemy> ai;
    engine::Vec3 destination;
    double startTime = 0;
    std::optional<float> tempAgentSpeed; ///< Its speed from before, while it flees.
};
