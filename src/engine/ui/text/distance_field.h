#pragma once

#include "engine/ui/text/typeface.h"

namespace engine {

/// How many pixels a distance field reaches to either side of the glyph's edge.
inline constexpr int kFieldReach = 14;

/// The glyph with `kFieldReach` pixels around it, each pixel telling how far it is from the edge: 0 is the full reach
/// outside, 255 the full reach inside. One such picture gives a sharp glyph, and its outline, at any size.
GlyphCoverage ToDistanceField(const GlyphCoverage& glyph);

} // namespace engine
