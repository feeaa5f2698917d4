#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// A shake whose size and speed the game scales.
class CameraShake : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    float AmplitudeGain() const { return m_amplitudeGain; }
    float FrequencyGain() const { return m_frequencyGain; }
    void SetGains(float amplitude, float frequency);

protected:
    float Amplitude() const { return m_amplitude * m_amplitudeGain; }
    float Frequency() const { return m_frequency * m_frequencyGain; }

private:
    float m_amplitude = 0.15F; ///< Metres.
    float m_frequency = 8;     ///< Swings a second.
    float m_amplitudeGain = 1;
    float m_frequencyGain = 1;
};

/// A lasting tremble of the virtual camera on its node, across the line of sight. It counts game time.
class CameraNoise final : public CameraShake {
public:
    /// For the virtual camera, once a frame.
    void Disturb(CameraShot& shot);

private:
    double m_swings = 0;
};

/// Jolts the picture, whichever camera is live. Jolts add up and die away in real time.
class ImpulseSource final : public CameraShake {
public:
    static void Describe(Type<ImpulseSource>& type);

    /// How far all the jolts under way displace the picture now.
    static Vec3 CurrentOffset();

    /// The direction's length scales the jolt. Later changes of the gains do not affect it.
    void Generate(const Vec3& direction = -kUp) const;

private:
    float m_duration = 0.25F; ///< Seconds.
};

} // namespace engine
