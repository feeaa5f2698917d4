/*
 * Renders one note of a layer in blocks of 16 samples. Pitch, modulation depth and filter
 * frequencies are read once a block; the oscillators or the noise are summed, driven, filtered and
 * then shaped by an envelope that ramps across the block. Oscillators, filters and the envelope's
 * level carry their state from block to block, so the blocks must be made in order.
 */
#include "engine/audio/note_synth.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Below half the sample rate, where the tangent in Filter::Process would run off to infinity.
constexpr float kHighestFrequency = 0.45F * kSampleRate;
/// Samples between two readings of the sweeps and the envelope.
constexpr std::size_t kBlock = 16;

float Fraction(float phase)
{
    return phase - std::floor(phase);
}

float SineOf(float turns)
{
    return std::sin(2 * kPi * turns);
}

/// Rounds off a wave's jump over the two samples around it, which keeps high notes from aliasing.
float EdgeCorrection(float phase, float stride)
{
    // The first sample after the jump. At phase 0.01 and stride 0.04, `t` is 0.75 and the
    // correction -0.5625, which lifts the saw from -0.98 to about -0.42.
    if (phase < stride) {
        const float t = 1 - phase / stride;
        return -t * t;
    }
    if (phase > 1 - stride) {
        const float t = 1 - (1 - phase) / stride;
        return t * t;
    }
    return 0;
}

float SawAt(float phase, float stride)
{
    return 2 * phase - 1 - EdgeCorrection(phase, stride);
}

struct Oscillator {
    /// `stride` is in turns a sample, `depth` in radians.
    float Next(Waveform wave, float stride, float ratio, float depth)
    {
        // Tuned before both phases advance, so a detuned copy keeps its modulator at the same
        // ratio.
        stride *= tuning;
        phase = Fraction(phase + stride);
        modulatorPhase = Fraction(modulatorPhase + stride * ratio);
        const float at = depth > 0 ? Fraction(phase + depth * SineOf(modulatorPhase) / (2 * kPi)) : phase;
        switch (wave) {
        case Waveform::Triangle:
            // The quarter turn makes the triangle begin at 0 and rise, as the sine does.
            return 1 - 4 * std::abs(Fraction(at + 0.25F) - 0.5F);
        case Waveform::Saw:
            return SawAt(at, stride);
        case Waveform::Square:
            // The slopes of two saws half a turn apart cancel, leaving -1 and then 1, with both
            // edges rounded off.
            return SawAt(at, stride) - SawAt(Fraction(at + 0.5F), stride);
        case Waveform::Pulse:
            // A quarter turn apart they leave -0.5 for three quarters of the turn and 1.5 for the
            // last, which still averages 0.
            return SawAt(at, stride) - SawAt(Fraction(at + 0.25F), stride);
        default:
            return SineOf(at);
        }
    }

    float tuning = 1;
    float phase = 0;
    float modulatorPhase = 0;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    enum class Pass { Low, High, Band };

    // Keeps a reference to the sweep, so the layer must outlive the filter. `resonance` must not
    // be 0.
    Filter(Pass pass, const Sweep& frequency, float resonance)
        : m_pass(pass), m_frequency(frequency), m_damping(1 / resonance)
    {
    }

    void Process(std::span<float> block, float progress)
    {
        // An unset sweep leaves the block as it is, so the caller can run all three filters
        // regardless.
        if (!m_frequency.IsSet()) {
            return;
        }
        const float gain = std::tan(kPi * std::min(m_frequency.At(progress), kHighestFrequency) / kSampleRate);
        // `high` depends on the band and low that it produces in the same sample; `scale` solves
        // that loop without a sample's delay.
        const float scale = 1 / (1 + gain * (gain + m_damping));
        for (float& sample : block) {
            const float high = (sample - (gain + m_damping) * m_band - m_low) * scale;
            const float band = gain * high + m_band;
            const float low = gain * band + m_low;
            m_band = gain * high + band;
            m_low = gain * band + low;
            sample = m_pass == Pass::Low ? low : m_pass == Pass::High ? high : band;
        }
    }

private:
    Pass m_pass;
    const Sweep& m_frequency;
    float m_damping;
    float m_band = 0;
    float m_low = 0;
};

/// Falls from 1 like a struck string, but reaches 0.
float DieAway(float progress)
{
    return progress >= 1 ? 0 : std::exp(-3 * progress) * (1 - progress);
}

// A struck note falls from the end of its attack, a held one from the moment it is let go. Held
// for 0.2 seconds with a release of 0.05, it is halfway through its fall at 0.225, at a level of
// about 0.11. Tremolo only takes away, down to 1 - depth.
float LevelAt(const SoundLayer& layer, float time, float held)
{
    const float fall = layer.decay > 0 ? (time - layer.attack) / layer.decay : (time - held) / layer.release;
    const float tremolo = 1 - layer.tremolo.depth * (1 + SineOf(layer.tremolo.rate * time)) / 2;
    return std::min(time / layer.attack, 1.0F) * DieAway(std::max(fall, 0.0F)) * tremolo;
}

std::vector<Oscillator> OscillatorsOf(const SoundLayer& layer)
{
    if (layer.detune == 0) {
        return {{}};
    }
    // 1200 cents are an octave. The copies lie equally far above and below the middle one, and
    // start at different phases so that their waves do not begin in step.
    const float spread = std::exp2(layer.detune / 1200);
    return {{1, 0}, {spread, 0.13F}, {1 / spread, 0.71F}};
}

} // namespace

std::vector<float> SynthesizeNote(const SoundLayer& layer, float frequency, float held, RandomSource& noise)
{
    const float duration = layer.Duration(held);
    // Rounds up to whole blocks, with at least one sample beyond the duration, so the last ramp
    // ends in silence: 11025 samples become 11040.
    std::vector<float> samples((SamplesIn(duration) / kBlock + 1) * kBlock);
    std::vector<Oscillator> oscillators = OscillatorsOf(layer);
    // Copies out of step add up by power rather than by peak, so three of them are each scaled by
    // about 0.58.
    const float share = 1 / std::sqrt(static_cast<float>(oscillators.size()));
    std::array filters{Filter(Filter::Pass::Low, layer.lowpass, layer.resonance),
                       Filter(Filter::Pass::High, layer.highpass, layer.resonance),
                       Filter(Filter::Pass::Band, layer.bandpass, layer.resonance)};

    float level = 0;
    for (std::size_t first = 0; first < samples.size(); first += kBlock) {
        const std::span<float> block(&samples[first], kBlock);
        const float time = static_cast<float>(first) / kSampleRate;
        // A written note replaces the layer's sweep and its slide, but vibrato bends both.
        const float pitch = (frequency > 0 ? frequency : layer.pitch.At(time / layer.slide.value_or(duration))) *
                            std::exp2(layer.vibrato.depth * SineOf(layer.vibrato.rate * time) / 12);
        const float stride = std::min(pitch, kHighestFrequency) / kSampleRate;
        const float depth = layer.fm.depth.IsSet() ? layer.fm.depth.At(time / duration) : 0;

        for (float& sample : block) {
            for (Oscillator& oscillator : oscillators) {
                sample += share * (layer.wave == Waveform::Noise
                                       ? noise.Float(-1, 1)
                                       : oscillator.Next(layer.wave, stride, layer.fm.ratio, depth));
            }
            // Driven before filtering, so the filters also shape the overtones that this adds.
            sample = layer.drive > 0 ? std::tanh(sample * (1 + layer.drive)) : sample;
        }
        for (Filter& filter : filters) {
            filter.Process(block, time / duration);
        }
        // Ramps to the level due at the block's end, as a level that changed in steps would be
        // heard as noise.
        const float rise = (LevelAt(layer, static_cast<float>(first + kBlock) / kSampleRate, held) - level) / kBlock;
        for (float& sample : block) {
            sample *= level;
            level += rise;
        }
    }
    return samples;
}

} // namespace engine
