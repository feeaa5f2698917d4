#include "engine/tween/tween_player.h"

#include "engine/base/slot.h"
#include "engine/scene/runtime.h"

#include <cmath>

namespace engine {

bool TweenTrack::IsRunning() const
{
    if (state != State::Running || !target.IsAlive()) {
        return false;
    }
    return !waitsFor || waitsFor->state == State::Completed || waitsFor->IsRunning();
}

void TweenTrack::Kill()
{
    for (TweenTrack* link = this; link && link->state == State::Running; link = link->waitsFor.get()) {
        link->state = State::Killed;
    }
}

void TweenTrack::Advance()
{
    if (waitsFor) {
        // Its time counts from the next frame, as for a tween that a completion callback starts.
        if (waitsFor->state == State::Completed) {
            waitsFor.reset();
        }
        return;
    }
    elapsed += DeltaOf(timeMode);
    if (elapsed < 0) {
        return;
    }

    constexpr double kRounding = 1e-6; // Keeps a whole number of frames from taking one more.
    const bool isOver = loops >= 0 && elapsed >= static_cast<double>(seconds) * loops * (1 - kRounding);
    const float progress = Progress(isOver);
    const auto pin = target.Pin();
    apply(curve.IsEmpty() ? Evaluate(ease, progress) : curve.Evaluate(progress));
    if (isOver && IsRunning()) {
        state = State::Completed;
        if (onComplete) {
            onComplete();
        }
    }
}

float TweenTrack::Progress(bool isOver) const
{
    if (isOver || seconds <= 0) {
        return yoyo && loops % 2 == 0 ? 0 : 1;
    }
    const auto lap = static_cast<float>(std::fmod(elapsed / seconds, yoyo ? 2 : 1));
    return lap > 1 ? 2 - lap : lap;
}

TweenPlayer& TweenPlayer::Get()
{
    static Slot<TweenPlayer> player;
    return *player;
}

TweenPlayer::TweenPlayer()
{
    Runtime::Current().Schedule(Phase::Tweens, [this] { Step(); });
}

void TweenPlayer::Step()
{
    // Callbacks may add tweens, which wait for the next frame.
    const std::size_t count = m_tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenTrack& track = *m_tracks[i];
        if (!track.IsRunning()) {
            continue;
        }
        try {
            track.Advance();
        } catch (...) {
            track.Kill();
            LogFailure("A tween", std::current_exception());
        }
    }

    // What an ended tween captured may start another as it goes, so it must not go while the list is being changed.
    std::vector<std::shared_ptr<TweenTrack>> ended;
    for (auto& track : m_tracks) {
        if (!track->IsRunning()) {
            ended.push_back(std::move(track));
        }
    }
    std::erase(m_tracks, nullptr);
}

} // namespace engine
