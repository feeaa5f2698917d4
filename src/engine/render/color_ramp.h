#pragma once

#include "engine/base/color.h"

#include <vector>

namespace engine {

struct Value;

/// Colours spread evenly from 0 to 1. Content writes one colour or a list: `[white, orange, "#ff000000"]`.
struct ColorRamp {
    Color At(float share) const;

    std::vector<Color> colors{kWhite};
};

void ReadValue(ColorRamp& out, const Value& value);

} // namespace engine
