#pragma once

#include "engine/layout/transform_rule.h"
#include "engine/reflect/type.h"

// These draw from the shared random source, so two floors of one seed differ in how their props are turned.

/// Turns a prop any way about the vertical.
class TransformRule_RandomYRot360 : public engine::TransformRule {
public:
    void Adjust(engine::PropPose& pose) const override;
};

/// Gives every second tile or so a quarter turn.
class TransformRule_TileRandomYRot : public engine::TransformRule {
public:
    void Adjust(engine::PropPose& pose) const override;
};

/// Turns a prop, and shifts it by up to a metre along each of X and Z.
class TransformRuleScatterWithRandomYRot : public engine::TransformRule {
public:
    static void Describe(engine::Type<TransformRuleScatterWithRandomYRot>& type);

    void Adjust(engine::PropPose& pose) const override;

private:
    float maxAngle = 360; ///< Degrees to either side.
};
