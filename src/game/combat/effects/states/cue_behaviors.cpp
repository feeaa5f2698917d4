// The state behaviours that set something off at a point of the clip. Only content names them; see docs/enemies.md.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/combat/effects/ez_event.h"
#include "game/combat/effects/nt_event_base.h"
#include "game/combat/feedback/camera_controller.h"

using namespace engine;

namespace ProjectVQ::NormalizeEvent {

/// Fires the steps of a name.
class NomalizeTimeEvent final : public NTEventBase {
public:
    static void Describe(Type<NomalizeTimeEvent>& type)
    {
        type.Extends<NTEventBase>();
        type.MainField("animEventObjName", &NomalizeTimeEvent::animEventObjName);
    }

private:
    void Act(Animator& /*animator*/) override
    {
        if (m_animEventManager) {
            m_animEventManager->DoEvent(animEventObjName);
        }
    }

    std::string animEventObjName;
};

/// Sets the number `para` of the animator to `targetTime`.
class ChangeAnimationSpeed final : public OncePerVisit {
public:
    static void Describe(Type<ChangeAnimationSpeed>& type)
    {
        type.Extends<OncePerVisit>();
        type.Field("targetTime", &ChangeAnimationSpeed::targetTime);
        type.Field("para", &ChangeAnimationSpeed::para);
    }

private:
    void Act(Animator& animator) override { animator.SetFloat(para, targetTime); }

    float targetTime = 0.2F;
    std::string para = "AnimSpeed";
};

ENGINE_REGISTER(NomalizeTimeEvent);
ENGINE_REGISTER(ChangeAnimationSpeed);

} // namespace ProjectVQ::NormalizeEvent

namespace ProjectVQ {

class NTEvent_ZoomCamera final : public NormalizeEvent::NTEventTimeRange {
    void Act(Animator& /*animator*/) override { CameraController::instance->ZoomOut(); }
};

ENGINE_REGISTER(NTEvent_ZoomCamera);

} // namespace ProjectVQ

/// Plays a sound that fades out when the state is left. Unlike its kin it does not end a swing.
class NTEventPlaySound final : public ProjectVQ::NormalizeEvent::NTEventBase {
public:
    static void Describe(Type<NTEventPlaySound>& type)
    {
        type.Extends<NTEventBase>();
        type.MainField("EventReference", &NTEventPlaySound::EventReference);
        type.Field("channel", &NTEventPlaySound::channel);
        type.Field("layer", &NTEventPlaySound::layer);
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state) override
    {
        StateInfo timing = state;
        if (channel) {
            timing.normalizedTime = glm::fract(animator.State(layer).normalizedTime);
            m_triggered = m_triggered && timing.normalizedTime >= m_normalizedTime;
        }
        NTEventBase::OnStateUpdate(animator, timing);
    }

    void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) override
    {
        instance.Stop();
        instance.Release();
    }

private:
    void Act(Animator& /*animator*/) override
    {
        instance = SoundInstance(EventReference);
        instance.Start();
    }

    SoundEvent EventReference;
    bool channel = false; ///< It plays in every loop of the clip on `layer`.
    int layer = 0;
    SoundInstance instance;
};

ENGINE_REGISTER(NTEventPlaySound);
