#pragma once

#include "engine/animation/state_behavior.h"
#include "engine/base/event.h"
#include "engine/base/slot.h"

namespace ProjectVQ {
class EZEventManager;
}

namespace ProjectVQ::NormalizeEvent {

/// A state behaviour that acts once in each visit of its state, in the first update at or past its time.
class OncePerVisit : public engine::StateBehavior {
public:
    static void Describe(engine::Type<OncePerVisit>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

protected:
    virtual void Act(engine::Animator& /*animator*/) {}

    float m_normalizedTime = 0; ///< In plays of the clip.
    bool m_triggered = false;
};

/// The base of the behaviours that belong to a move. When a state with one is left, that move's swing is over.
class NTEventBase : public OncePerVisit {
public:
    /// Raised for anybody's state. Hit boxes then forget whom they have hit.
    static inline engine::Slot<engine::Event<>> OnEventStateEnded;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

protected:
    engine::Ref<EZEventManager> m_animEventManager; ///< The one beside the animator, if any.
};

/// The base of those that last for a part of the clip.
class NTEventTimeRange : public NTEventBase {
public:
    static void Describe(engine::Type<NTEventTimeRange>& type);

protected:
    float normalizedStartTime = 0;
    float normalizedEndTime = 0.2F;
};

} // namespace ProjectVQ::NormalizeEvent
