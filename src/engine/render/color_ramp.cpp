/*
 * Blends linearly between evenly spaced colours, and fills them from content.
 */
#include "engine/render/color_ramp.h"

#include "engine/base/text.h"
#include "engine/reflect/codec.h"

namespace engine {

Color ColorRamp::At(float share) const
{
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    // With three colours a share of 0.75 gives place 1.5, halfway from the second to the third.
    const auto before = static_cast<std::size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

void ReadValue(ColorRamp& out, const Value& value)
{
    // A list that starts with a number holds the channels of one colour, not several colours.
    const bool isOneColor = value.items.empty() || ParseFloat(value.items.front().text);
    out.colors.clear();
    for (const Value& color : isOneColor ? std::span(&value, 1) : std::span(value.items)) {
        ReadValue(out.colors.emplace_back(), color);
    }
}

} // namespace engine
