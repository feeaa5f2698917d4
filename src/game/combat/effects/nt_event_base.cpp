/*
 * Lets an animation state act once per visit and tells listeners when the state is left. Entering
 * rearms the flag, updates compare the clip's progress with the set time, and Act is the hook for
 * derived kinds.
 */
#include "game/combat/effects/nt_event_base.h"

#include "engine/animation/animator.h"
#include "game/combat/effects/ez_event.h"

using namespace engine;

namespace ProjectVQ::NormalizeEvent {

ENGINE_REGISTER(NTEventBase);
ENGINE_REGISTER(NTEventTimeRange);

void OncePerVisit::Describe(Type<OncePerVisit>& type)
{
    type.Field("normalizedTime", &OncePerVisit::m_normalizedTime);
}

void OncePerVisit::OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/)
{
    m_triggered = false;
}

void OncePerVisit::OnStateUpdate(Animator& animator, const StateInfo& state)
{
    // Updates seldom land exactly on the time, hence at or past it. The flag is set before Act
    // runs.
    if (state.normalizedTime >= m_normalizedTime && !std::exchange(m_triggered, true)) {
        Act(animator);
    }
}

void NTEventBase::OnStateEnter(Animator& animator, const StateInfo& state)
{
    // Without this call the flag would stay set and a second visit would never act.
    OncePerVisit::OnStateEnter(animator, state);
    if (!m_animEventManager) {
        m_animEventManager = animator.GetNode().Find<EZEventManager>();
    }
}

void NTEventBase::OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/)
{
    // Raised on every exit, even when the state was left before its time came.
    OnEventStateEnded->Raise();
}

void NTEventTimeRange::Describe(Type<NTEventTimeRange>& type)
{
    type.Extends<NTEventBase>();
    type.Field("normalizedStartTime", &NTEventTimeRange::normalizedStartTime);
    type.Field("normalizedEndTime", &NTEventTimeRange::normalizedEndTime);
}

} // namespace ProjectVQ::NormalizeEvent
