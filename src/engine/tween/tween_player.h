#pragma once

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/tween/curve.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The state behind a `Tween`.
struct TweenTrack {
    enum class State { Running, Completed, Killed };

    /// The value that a shake swings about, and which of its target's properties that is.
    struct Rest {
        const void* channel = nullptr;
        Vec3 value;
    };

    bool IsRunning() const;
    void Kill();
    void Advance();

    Subscriber target;
    std::function<void(float share)> apply;
    std::function<void()> onComplete;
    std::shared_ptr<TweenTrack> waitsFor;
    Ease ease = Ease::Linear;
    Curve curve; ///< Replaces the ease when it has keys.
    TimeMode timeMode = TimeMode::Game;
    float seconds = 0; ///< Of one loop.
    int loops = 1;     ///< Negative: for ever.
    bool yoyo = false;
    double elapsed = 0; ///< Negative during the delay.
    State state = State::Running;
    Rest rest;

private:
    /// From 0 to 1, before easing.
    float Progress(bool isOver) const;
};

/// Runs every tween once a frame, oldest first.
class TweenPlayer {
public:
    static TweenPlayer& Get();

    TweenPlayer();

    void Add(std::shared_ptr<TweenTrack> track) { m_tracks.push_back(std::move(track)); }
    /// Those that ended in this frame are still among them.
    const std::vector<std::shared_ptr<TweenTrack>>& Tracks() const { return m_tracks; }
    RandomSource& ShakeSource() { return m_shakeSource; }

private:
    void Step();

    std::vector<std::shared_ptr<TweenTrack>> m_tracks;
    RandomSource m_shakeSource;
};

} // namespace engine
