#pragma once

#include "engine/reflect/type.h"

namespace engine {

/// A number that glides evenly, by equal ratios, through its values. Content writes one value or a list; a value is a
/// number above 0, or a note such as `F#4` for its frequency.
struct Sweep {
    float At(float progress) const;
    bool IsSet() const { return !values.empty(); }

    std::vector<float> values;
};

void ReadValue(Sweep& out, const Value& value);

/// Steps of equal length, written `C4 . E4 - | C4+E4+G4 - x o`: a note, a rest, a held step, a chord, and a strong and
/// a soft stroke at the layer's own pitch. The bars between the "|" must be equally long.
struct NotePattern {
    struct Note {
        int step = 0;
        int steps = 1;
        float frequency = 0; ///< 0 for a stroke.
        float strength = 1;
    };

    std::vector<Note> notes;
    int steps = 0;
};

void ReadValue(NotePattern& out, const Value& value);

enum class Waveform { Sine, Triangle, Saw, Square, Pulse, Noise };

/// One instrument of a sound. docs/engine/audio.md explains the fields.
struct SoundLayer {
    struct Wobble {
        static void Describe(Type<Wobble>& type);
        float rate = 5; ///< Per second.
        float depth = 0;
    };

    struct Modulation {
        static void Describe(Type<Modulation>& type);
        float ratio = 1; ///< Of the modulator's frequency to the note's.
        Sweep depth;
    };

    static void Describe(Type<SoundLayer>& type);
    void OnLoaded() const;

    /// Seconds that a note sounds when it is held for `held` seconds.
    float Duration(float held) const { return decay > 0 ? attack + decay : held + release; }

    Waveform wave = Waveform::Sine;
    Sweep pitch{{440}};
    std::optional<float> slide; ///< Seconds that the pitch takes; otherwise the whole note.
    float detune = 0;           ///< Cents between three copies of the oscillator.
    Modulation fm;
    Wobble vibrato; ///< Depth in semitones.
    Wobble tremolo; ///< Depth from 0 to 1.

    float start = 0; ///< Seconds, as are the next four.
    float attack = 0.002F;
    float decay = 0; ///< Above 0 the note is struck, and dies away in this time however long it is held.
    float length = 0.2F;
    float release = 0.05F;

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7F;
    float drive = 0;

    float gain = 1;
    float pan = 0;
    bool dry = false; ///< Kept out of echo and reverb.

    NotePattern notes;
    float step = 0.25F; ///< Beats.
};

enum class SoundBus { SFX, Music };

/// The recipe of a sound effect or a music loop, from which it is synthesised.
struct Sound final : Asset {
    struct Echo {
        static void Describe(Type<Echo>& type);
        float time = 0.25F; ///< Beats.
        float feedback = 0.3F;
        float mix = 0;
    };

    struct Reverb {
        static void Describe(Type<Reverb>& type);
        float time = 1; ///< Seconds until it has died away.
        float mix = 0;
    };

    static void Describe(Type<Sound>& type);
    void OnLoaded() override;

    bool Loops() const { return loop > 0; }
    float BeatSeconds() const { return 60 / tempo; }
    /// Seconds of one loop, or of the whole effect with its tail.
    float Duration() const;
    /// Seconds that echo and reverb ring on.
    float Tail() const;

    SoundBus bus = SoundBus::SFX;
    float volume = 0.5F;      ///< The level of its loudest peak.
    int voices = 4;           ///< How many may play at once; the oldest gives way.
    float pitchVariation = 0; ///< Semitones up or down, drawn for each play.
    float range = 25;         ///< Metres from the listener at which it has faded out.
    float fadeOut = 0.25F;    ///< Seconds that stopping takes.

    float tempo = 60;    ///< Beats a minute, so that a beat is a second unless set.
    float loop = 0;      ///< Beats; patterns repeat to fill them. 0 plays once.
    float transpose = 0; ///< Semitones, for written notes only.
    Echo echo;
    Reverb reverb;
    std::vector<Named<SoundLayer>> layers;
};

} // namespace engine
