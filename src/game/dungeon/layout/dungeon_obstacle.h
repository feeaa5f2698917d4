#pragma once

#include "engine/scene/component.h"

namespace engine {
class NavObstacle;
}

/// Switches the navigation obstacles of a prop off for a while.
class DungeonObstacle : public engine::Component {
public:
    void TempClose();
    /// Gives each obstacle back the state that `TempClose` found.
    void Resume();

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::NavObstacle>> navMeshObstacles;
    std::vector<bool> navMeshObstaclesBool;
};
