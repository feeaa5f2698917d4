#pragma once

#include "engine/reflect/type.h"

#include <string_view>

namespace engine {

class Animator;

/// A state name's number, the same in every run and for every controller: `StateInfo::shortNameHash`.
int StateNameHash(std::string_view name);

/// Where one layer of an animator stands.
struct StateInfo {
    std::string_view name;    ///< Lasts as long as the controller.
    int shortNameHash = 0;    ///< `StateNameHash(name)`; 0 with no state.
    float normalizedTime = 0; ///< 1 after one play of the clip, and growing on from there.
    float length = 0;         ///< Seconds that one play takes at speed 1.
    int layer = 0;
};

/// Logic that content attaches to a state. Each animator has its own copy, which keeps its fields between visits. The
/// calls come in the animation phase, and the old state's exit always precedes the new state's entry.
class StateBehavior : public Configurable {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// Once a frame, before the transitions are tried.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// However the state is left, the node's deactivation included; but not when the animator is destroyed.
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

} // namespace engine
