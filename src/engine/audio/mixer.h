#pragma once

#include "engine/audio/synthesizer.h"

#include <future>
#include <mutex>

namespace engine {

/// Adds up the playing sounds, each at its own pitch, and keeps the sum from clipping. The game's thread and the
/// device's may use it at once.
class Mixer {
public:
    struct Voice {
        int id = 0;
        std::shared_future<StereoSamples> samples; ///< It begins once they are ready.
        SoundBus bus = SoundBus::SFX;
        bool loops = false;
        Vec2 gain{1};
        float pitch = 1;
    };

    void Play(Voice voice);
    void FadeOut(int id, float seconds);
    void SetBusVolume(SoundBus bus, float volume);

    /// Fills the next stretch of output: left and right by turns.
    void Mix(std::span<std::int16_t> output);

private:
    struct Playing {
        /// False when it has ended.
        bool AddTo(std::span<Vec2> sum, float busVolume);

        Voice voice;
        float busLevel = 1; ///< Follows the bus's volume within a moment, as a jump would click.
        double position = 0;
        float fade = 1;
        float fadeStep = 0;
    };

    std::mutex m_mutex;
    std::vector<Playing> m_playing;
    std::array<float, 2> m_busVolumes{1, 1};
    std::vector<Vec2> m_sum;
    float m_limiterGain = 1;
};

} // namespace engine
