/*
 * Turns a sound's layers into 16-bit stereo samples. The stages work in place on one track of
 * float frames: wet layers are mixed in, silence is added for the tail, echo and then reverb run
 * over it, and dry layers join last. `Synthesize` then folds or cuts what lies past the sound's
 * end and scales the peak to its volume. The order matters, since an effect hears only what is
 * already on the track.
 */
#include "engine/audio/synthesizer.h"

namespace engine {
namespace {

using Track = std::vector<Vec2>;

/// Far below hearing, and far above the tiny floats that a processor is slow with.
constexpr float kSilenceFloor = 1e-15F;

// Adds to what is there, so notes may overlap; the track grows when a note ends past it.
void AddNote(Track& track, const std::vector<float>& note, double start, const Vec2& gain)
{
    const std::size_t first = SamplesIn(start);
    track.resize(std::max(track.size(), first + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) {
        track[first + i] += gain * note[i];
    }
}

void AddLayer(Track& track, const Sound& sound, const SoundLayer& layer, RandomSource& noise)
{
    // Panning only lowers the far side: 0 leaves both at 1, and 0.5 gives left 0.5 and right 1.
    const Vec2 gain = layer.gain * Vec2(Clamp01(1 - layer.pan), Clamp01(1 + layer.pan));
    if (layer.notes.steps == 0) {
        AddNote(track, SynthesizeNote(layer, 0, layer.length, noise), layer.start, gain);
        return;
    }
    const float step = layer.step * sound.BeatSeconds();
    // A loop of 16 beats with steps of half a beat and a pattern of 8 steps takes 16 / 0.5 / 8 = 4
    // rounds.
    const int rounds = sound.Loops() ? RoundToInt(sound.loop / layer.step / static_cast<float>(layer.notes.steps)) : 1;
    std::map<std::pair<float, int>, std::vector<float>> made; // Music comes back to a few notes again and again.
    for (const NotePattern::Note& note : layer.notes.notes) {
        // Strength is left out of the key because it is applied when mixing.
        std::vector<float>& samples = made[{note.frequency, note.steps}];
        if (samples.empty()) {
            const float frequency = note.frequency * std::exp2(sound.transpose / 12);
            samples = SynthesizeNote(layer, frequency, static_cast<float>(note.steps) * step, noise);
        }
        for (int round = 0; round < rounds; ++round) {
            const double position = round * layer.notes.steps + note.step;
            AddNote(track, samples, layer.start + position * step, gain * note.strength);
        }
    }
}

/// Each repeat is duller than the last, and comes from the other side.
void AddEcho(Track& track, const Sound::Echo& echo, float beatSeconds)
{
    // At least one frame, as the index below is taken modulo the size.
    Track line(std::max<std::size_t>(SamplesIn(echo.time * beatSeconds), 1));
    Vec2 repeat(0);
    for (std::size_t i = 0; i < track.size(); ++i) {
        Vec2& stored = line[i % line.size()];
        repeat = glm::mix(repeat, stored, 0.5F);
        // Halving the right input gives even a centred sound a louder side, which the swapped
        // feedback then moves across: (1, 0.5) returns as (0.5, 1) times the feedback, before
        // dulling.
        stored = track[i] * Vec2(1, 0.5F) + Vec2(repeat.y, repeat.x) * echo.feedback + kSilenceFloor;
        track[i] += repeat * echo.mix;
    }
}

// A ring whose next slot to write is also its oldest, so `Oldest` must be read before `Push`
// overwrites it. The length must be at least 1.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : m_samples(length) {}

    float Oldest() const { return m_samples[m_next]; }
    void Push(float sample)
    {
        m_samples[m_next] = sample + kSilenceFloor;
        m_next = m_next + 1 == m_samples.size() ? 0 : m_next + 1;
    }

private:
    std::vector<float> m_samples;
    std::size_t m_next = 0;
};

/// One side of a room: damped echoes of unrelated lengths, smeared by all-pass stages.
void AddReverb(Track& track, int side, const Sound::Reverb& reverb)
{
    struct Reflection {
        DelayLine line;
        float feedback;
        float dulled = 0;
    };
    std::vector<Reflection> reflections;
    for (const int length : {1031, 1213, 1399, 1559, 1733, 1907}) {
        const int own = length + side * 37;
        // Scales a lap so that the echo falls to a thousandth after `reverb.time`: a line a tenth
        // as long gets about 0.5, and ten laps of that make 0.001.
        reflections.push_back({DelayLine(own), std::pow(0.001F, static_cast<float>(own) / kSampleRate / reverb.time)});
    }
    std::array diffusers{DelayLine(521 + side * 20), DelayLine(307 + side * 10), DelayLine(131)};

    for (Vec2& frame : track) {
        float wet = 0;
        // By reference, as each line and its dulled value carry over to the next frame.
        for (auto& [line, feedback, dulled] : reflections) {
            dulled = glm::mix(dulled, line.Oldest(), 0.6F);
            line.Push(frame[side] + dulled * feedback);
            wet += dulled / 4;
        }
        for (DelayLine& line : diffusers) {
            const float delayed = line.Oldest();
            // Feeding back and subtracting the same 0.6 is what makes the stage all-pass: it
            // spreads echoes in time without colouring them.
            const float fed = wet + delayed * 0.6F;
            line.Push(fed);
            wet = delayed - fed * 0.6F;
        }
        frame[side] += wet * reverb.mix;
    }
}

Track MixLayers(const Sound& sound)
{
    RandomSource noise;
    Track track;
    const auto addLayers = [&](bool dry) {
        for (const auto& [name, layer] : sound.layers) {
            if (layer.dry == dry) {
                AddLayer(track, sound, layer, noise);
            }
        }
    };
    addLayers(false);
    // The effects never lengthen the track, so the room they ring out in must exist before they
    // run.
    track.resize(track.size() + SamplesIn(sound.Tail()));
    if (sound.echo.mix > 0) {
        AddEcho(track, sound.echo, sound.BeatSeconds());
    }
    if (sound.reverb.mix > 0) {
        AddReverb(track, 0, sound.reverb);
        AddReverb(track, 1, sound.reverb);
    }
    addLayers(true);
    return track;
}

} // namespace

StereoSamples Synthesize(const Sound& sound)
{
    Track track = MixLayers(sound);
    const std::size_t length = SamplesIn(sound.Duration());
    // With a length of 1000, frame 2300 is added to frame 300. A sound that does not loop is
    // simply cut below.
    for (std::size_t i = length; sound.Loops() && i < track.size(); ++i) {
        track[i % length] += track[i];
    }
    track.resize(length);

    // Measured after folding, which can raise the peak; the tiny start keeps a silent track from
    // dividing by zero.
    float peak = 1e-6F;
    for (const Vec2& frame : track) {
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    }
    // Volume 0.5 and peak 0.8 give a scale of about 20479, so the loudest sample becomes 16383.
    // The casts below rely on a volume of at most 1.
    const float scale = sound.volume / peak * std::numeric_limits<std::int16_t>::max();
    StereoSamples samples;
    samples.reserve(length);
    for (const Vec2& frame : track) {
        samples.push_back({static_cast<std::int16_t>(frame.x * scale), static_cast<std::int16_t>(frame.y * scale)});
    }
    return samples;
}

} // namespace engine
