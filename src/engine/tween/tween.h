#pragma once

#include "engine/async/wait.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct TweenTrack;

/// How a shake trembles.
struct Tremor {
    int vibrato = 10;      ///< Swings a second.
    float randomness = 90; ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

/// A change over time, and the handle to it. It starts when made and runs whether or not the handle is kept:
///
///     Tween::Scale(hole, 1, 0.8F).Eased(Ease::OutExpo).Then(Tween::Scale(hole, 0, 0.5F)).OnComplete([&hole] { ... });
///
/// It counts game time and eases out quadratically unless told otherwise, goes on while its target is inactive, and
/// dies with it. Tweens of one property all run, oldest first, so the newest has the last word. A handle that is empty
/// or has ended ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    /// These start from where the node is when they begin, after any delay.
    static Tween Move(Node& node, const Vec3& to, float seconds);
    static Tween MoveLocal(Node& node, const Vec3& to, float seconds);
    /// By the shortest way, to Euler angles.
    static Tween Rotate(Node& node, const Vec3& to, float seconds);
    static Tween RotateLocal(Node& node, const Vec3& to, float seconds);
    static Tween Scale(Node& node, const Vec3& to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

    /// These leave the local position or scale as they found it, also when they overlap.
    static Tween ShakePosition(Node& node, float strength, float seconds, const Tremor& tremor = {});
    static Tween ShakeScale(Node& node, float strength, float seconds, const Tremor& tremor = {});
    /// Springs out by `amount` and swings back to rest.
    static Tween PunchScale(Node& node, float amount, float seconds, int vibrato = 10);

    /// A float, vector or colour, handed to a method of the target or to a callback that may capture it. The target is
    /// a node, a component or an object held by `shared_ptr`.
    template <class Target, class T, class Setter>
    static Tween Between(Target& target, T from, std::type_identity_t<T> to, float seconds, Setter set)
    {
        static_assert(!std::is_integral_v<T>, "Tween a float, and round it in the setter.");
        return Start(target, seconds, [&target, from, to, set](float share) {
            if constexpr (std::is_member_function_pointer_v<Setter>) {
                (target.*set)(Mix(from, to, share));
            } else {
                static_cast<void>(target);
                set(Mix(from, to, share));
            }
        });
    }

    /// The same from the value that `get` answers when the tween begins.
    template <class Target, class Getter, class Setter,
              class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
    static Tween Property(Target& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds)
    {
        return Start(target, seconds, [&target, get, set, to, from = std::optional<T>()](float share) mutable {
            if (!from) {
                from = std::invoke(get, target);
            }
            std::invoke(set, target, Mix(*from, to, share));
        });
    }

    /// The colour of whatever has `GetColor` and `SetColor`.
    template <class Target>
    static Tween Tint(Target& target, const Color& to, float seconds)
    {
        return Property(target, &Target::GetColor, &Target::SetColor, to, seconds);
    }

    /// The opacity of whatever has `Alpha` and `SetAlpha`.
    template <class Target>
    static Tween Fade(Target& target, float to, float seconds)
    {
        return Property(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
    }

    /// Stops the target's tweens where they are, without completing them.
    static void KillAll(const Subscriber& target);
    /// How many have not ended.
    static int LiveCount();

    Tween() = default;

    Tween Eased(Ease ease) const;
    /// A curve over the times 0 to 1. One without keys changes nothing.
    Tween Eased(const Curve& curve) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime() const;
    /// Plays that many times, or `kForever`, each time from the start.
    Tween Loops(int count) const;
    /// The same with every second time backward: 2 is out and back.
    Tween Yoyo(int count = 2) const;

    /// Holds `next` back until this one completes, and answers it. Killing a link kills the whole chain.
    Tween Then(const Tween& next) const;
    /// Not called for a tween that is killed or whose target is destroyed, so it may capture the target.
    Tween OnComplete(std::function<void()> callback) const;
    /// The same, lapsing with `owner` too, so it may capture the owner's `this`.
    Tween OnComplete(const Object& owner, std::function<void()> callback) const;
    /// For `co_await`: over once the tween has completed or was killed.
    Wait Ended() const;

    bool IsRunning() const;
    void Kill() const;

private:
    explicit Tween(std::weak_ptr<TweenTrack> track) : m_track(std::move(track)) {}

    /// `apply` gets the eased share of the change.
    static Tween Start(Subscriber target, float seconds, std::function<void(float)> apply);

    /// Goes beyond the ends for eases that overshoot, and lands exactly.
    template <class T>
    static T Mix(const T& from, const T& to, float share)
    {
        return share == 1 ? to : from + (to - from) * share;
    }

    struct Channel;
    static Tween Wobble(Node& node, const Channel& channel, float seconds, std::vector<Vec3> swings);

    template <class Change>
    Tween Edit(const Change& change) const;

    std::weak_ptr<TweenTrack> m_track;
};

} // namespace engine
