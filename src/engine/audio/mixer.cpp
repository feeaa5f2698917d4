/*
 * Sums the playing voices into interleaved 16-bit stereo. Play, FadeOut and SetBusVolume only
 * change state under the mutex. Mix takes the same mutex, lets each voice add its frames to a
 * float buffer, erases those that report their end, and scales the sum by a limiter gain carried
 * over between calls.
 */
#include "engine/audio/mixer.h"

namespace engine {
namespace {

// The sum is in units of the 16-bit output, so peaks are held to about 31129 of 32767.
constexpr float kCeiling = 0.95F * std::numeric_limits<std::int16_t>::max();
constexpr float kShortestFade = 0.01F;                       ///< Seconds.
constexpr float kLimiterRecovery = 1 / (0.3F * kSampleRate); ///< Gain regained with each sample.

// An index past the end reads the first frame, so a loop's last frame blends into its beginning.
Vec2 FrameAt(const StereoSamples& samples, std::size_t index)
{
    const auto& frame = samples[index < samples.size() ? index : 0];
    return {frame[0], frame[1]};
}

} // namespace

void Mixer::Play(Voice voice)
{
    const std::scoped_lock lock(m_mutex);
    // Starting at the bus's present level spares a new voice the glide in AddTo.
    const float busLevel = At(m_busVolumes, static_cast<int>(voice.bus));
    m_playing.push_back({std::move(voice), busLevel});
}

void Mixer::FadeOut(int id, float seconds)
{
    const std::scoped_lock lock(m_mutex);
    for (Playing& playing : m_playing) {
        if (playing.voice.id == id) {
            // The minimum avoids a division by zero: 0 seconds becomes a fade of 441 samples.
            playing.fadeStep = 1 / (std::max(seconds, kShortestFade) * kSampleRate);
        }
    }
}

void Mixer::SetBusVolume(SoundBus bus, float volume)
{
    const std::scoped_lock lock(m_mutex);
    At(m_busVolumes, static_cast<int>(bus)) = volume;
}

void Mixer::Mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(m_mutex);
    m_sum.assign(output.size() / 2, Vec2(0));
    for (auto playing = m_playing.begin(); playing != m_playing.end();) {
        const bool goesOn = playing->AddTo(m_sum, At(m_busVolumes, static_cast<int>(playing->voice.bus)));
        playing = goesOn ? std::next(playing) : m_playing.erase(playing);
    }
    for (std::size_t i = 0; i < m_sum.size(); ++i) {
        const float peak = std::max({std::abs(m_sum[i].x), std::abs(m_sum[i].y), kCeiling});
        // `peak` is at least the ceiling, so the gain never passes 1. It drops at once but
        // recovers slowly: a peak of twice the ceiling gives 0.5, and full gain returns after 0.15
        // seconds.
        m_limiterGain = std::min(m_limiterGain + kLimiterRecovery, kCeiling / peak);
        output[2 * i] = static_cast<std::int16_t>(m_sum[i].x * m_limiterGain);
        output[2 * i + 1] = static_cast<std::int16_t>(m_sum[i].y * m_limiterGain);
    }
}

bool Mixer::Playing::AddTo(std::span<Vec2> sum, float busVolume)
{
    // A voice still waiting for its samples stays at its beginning; one stopped meanwhile is
    // dropped unheard.
    if (voice.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return fadeStep == 0;
    }
    const StereoSamples& samples = voice.samples.get();
    const auto length = static_cast<double>(samples.size());
    for (Vec2& frame : sum) {
        // Subtracting the length, instead of going to 0, keeps the fraction of a frame, so loops
        // stay in time.
        position = voice.loops && position >= length ? position - length : position;
        fade -= fadeStep;
        if (position >= length || fade <= 0) {
            return false;
        }
        busLevel = MoveTowards(busLevel, busVolume, 1 / (kShortestFade * kSampleRate));
        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - std::floor(position));
        frame +=
            glm::mix(FrameAt(samples, index), FrameAt(samples, index + 1), between) * voice.gain * (fade * busLevel);
        position += voice.pitch;
    }
    return true;
}

} // namespace engine
