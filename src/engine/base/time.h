#pragma once

#include <cstdint>

/// The stepped clock. "Real" time is unscaled frame time, never the wall clock.
namespace engine::Time {

inline constexpr float kFrame = 1.0F / 30;   ///< Seconds of real time in a frame, unless a test chooses otherwise.
inline constexpr float kPhysicsStep = 0.02F; ///< Seconds of game time in a physics step.

/// Game time of this frame, or of this physics step while one runs. Never 0.
float Delta();
float RealDelta();

/// Seconds since the runtime began.
double Now();
double RealNow();

/// 0 before the first frame.
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

} // namespace engine::Time

namespace engine {

/// Which of the two times something counts.
enum class TimeMode { Game, Real };

inline float DeltaOf(TimeMode mode)
{
    return mode == TimeMode::Game ? Time::Delta() : Time::RealDelta();
}

/// The state behind `Time`. Only the `Runtime` moves it.
struct Clock {
    static Clock& Get();

    void Advance(float frameTime);
    /// Uses up one physics step of the game time that has passed; false when less is left.
    bool TakePhysicsStep();

    float scale = 1;
    float delta = Time::kFrame;
    float realDelta = Time::kFrame;
    double now = 0;
    double realNow = 0;
    double physicsDebt = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};

} // namespace engine
