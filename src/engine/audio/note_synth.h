#pragma once

#include "engine/audio/sound.h"
#include "engine/base/random.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

inline std::size_t SamplesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

/// One note of a layer, held for `held` seconds, in mono. A `frequency` of 0 stands for the layer's own pitch.
std::vector<float> SynthesizeNote(const SoundLayer& layer, float frequency, float held, RandomSource& noise);

} // namespace engine
