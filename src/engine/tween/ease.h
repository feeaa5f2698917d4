#pragma once

namespace engine {

/// How a change is spread over its time: `In` starts slowly, `Out` ends slowly. Content writes the name.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the change that is done at `t`, which is clamped to 0..1. Exactly 0 and 1 at the ends; the back and
/// elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace engine
