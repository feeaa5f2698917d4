#pragma once

#include "engine/scene/component.h"

/// Holds the game at the frame rate that its rules count in.
class PerformanceManager : public engine::Component {
private:
    void OnWake() override;
};
