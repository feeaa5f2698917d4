/*
 * Builds tweens and adjusts them while they run. `Start` makes a track, hands it to the
 * `TweenPlayer` to own and returns a handle with a weak pointer; from then on the player drives
 * the track's `apply` with the eased share. The chained calls reach the track through `Edit`,
 * which does nothing once it has completed or was killed. Shakes and punches compute their swings
 * up front, and `Wobble` plays them about a rest value that overlapping wobbles of one property
 * share.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_player.h"

#include <algorithm>

namespace engine {

/// A property of a node that can wobble.
struct Tween::Channel {
    const Vec3& (Node::*get)() const;
    void (Node::*set)(const Vec3&);

    static const Channel kPosition;
    static const Channel kScale;
};

// Wobbles of the same property recognise each other by the address of these objects, so a property
// must not get a second one.
const Tween::Channel Tween::Channel::kPosition{&Node::LocalPosition, &Node::SetLocalPosition};
const Tween::Channel Tween::Channel::kScale{&Node::LocalScale, &Node::SetLocalScale};

namespace {

// The start is read at the first call, after any delay, and kept for later loops. A share of
// exactly 1 sets `to` itself, free of rounding.
template <class Getter, class Setter>
auto Turning(Node& node, Getter get, Setter set, const Vec3& degrees)
{
    return [&node, get, set, to = FromEuler(degrees), from = std::optional<Quat>()](float share) mutable {
        if (!from) {
            from = (node.*get)();
        }
        (node.*set)(share == 1 ? to : glm::normalize(glm::slerp(*from, to, share)));
    };
}

// 10 swings a second for 0.5 seconds make 5; for 0.1 seconds they would make 1, which is raised to
// 2.
int SwingCount(int vibrato, float seconds)
{
    constexpr int kMostSwings = 1000;
    return std::clamp(RoundToInt(static_cast<float>(vibrato) * seconds), 2, kMostSwings);
}

// Of 5 swings the strengths are 1, 0.8, 0.6, 0.4 and 0.2: the last one still moves, and the way
// back to rest is a leg of its own.
float Fading(int swing, int count)
{
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

std::vector<Vec3> ShakeSwings(float strength, float seconds, const Tremor& tremor)
{
    RandomSource& random = TweenPlayer::Get().ShakeSource();
    const int count = SwingCount(tremor.vibrato, seconds);
    std::vector<Vec3> swings;
    Vec3 direction = random.OnSphere();
    for (int i = 0; i < count; ++i) {
        swings.push_back(direction * strength * (tremor.fadeOut ? Fading(i, count) : 1));
        const float stray = random.Float(-tremor.randomness, tremor.randomness);
        // Reversed, then turned by at most `randomness` degrees; at 0 the swings go back and forth
        // on one line.
        direction = AngleAxis(stray, random.OnSphere()) * -direction;
    }
    return swings;
}

/// The way from rest through each swing and back to rest.
Vec3 OffsetAt(const std::vector<Vec3>& swings, float share)
{
    // Stop 0 and the stops past the last swing are rest, which is why the movement begins and ends
    // without an offset.
    const auto stop = [&swings](int index) {
        return index >= 1 && index <= Count(swings) ? swings[index - 1] : Vec3();
    };
    // Four swings make five legs, so a share of 0.5 gives place 2.5: half the time from swing 2 to
    // swing 3, and by `OutQuad` 0.75 of the way.
    const float place = share * static_cast<float>(swings.size() + 1);
    const int last = FloorToInt(place);
    return Lerp(stop(last), stop(last + 1), Evaluate(Ease::OutQuad, place - static_cast<float>(last)));
}

/// The rest value of a wobble that is under way, so that a second one does not take the first one's offset for rest.
std::optional<Vec3> RestInUse(const Node& node, const void* channel)
{
    // A track sets its `rest.channel` at its first `apply`, so one that is still delayed, or the
    // one now asking, is not matched.
    for (const auto& track : TweenPlayer::Get().Tracks()) {
        if (track->rest.channel == channel && track->target == Subscriber(node) && track->IsRunning()) {
            return track->rest.value;
        }
    }
    return std::nullopt;
}

} // namespace

Tween Tween::Start(Subscriber target, float seconds, std::function<void(float)> apply)
{
    auto track = std::make_shared<TweenTrack>();
    track->target = std::move(target);
    track->apply = std::move(apply);
    track->ease = kDefaultEase;
    // Negative and NaN lengths become 0 too, which `Progress` treats as finished instead of
    // dividing by it.
    track->seconds = seconds > 0 ? seconds : 0;
    Tween tween(track);
    TweenPlayer::Get().Add(std::move(track));
    return tween;
}

Tween Tween::Move(Node& node, const Vec3& to, float seconds)
{
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Node& node, const Vec3& to, float seconds)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::Rotate(Node& node, const Vec3& to, float seconds)
{
    return Start(node, seconds, Turning(node, &Node::Rotation, &Node::SetRotation, to));
}

Tween Tween::RotateLocal(Node& node, const Vec3& to, float seconds)
{
    return Start(node, seconds, Turning(node, &Node::LocalRotation, &Node::SetLocalRotation, to));
}

Tween Tween::Scale(Node& node, const Vec3& to, float seconds)
{
    return Property(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tween::ShakePosition(Node& node, float strength, float seconds, const Tremor& tremor)
{
    return Wobble(node, Channel::kPosition, seconds, ShakeSwings(strength, seconds, tremor));
}

Tween Tween::ShakeScale(Node& node, float strength, float seconds, const Tremor& tremor)
{
    return Wobble(node, Channel::kScale, seconds, ShakeSwings(strength, seconds, tremor));
}

Tween Tween::PunchScale(Node& node, float amount, float seconds, int vibrato)
{
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> swings;
    for (int i = 0; i < count; ++i) {
        swings.emplace_back((i % 2 == 0 ? amount : -amount) * Fading(i, count));
    }
    return Wobble(node, Channel::kScale, seconds, std::move(swings));
}

Tween Tween::Wobble(Node& node, const Channel& channel, float seconds, std::vector<Vec3> swings)
{
    // The track must exist before its `apply`, because the lambda refers to the `rest` inside it.
    // That reference stays valid since the track owns the lambda.
    const Tween tween = Start(node, seconds, {});
    TweenTrack& track = *tween.m_track.lock();
    // `OffsetAt` eases each leg by itself; the default ease on top would crowd the swings towards
    // the start.
    track.ease = Ease::Linear;
    track.apply = [&node, &channel, &rest = track.rest, swings = std::move(swings)](float share) {
        // If a first shake has moved a scale of 1 to 1.2, a second one beginning now takes 1 from
        // it, not 1.2.
        if (!rest.channel) {
            rest = {&channel, RestInUse(node, &channel).value_or((node.*channel.get)())};
        }
        (node.*channel.set)(rest.value + OffsetAt(swings, share));
    };
    return tween;
}

void Tween::KillAll(const Subscriber& target)
{
    // `Kill` only marks tracks, so the list does not change during the loop. It also kills the
    // running tweens that a track waits for, whatever their target.
    for (const auto& track : TweenPlayer::Get().Tracks()) {
        if (track->target == target) {
            track->Kill();
        }
    }
}

int Tween::LiveCount()
{
    return static_cast<int>(std::ranges::count_if(TweenPlayer::Get().Tracks(), &TweenTrack::IsRunning));
}

template <class Change>
Tween Tween::Edit(const Change& change) const
{
    // This looks at the state alone, so a track that still waits for another can be edited as
    // well.
    if (const auto track = m_track.lock(); track && track->state == TweenTrack::State::Running) {
        change(*track);
    }
    return *this;
}

Tween Tween::Eased(Ease ease) const
{
    return Edit([ease](TweenTrack& track) { track.ease = ease; });
}

Tween Tween::Eased(const Curve& curve) const
{
    return Edit([&curve](TweenTrack& track) { track.curve = curve; });
}

Tween Tween::Delayed(float seconds) const
{
    // Time counts up from here and `apply` is not called below 0. It replaces the time already
    // elapsed, so a second call does not add to the first.
    return Edit([seconds](TweenTrack& track) { track.elapsed = -seconds; });
}

Tween Tween::InRealTime() const
{
    return Edit([](TweenTrack& track) { track.timeMode = TimeMode::Real; });
}

Tween Tween::Loops(int count) const
{
    return Edit([count](TweenTrack& track) { track.loops = count; });
}

Tween Tween::Yoyo(int count) const
{
    return Loops(count).Edit([](TweenTrack& track) { track.yoyo = true; });
}

Tween Tween::Then(const Tween& next) const
{
    return next.Edit([this](TweenTrack& track) {
        // `next` may itself be the end of a chain.
        TweenTrack* first = &track;
        // In `a.Then(b.Then(c))` the inner call answers `c`, which waits for `b`. The walk reaches
        // `b` and makes it wait for `a`; setting it on `c` would drop `b` from the chain.
        while (first->waitsFor) {
            first = first->waitsFor.get();
        }
        first->waitsFor = m_track.lock();
    });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    // A track holds one callback, so a later call replaces the earlier one.
    return Edit([&callback](TweenTrack& track) { track.onComplete = std::move(callback); });
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const
{
    return OnComplete(IfAlive(owner, std::move(callback)));
}

Wait Tween::Ended() const
{
    // The handle is copied because the one it was called on may be a temporary. Its pointer is
    // weak, so waiting does not keep the track alive.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

bool Tween::IsRunning() const
{
    const auto track = m_track.lock();
    return track && track->IsRunning();
}

void Tween::Kill() const
{
    Edit([](TweenTrack& track) { track.Kill(); });
}

} // namespace engine
