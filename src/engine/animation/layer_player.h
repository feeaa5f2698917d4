#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace engine {

/// Runs one layer of a controller for one animator.
class LayerPlayer {
public:
    LayerPlayer(Animator& animator, AnimatorParameters& parameters, std::shared_ptr<AnimatorController> controller,
                int index);

    /// Goes on where it is, with the clips of another controller of the same states.
    void UseClipsOf(std::shared_ptr<AnimatorController> controller);

    /// Asks for a state, which the next step enters. False when the layer has no such state.
    bool Play(std::string_view name, std::optional<float> from);
    /// Leaves the current state now. The next step starts afresh.
    void Rewind();

    /// A state that was asked for counts as the current one.
    StateInfo State() const;
    bool IsFading() const { return m_fadeLeft > 0; }
    float Weight() const { return m_weight; }
    void SetWeight(float weight);

    /// Moves on, calling behaviours and clip events. Answers the root motion, in the model's space.
    Vec3 Step(float seconds);

    /// Samples the clips if anything has moved, and answers whether it had.
    bool RefreshPose(Rig& rig);
    const Pose& GetPose() const { return m_pose; }

private:
    static constexpr int kNoState = -1;

    struct Motion {
        std::shared_ptr<AnimationClip> clip;
        float weight = 0;
        std::optional<std::vector<int>> channels; ///< For each track; looked up when it first plays.
    };

    struct LiveState {
        std::vector<Motion> motions;
        std::vector<std::unique_ptr<StateBehavior>> behaviors;
    };

    struct Destination {
        int state = 0;
        float time = 0;
        std::optional<float> fade{};
    };

    const AnimatorState& Definition() const { return m_layer.states[m_current].value; }
    float Parameter(const ParameterLink& link) const { return static_cast<float>(m_parameters[link.slot].value.value); }
    StateInfo InfoOf(int state, double time) const;
    float Speed() const;
    Vec2 BlendTarget() const;
    void MoveBlend(const Vec2& point);

    void Enter(const Destination& destination);
    void Exit();
    Vec3 Advance(float seconds);
    void RaiseEvents(double from);
    void UpdateBehaviors();
    std::optional<Destination> TakeTransition(const StateTransitions& transitions, bool fromAnyState);

    std::vector<int> Bind(const AnimationClip& clip, Rig& rig) const;

    Animator& m_animator;
    AnimatorParameters& m_parameters;
    std::shared_ptr<AnimatorController> m_controller;
    const AnimatorLayer& m_layer;
    int m_index;
    float m_weight;
    std::vector<LiveState> m_states;

    std::optional<Destination> m_requested = Destination{};
    int m_current = kNoState; ///< Any call into game code may rewind the layer, which leaves none.
    int m_enteredBehaviors = 0;
    int m_rewinds = 0;
    double m_time = 0;
    Vec2 m_blendPoint;

    Pose m_pose;
    Pose m_fadingPose; ///< The layer as it stood when the cross-fade began.
    float m_fadeLength = 0;
    float m_fadeLeft = 0;
    bool m_poseStale = true;
};

} // namespace engine
