#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behavior.h"
#include "engine/reflect/predicate.h"

namespace engine {

/// Written as its first value (a number, `true` or `false`), or as `trigger`.
struct AnimatorParameter {
    double value = 0;
    bool isTrigger = false;
};
using AnimatorParameters = std::vector<Named<AnimatorParameter>>;

void ReadValue(AnimatorParameter& out, const Value& value);

/// A parameter that a state reads.
struct ParameterLink {
    std::string name;
    int slot = -1;
};

/// Written as a product of numbers and parameters: `AnimSpeed * 1.5`.
struct StateSpeed {
    float factor = 1;
    std::vector<ParameterLink> parameters;
};

/// The one or two parameters that a state's clips are blended by.
struct BlendAxes {
    std::vector<ParameterLink> parameters;
};

void ReadValue(StateSpeed& out, const Value& value);
void ReadValue(BlendAxes& out, const Value& value);

/// Written under the name of the state it leads to.
struct StateTransition {
    static void Describe(Type<StateTransition>& type);

    Predicate when;
    std::optional<float> after; ///< The normalised time before which it stays shut.
    std::optional<float> fade;  ///< Seconds; otherwise the target's.
    int target = -1;
};
using StateTransitions = std::vector<Named<StateTransition>>;

/// One state of a layer: a clip or a blend of clips, its logic and its ways out.
struct AnimatorState {
    struct Motion {
        std::shared_ptr<AnimationClip> clip;
        Vec2 point{}; ///< The parameter values at which it plays alone.
    };

    static void Describe(Type<AnimatorState>& type);
    void OnLoaded();

    std::shared_ptr<AnimationClip> clip;
    BlendAxes blend;
    std::vector<Named<std::shared_ptr<AnimationClip>>> clips; ///< By their point: "0.5" or "0 1".
    StateSpeed speed;
    std::optional<float> fade; ///< Seconds of the cross-fade into it; otherwise the layer's.
    bool interruptible = true; ///< Whether the layer's any-state transitions apply.
    StateTransitions transitions;
    std::string next; ///< Where it leads after one play.
    std::vector<std::unique_ptr<StateBehavior>> behaviors;

    std::vector<Motion> motions; ///< `clip` or `clips`, as they are played.
    int nameHash = 0;            ///< Of the name it is written under.
};

/// One state machine. It starts in its first state.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    /// Turns the names of states and parameters into indices. Throws for an unknown one.
    void Link(const AnimatorParameters& parameters);

    std::vector<Named<AnimatorState>> states;
    StateTransitions anyState;
    float fade = 0;
    float weight = 1;
    std::vector<std::string> mask{}; ///< The parts it may move, with all below them; empty for the whole model.
};

/// The position of a name in a list, or -1.
template <class T>
int IndexOfName(const std::vector<Named<T>>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named<T>::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace engine
