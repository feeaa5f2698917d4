#pragma once

namespace engine {

class Mixer;

/// Feeds the audio device from a mixer for as long as it lives.
class Speaker {
public:
    /// Throws when there is no device.
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();
};

} // namespace engine
