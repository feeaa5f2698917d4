#pragma once

#include "engine/render/pixels.h"

namespace engine {

/// The white pictures that the engine draws itself, for particles, shadows, ribbons and markers.
enum class Stamp {
    Soft,   ///< A glow that fades from its middle.
    Shadow, ///< A disc with a blurred rim.
    Disc,
    Square,
    Diamond,
    Ring,  ///< Sharp outside, fading inward, like a shock wave.
    Star,  ///< A sparkle of four points.
    Puff,  ///< A lumpy cloud.
    Flame, ///< A drop with its point up.
    Beam,  ///< A band that fades toward its top and bottom.
};

Pixels Rasterise(Stamp stamp, int side);

} // namespace engine
