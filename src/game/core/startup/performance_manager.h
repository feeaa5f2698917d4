#pragma once

#include "engine/scene/component.h"

/// Holds the game at the frame rate that its rules count in.
class PerformanceManager : public engine::Component {
public:
    static void Describe(engine::Type<PerformanceManager>& type);

private:
    void OnWake() override;

    // A screen size that content may note here; the game reads neither.
    int targetWidth = 0;
    int targetHeight = 0;
};
