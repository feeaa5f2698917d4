#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

/// The drawing of one link of a chain or beam: its two ends, which whoever makes it places.
class ChainedVisual : public engine::Component {
public:
    static void Describe(engine::Type<ChainedVisual>& type);

    engine::Ref<engine::Node> startPoint;
    engine::Ref<engine::Node> endPoint;
};

/// Lightning that strikes one of its points at random, every so often.
class LightningStrike : public engine::Component {
public:
    static void Describe(engine::Type<LightningStrike>& type);

private:
    void OnUpdate() override;

    std::vector<engine::Ref<engine::Node>> targets;
    float attackInterval = 1; ///< Seconds.
    double lastAttackTime = 0;
    engine::Ref<engine::ParticleSystem> pfx;
};

/// Stretches its node along x to span half the way between two points, so that a bolt drawn on it reaches across.
class LightningSizeController : public engine::Component {
public:
    static void Describe(engine::Type<LightningSizeController>& type);

private:
    void OnUpdate() override;

    engine::Ref<engine::Node> pointA;
    engine::Ref<engine::Node> pointB;
};

/// A beam that, whenever it is shown, points away from the hero through itself.
class ArcaneBeam : public engine::Component {
private:
    void OnEnable() override;
};
