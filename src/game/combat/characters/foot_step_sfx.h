#pragma once

#include "engine/scene/component.h"

/// Lets the clips of a model sound its steps.
class FootStepSFX : public engine::Component {
public:
    static void Describe(engine::Type<FootStepSFX>& type);

    void PlayFootStep();
};
