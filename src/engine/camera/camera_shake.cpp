/*
 * Computes two kinds of camera displacement: a lasting tremble that CameraNoise adds to a shot,
 * and short jolts that ImpulseSource puts in a shared list. Generate fixes a jolt's size, speed
 * and start time, and CurrentOffset sums those still running, whichever source made them.
 */
#include "engine/camera/camera_shake.h"

#include "engine/base/slot.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// From -1 to 1, smooth, and without a period that the eye could find.
float Waver(double swings)
{
    // The weights add up to 1, which bounds the result. The two frequencies differ by the golden
    // ratio, which is irrational, so the sum never repeats exactly.
    return static_cast<float>(0.6 * std::sin(swings * kTurn) + 0.4 * std::sin(swings * kTurn / std::numbers::phi + 1));
}

struct Jolt {
    double Age() const { return Time::RealNow() - start; }
    bool IsOver() const { return Age() >= duration; }

    Vec3 Offset() const
    {
        const double swings = Age() * frequency;
        const auto left = static_cast<float>(1 - Age() / duration);
        // The squared remainder fades the jolt out gently. At 8 swings a second and 0.25 s,
        // halfway through one swing is done, the cosine is 1 and a quarter of the size is left.
        return (along * static_cast<float>(std::cos(swings * kTurn)) + across * Waver(swings)) * left * left;
    }

    Vec3 along;
    Vec3 across; ///< A jolt along the line of sight alone would hardly show from far above.
    float frequency;
    float duration;
    double start;
};

Slot<std::vector<Jolt>> jolts;

} // namespace

ENGINE_REGISTER(CameraNoise);
ENGINE_REGISTER(ImpulseSource);

void CameraShake::Describe(Type<CameraShake>& type)
{
    type.Field("amplitude", &CameraShake::m_amplitude);
    type.Field("frequency", &CameraShake::m_frequency);
    type.Field("amplitudeGain", &CameraShake::m_amplitudeGain);
    type.Field("frequencyGain", &CameraShake::m_frequencyGain);
}

void CameraShake::SetGains(float amplitude, float frequency)
{
    m_amplitudeGain = amplitude;
    m_frequencyGain = frequency;
}

void CameraNoise::Disturb(CameraShot& shot)
{
    if (IsEnabled()) {
        // Summing swings frame by frame lets the frequency change without a leap in the motion.
        m_swings += Time::Delta() * Frequency();
        const Vec3 offset{Waver(m_swings), Waver(m_swings * 0.83 + 0.4), 0};
        shot.position += shot.rotation * offset * Amplitude();
    }
}

void ImpulseSource::Describe(Type<ImpulseSource>& type)
{
    type.Extends<CameraShake>();
    type.Field("duration", &ImpulseSource::m_duration);
}

Vec3 ImpulseSource::CurrentOffset()
{
    Vec3 offset;
    for (const Jolt& jolt : *jolts) {
        // Past its end the squared fade would grow again, so a finished jolt must count as
        // nothing. This also keeps a duration of 0 out of the division.
        offset += jolt.IsOver() ? Vec3() : jolt.Offset();
    }
    return offset;
}

void ImpulseSource::Generate(const Vec3& direction) const
{
    const Vec3 along = direction * Amplitude();
    // Finished jolts stay in the list until the next one is generated.
    std::erase_if(*jolts, std::mem_fn(&Jolt::IsOver));
    jolts->push_back(
        {along, LookRotation(direction) * kRight * Length(along), Frequency(), m_duration, Time::RealNow()});
}

} // namespace engine
