/*
 * Reads the recipes of sounds from content and rejects values that the synthesis cannot use. Note
 * names become frequencies, and pattern text becomes notes with a first step and a number of
 * steps. The Describe methods bind content names to members, while the OnLoaded methods check the
 * ranges that later divisions, logarithms and sweeps rely on. Duration and Tail work out a sound's
 * length from the same fields, and so need those ranges to hold.
 */
#include "engine/audio/sound.h"

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr float kSoftStroke = 0.45F;
constexpr float kLongestSound = 120; ///< Seconds.
constexpr float kInaudible = 0.002F;

/// "A4" is 440; "C#5" and "Eb2" are notes too.
std::optional<float> ParseNote(std::string_view text)
{
    // A letter's place in the string is its distance from C in semitones; the dots stand for the
    // black keys.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    // The length check above makes skipping two characters possible even when nothing follows the
    // accidental.
    const int accidental = (text[1] == '#' ? 1 : 0) - (text[1] == 'b' ? 1 : 0);
    const std::optional<int> octave = ParseInt(text.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9) {
        return std::nullopt;
    }
    // "C#5" is 5 * 12 + 0 + 1 = 61, four semitones above concert A's 57, which gives about 554 Hz.
    const int semitone = *octave * 12 + static_cast<int>(kSemitones.find(text[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

// Each word takes up one step, whether it adds one note, several or none.
void AddStep(NotePattern& pattern, const std::string& word)
{
    const int step = pattern.steps++;
    if (word == "-") {
        for (NotePattern::Note& note : pattern.notes) {
            // Only notes that end right where this step begins grow longer, so a whole chord is
            // held together. In "C4 - . -" the first "-" makes C4 two steps long, and the second,
            // after a rest, changes nothing.
            note.steps += note.step + note.steps == step ? 1 : 0;
        }
    } else if (word == "x" || word == "o") {
        pattern.notes.push_back({.step = step, .strength = word == "x" ? 1 : kSoftStroke});
    } else if (word != ".") {
        for (const std::string& name : Split(word, '+')) {
            const std::optional<float> frequency = ParseNote(name);
            if (!frequency) {
                throw Error("'{}' is not a note", name);
            }
            pattern.notes.push_back({.step = step, .frequency = *frequency});
        }
    }
}

void Check(bool holds, std::string_view rule)
{
    if (!holds) {
        throw Error(std::string(rule));
    }
}

} // namespace

// Needs at least one value. Each pair of neighbours gets an equal share of the progress: through
// 110 and 440, a progress of 0.5 gives 110 * 4^0.5 = 220.
float Sweep::At(float progress) const
{
    const float position = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // The end of the sweep, and a sweep of a single value, have no next value to glide to.
    if (index + 1 >= values.size()) {
        return values.back();
    }
    return values[index] * std::pow(values[index + 1] / values[index], position - static_cast<float>(index));
}

void ReadValue(Sweep& out, const Value& value)
{
    out.values.clear();
    // A single value is read as a list of one. An empty list leaves the sweep unset.
    for (const Value& item : value.kind == Value::Kind::List ? std::span(value.items) : std::span(&value, 1)) {
        const std::optional<float> note = ParseNote(item.AsText());
        out.values.push_back(note ? *note : item.AsFloat());
        // At divides by the values and raises their ratio to a power, so 0 and negative numbers
        // have no place in a sweep.
        if (out.values.back() <= 0) {
            item.Fail("this must be above 0");
        }
    }
}

void ReadValue(NotePattern& out, const Value& value)
{
    out = {};
    // Line breaks count as blanks, so a bar may run over several lines.
    for (int bars = 0; const std::string& bar : Split(Replace(value.AsText(), "\n", " "), '|')) {
        const int before = out.steps;
        for (const std::string& word : Split(bar, ' ')) {
            if (!word.empty()) {
                value.Blame([&] { AddStep(out, word); });
            }
        }
        // The steps so far must equal this bar's steps times the bars before it. For bars of 4, 4
        // and 3 steps the third compares 3 * 2 with 8 and fails; `bars` has been raised by then,
        // so the message says bar 3.
        if (const int steps = out.steps - before; steps * bars++ != before) {
            value.Fail(fmt::format("bar {} has {} steps, unlike those before it", bars, steps));
        }
    }
}

void SoundLayer::Wobble::Describe(Type<Wobble>& type)
{
    type.Field("rate", &Wobble::rate);
    type.Field("depth", &Wobble::depth);
}

void SoundLayer::Modulation::Describe(Type<Modulation>& type)
{
    type.Field("ratio", &Modulation::ratio);
    type.Field("depth", &Modulation::depth);
}

void SoundLayer::Describe(Type<SoundLayer>& type)
{
    type.Field("wave", &SoundLayer::wave);
    type.Field("pitch", &SoundLayer::pitch);
    type.Field("slide", &SoundLayer::slide);
    type.Field("detune", &SoundLayer::detune);
    type.Field("fm", &SoundLayer::fm);
    type.Field("vibrato", &SoundLayer::vibrato);
    type.Field("tremolo", &SoundLayer::tremolo);
    type.Field("start", &SoundLayer::start);
    type.Field("attack", &SoundLayer::attack);
    type.Field("decay", &SoundLayer::decay);
    type.Field("length", &SoundLayer::length);
    type.Field("release", &SoundLayer::release);
    type.Field("lowpass", &SoundLayer::lowpass);
    type.Field("highpass", &SoundLayer::highpass);
    type.Field("bandpass", &SoundLayer::bandpass);
    type.Field("resonance", &SoundLayer::resonance);
    type.Field("drive", &SoundLayer::drive);
    type.Field("gain", &SoundLayer::gain);
    type.Field("pan", &SoundLayer::pan);
    type.Field("dry", &SoundLayer::dry);
    type.Field("notes", &SoundLayer::notes);
    type.Field("step", &SoundLayer::step);
}

void SoundLayer::OnLoaded() const
{
    Check(start >= 0 && decay >= 0, "`start` and `decay` cannot be negative");
    // The envelope, the filters and the pitch sweep divide by most of these. `decay` may be 0,
    // which selects a held note instead of a struck one.
    Check(attack > 0 && length > 0 && release > 0 && step > 0 && resonance > 0 && slide.value_or(1) > 0,
          "`attack`, `length`, `release`, `step`, `resonance` and `slide` must be above 0");
    // Content can set an empty list, and Sweep::At cannot read one.
    Check(pitch.IsSet(), "`pitch` is empty");
}

void Sound::Echo::Describe(Type<Echo>& type)
{
    type.Field("time", &Echo::time);
    type.Field("feedback", &Echo::feedback);
    type.Field("mix", &Echo::mix);
}

void Sound::Reverb::Describe(Type<Reverb>& type)
{
    type.Field("time", &Reverb::time);
    type.Field("mix", &Reverb::mix);
}

ENGINE_REGISTER(Sound);

void Sound::Describe(Type<Sound>& type)
{
    type.Field("bus", &Sound::bus);
    type.Field("volume", &Sound::volume);
    type.Field("voices", &Sound::voices);
    type.Field("pitchVariation", &Sound::pitchVariation);
    type.Field("range", &Sound::range);
    type.Field("fadeOut", &Sound::fadeOut);
    type.Field("tempo", &Sound::tempo);
    type.Field("loop", &Sound::loop);
    type.Field("transpose", &Sound::transpose);
    type.Field("echo", &Sound::echo);
    type.Field("reverb", &Sound::reverb);
    type.Field("layers", &Sound::layers);
}

void Sound::OnLoaded()
{
    Check(!layers.empty(), "a sound needs `layers`");
    Check(volume > 0 && volume <= 1, "`volume` is above 0 and at most 1");
    Check(tempo > 0 && voices > 0 && range > 0 && echo.time > 0 && reverb.time > 0,
          "`tempo`, `voices`, `range` and the times of echo and reverb must be above 0");
    // Below 1 each repeat is quieter than the last, and the logarithm that Tail divides by stays
    // clear of 0.
    Check(echo.feedback >= 0 && echo.feedback <= 0.9F, "an echo's `feedback` is from 0 to 0.9");
    // Comes after the checks above, because Duration divides by `tempo` and Tail relies on the
    // feedback's range.
    Check(Duration() >= 0.001F && Duration() <= kLongestSound, "a sound lasts from a millisecond to two minutes");
    for (const auto& [name, layer] : layers) {
        if (Loops() && layer.notes.steps > 0) {
            const float beats = static_cast<float>(layer.notes.steps) * layer.step;
            // A loop must hold a whole number of passes through the pattern: 16 steps of 0.25
            // beats make 4, which fit a loop of 8 but not one of 6. The tolerance absorbs
            // rounding.
            if (std::abs(std::remainder(loop, beats)) > 0.01F) {
                throw Error("the {} beats of '{}' do not fit evenly into the loop's {}", beats, name, loop);
            }
        }
    }
}

// A loop lasts exactly its beats, with no tail added. Otherwise the note that ends last decides,
// not the one that begins last, as a long early note can outlast it.
float Sound::Duration() const
{
    if (Loops()) {
        return loop * BeatSeconds();
    }
    float end = 0;
    for (const auto& [name, layer] : layers) {
        const float step = layer.step * BeatSeconds();
        // Without a pattern the layer plays one note of its own `length`; with one, the notes
        // below count instead.
        end = std::max(end, layer.start + (layer.notes.steps == 0 ? layer.Duration(layer.length) : 0));
        for (const NotePattern::Note& note : layer.notes.notes) {
            const float begin = layer.start + static_cast<float>(note.step) * step;
            // At tempo 120 a step of 0.25 beats is 0.125 seconds. A note at step 4 held for 2
            // steps begins 0.5 after the layer's start and, with a release of 0.05, ends at 0.8.
            end = std::max(end, begin + layer.Duration(static_cast<float>(note.steps) * step));
        }
    }
    return end + Tail();
}

float Sound::Tail() const
{
    // Counts the repeats until the echo falls to `kInaudible`: a feedback of 0.3 gives about 6.2.
    // The maximum keeps a feedback of 0 out of the logarithm and yields 2.
    const float repeats = 1 + std::log(kInaudible) / std::log(std::max(echo.feedback, kInaudible));
    return (echo.mix > 0 ? echo.time * BeatSeconds() * repeats : 0) + (reverb.mix > 0 ? reverb.time : 0);
}

} // namespace engine
