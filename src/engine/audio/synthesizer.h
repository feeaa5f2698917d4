#pragma once

#include "engine/audio/note_synth.h"

#include <array>
#include <cstdint>

namespace engine {

/// Left and right at `kSampleRate`.
using StereoSamples = std::vector<std::array<std::int16_t, 2>>;

/// Makes a sound, the same each time and with its peak at its `volume`. What rings on past the end of a loop is heard
/// at its beginning, so there is no seam. Any thread may call it.
StereoSamples Synthesize(const Sound& sound);

} // namespace engine
