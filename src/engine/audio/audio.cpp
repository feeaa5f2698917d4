/*
 * Plays sounds by their event path and keeps the list of voices that count as playing.
 * `AudioSystem` decides from that list and the clock what starts, gives way or has ended; the
 * mixer is only told the result, and only if there is an output. A `SoundInstance` knows its voice
 * by id alone, and an id whose voice is gone is ignored. Limits, counts and the `started` event
 * therefore work without a device too.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/base/time.h"

namespace engine {
namespace {

constexpr std::string_view kEventPrefix = "event:/";
constexpr std::string_view kBusPrefix = "bus:/";
constexpr std::string_view kFolder = "sounds";
constexpr int kMostEffects = 32;
constexpr float kFullVolumeShare = 0.25F; ///< Of a sound's range.
constexpr float kWidestPan = 0.6F;
constexpr int kNoVoice = 0;

/// Empty for a path that is not an event's.
std::string FileOf(const SoundEvent& event)
{
    return event.path.starts_with(kEventPrefix) ? fmt::format("{}/{}", kFolder, event.path.substr(kEventPrefix.size()))
                                                : "";
}

// Null when the path is empty or no sound could be loaded; callers take that as nothing to play.
std::shared_ptr<const Sound> SoundOf(const SoundEvent& event)
{
    std::shared_ptr<const Sound> sound;
    if (!event.path.empty()) {
        Contain("Playing a sound", [&] {
            sound = Content::Load<Sound>(FileOf(event));
            if (!sound) {
                throw Error("there is no sound '{}'", event.path);
            }
        });
    }
    return sound;
}

SoundBus BusNamed(std::string_view path)
{
    const auto bus = path.starts_with(kBusPrefix) ? ParseEnum<SoundBus>(path.substr(kBusPrefix.size())) : std::nullopt;
    if (!bus) {
        throw Error("there is no bus '{}'", path);
    }
    return *bus;
}

/// Decides what plays. It counts on the stepped clock and never asks the device, so a run is the same without one.
class AudioSystem {
public:
    struct Voice {
        int id = kNoVoice;
        std::shared_ptr<const Sound> sound;
        std::int64_t startFrame = 0;
        double end = 0; ///< In real time.
        bool isOneShot = false;
    };

    void OpenDevice()
    {
        // The old output goes before the new one is made. If making it throws, there is none, and
        // the system goes on without a device.
        m_output.reset();
        m_output = std::make_unique<Output>();
        // Volumes may have been set while there was no output, or for an earlier one.
        for (const auto& [bus, volume] : m_busVolumes) {
            m_output->mixer.SetBusVolume(bus, volume);
        }
    }

    /// Effects must not come late the first time. Music is large, and can take a moment.
    void PrepareEffects()
    {
        for (const std::string& path : Content::List(kFolder)) {
            Contain("Loading a sound", [&] {
                if (const auto sound = Content::Load<Sound>(path); sound && sound->bus == SoundBus::SFX) {
                    m_output->bank.Request(sound);
                }
            });
        }
    }

    void PlayOneShot(const SoundEvent& event, const std::optional<Vec3>& position)
    {
        const std::shared_ptr<const Sound> sound = SoundOf(event);
        // Twenty hits in one frame would only be one very loud hit.
        const auto isTwin = [&](const Voice& voice) {
            return voice.isOneShot && voice.sound == sound && voice.startFrame == Time::Frame();
        };
        if (!sound || std::ranges::any_of(m_voices, isTwin)) {
            return;
        }
        // A sound that cannot be heard from here is dropped entirely: it takes no voice and does
        // not raise `started`.
        if (const Vec2 gain = position ? GainAt(*position, sound->range) : Vec2(1); gain != Vec2(0)) {
            Play(event, sound, gain, true);
        }
    }

    int Play(const SoundEvent& event, const std::shared_ptr<const Sound>& sound, const Vec2& gain, bool isOneShot)
    {
        // Done before the new voice is added, so that the limits hold with it included.
        MakeRoomFor(*sound);
        const int id = ++m_lastVoice;
        const bool loops = sound->Loops() && !isOneShot;
        // The variation is in semitones, up or down. With a variation of 12, a draw of 1 gives a
        // pitch of 2, and a sound of 3 seconds is over after 1.5. The draw is made without a
        // device too, which keeps the random sequence the same.
        const float pitch = std::exp2(m_random.Float(-1, 1) * sound->pitchVariation / 12);
        // A loop has no end of its own and stays listed until it is stopped. Played as a one-shot,
        // a looping sound runs through once.
        const double seconds = loops ? std::numeric_limits<double>::infinity() : sound->Duration() / pitch;
        m_voices.push_back({id, sound, Time::Frame(), Time::RealNow() + seconds, isOneShot});
        if (m_output) {
            m_output->mixer.Play({id, m_output->bank.Request(sound), sound->bus, loops, gain, pitch});
        }
        started.Raise(event.path, gain);
        return id;
    }

    /// Over the sound's own time unless `seconds` says otherwise.
    void Stop(int id, std::optional<float> seconds = {})
    {
        // Ids start at 1, so `kNoVoice` matches nothing, nor does the id of a voice that was
        // dropped.
        const auto voice = std::ranges::find(m_voices, id, &Voice::id);
        if (voice == m_voices.end()) {
            return;
        }
        if (m_output) {
            m_output->mixer.FadeOut(id, seconds.value_or(voice->sound->fadeOut));
        }
        // The voice stops counting at once, though the mixer may still be fading it out.
        m_voices.erase(voice);
    }

    /// For a voice that nobody can stop any more.
    void Release(int id)
    {
        const auto voice = std::ranges::find(m_voices, id, &Voice::id);
        // A voice that does not loop may play to its end, as it goes away by itself.
        if (voice != m_voices.end() && voice->sound->Loops()) {
            Stop(id);
        }
    }

    /// The oldest first.
    const std::vector<Voice>& Playing()
    {
        // Ended voices are dropped only when somebody asks, so code that counts voices goes
        // through here first.
        std::erase_if(m_voices, [](const Voice& voice) { return voice.end <= Time::RealNow(); });
        return m_voices;
    }

    float BusVolume(SoundBus bus) const { return m_busVolumes.contains(bus) ? m_busVolumes.at(bus) : 1; }

    void SetBusVolume(SoundBus bus, float volume)
    {
        m_busVolumes[bus] = volume;
        if (m_output) {
            m_output->mixer.SetBusVolume(bus, volume);
        }
    }

    Ref<Node> listener;
    Event<const std::string&, Vec2> started;

private:
    // The speaker uses the mixer, so it is declared last: it is made after the mixer and destroyed
    // before it.
    struct Output {
        SoundBank bank;
        Mixer mixer;
        Speaker speaker{mixer};
    };

    Vec2 GainAt(const Vec3& position, float range) const
    {
        if (!listener) {
            return Vec2(1);
        }
        const Vec3 offset = position - listener->Position();
        // Falls from 1 at a quarter of the range to 0 at its edge. With a range of 20, it is full
        // at a distance of 5 and half at 12.5.
        const float level = InverseLerp(range, range * kFullVolumeShare, Length(offset));
        // With a range of 20, a source 3 to the right gives 2 * 3 / 20 = 0.3, so the gains are 0.7
        // and 1 before the level. From 6 on, the pan stays at 0.6, which leaves the far side 0.4.
        const float pan = std::clamp(2 * glm::dot(offset, listener->Right()) / range, -kWidestPan, kWidestPan);
        return level * Vec2(Clamp01(1 - pan), Clamp01(1 + pan));
    }

    void MakeRoomFor(const Sound& sound)
    {
        const auto keepBelow = [this](int limit, const auto& counts) {
            // Voices are added at the end, so the first match is the oldest. `Playing` has just
            // dropped the ended ones, so the search meets only those that still count.
            if (std::ranges::count_if(Playing(), counts) >= limit) {
                Stop(std::ranges::find_if(m_voices, counts)->id, 0);
            }
        };
        // The first limit counts every voice of this very sound, the second the one-shots of all
        // sounds. With 32 one-shots playing, the oldest is cut without a fade.
        keepBelow(sound.voices, [&sound](const Voice& voice) { return voice.sound.get() == &sound; });
        keepBelow(kMostEffects, [](const Voice& voice) { return voice.isOneShot; });
    }

    std::vector<Voice> m_voices;
    int m_lastVoice = kNoVoice;
    std::map<SoundBus, float> m_busVolumes;
    RandomSource m_random;
    std::unique_ptr<Output> m_output;
};

Slot<AudioSystem> audio;

} // namespace

void ReadValue(SoundEvent& out, const Value& value)
{
    out.path = value.AsText();
    // An empty path is accepted and means an event that plays nothing. Any other must name a sound
    // that exists, so a wrong path fails when content is read and not when it is played.
    if (!out.path.empty() && !Content::Has(FileOf(out))) {
        value.Fail(fmt::format("there is no sound '{}' (event:/Hit is the file sounds/Hit.yaml)", out.path));
    }
}

bool Audio::OpenDevice()
{
    try {
        audio->OpenDevice();
    } catch (const Error& error) {
        Log::Info("Playing without sound: {}", error.what());
        return false;
    }
    // Needs the output that was just opened, so it is not reached after a failure.
    audio->PrepareEffects();
    return true;
}

void Audio::PlayOneShot(const SoundEvent& event)
{
    audio->PlayOneShot(event, std::nullopt);
}

void Audio::PlayOneShot(const SoundEvent& event, const Vec3& position)
{
    audio->PlayOneShot(event, position);
}

void Audio::SetListener(Ref<Node> listener)
{
    audio->listener = listener;
}

void Audio::SetBusVolume(std::string_view bus, float volume)
{
    audio->SetBusVolume(BusNamed(bus), Clamp01(volume));
}

float Audio::BusVolume(std::string_view bus)
{
    return audio->BusVolume(BusNamed(bus));
}

int Audio::PlayingCount(const SoundEvent& event)
{
    // An event without a sound gives null, which no voice holds, so the count is 0.
    return static_cast<int>(std::ranges::count(audio->Playing(), SoundOf(event), &AudioSystem::Voice::sound));
}

Event<const std::string&, Vec2>& Audio::Started()
{
    return audio->started;
}

// The other instance is left without a voice, so that only one of them can stop it.
SoundInstance::SoundInstance(SoundInstance&& other) noexcept
    : m_event(std::exchange(other.m_event, {})), m_voice(std::exchange(other.m_voice, kNoVoice))
{
}

SoundInstance& SoundInstance::operator=(SoundInstance&& other) noexcept
{
    if (this != &other) {
        // The voice held so far would be out of reach once its id is overwritten, and a loop would
        // never end.
        Release();
        m_event = std::exchange(other.m_event, {});
        m_voice = std::exchange(other.m_voice, kNoVoice);
    }
    return *this;
}

void SoundInstance::Start()
{
    if (const std::shared_ptr<const Sound> sound = SoundOf(m_event)) {
        // An instance has one voice at most, so starting again cuts the previous one without a
        // fade. If there is no sound to play, the previous voice goes on.
        audio->Stop(m_voice, 0);
        m_voice = audio->Play(m_event, sound, Vec2(1), false);
    }
}

void SoundInstance::Stop()
{
    // An instance may outlast the audio system, and then there is nothing to stop.
    if (AudioSystem* system = audio.Peek()) {
        system->Stop(std::exchange(m_voice, kNoVoice));
    }
}

void SoundInstance::Release()
{
    if (AudioSystem* system = audio.Peek()) {
        system->Release(m_voice);
    }
    m_event = {};
    m_voice = kNoVoice;
}

bool SoundInstance::IsPlaying() const
{
    // False for an instance that was never started, as no voice has the id `kNoVoice`, and also
    // while a stopped voice fades.
    return std::ranges::count(audio->Playing(), m_voice, &AudioSystem::Voice::id) > 0;
}

} // namespace engine
