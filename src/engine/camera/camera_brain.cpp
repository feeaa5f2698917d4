/*
 * Drives each enabled brain once in the camera phase, through a callback that System schedules
 * when it is constructed. Direct pushes a take when another virtual camera comes to the fore,
 * folds all takes into one shot and writes that to the node and its Camera. The takes run from
 * oldest to newest, and the last one is the live camera.
 */
#include "engine/camera/camera_brain.h"

#include "engine/base/slot.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_shake.h"
#include "engine/scene/runtime.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

CameraShot Blend(const CameraShot& from, const CameraShot& to, float weight)
{
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

} // namespace

class CameraBrain::System {
public:
    static std::vector<Ref<CameraBrain>>& Brains()
    {
        static Slot<System> system;
        return system->m_brains;
    }

    System()
    {
        Runtime::Current().Schedule(Phase::Camera, [this] {
            for (const Ref<CameraBrain>& brain : m_brains) {
                brain->Direct();
            }
        });
    }

private:
    std::vector<Ref<CameraBrain>> m_brains;
};

ENGINE_REGISTER(CameraBrain);

void CameraBrain::Describe(Type<CameraBrain>& type)
{
    type.Field("defaultBlendTime", &CameraBrain::m_defaultBlendTime);
}

Ref<VirtualCamera> CameraBrain::LiveCamera() const
{
    return m_takes.empty() ? nullptr : m_takes.back().camera;
}

void CameraBrain::OnEnable()
{
    System::Brains().emplace_back(this);
}

void CameraBrain::OnDisable()
{
    std::erase(System::Brains(), this);
    // With no takes left, the next camera after enabling is cut to, not blended to.
    m_takes.clear();
}

void CameraBrain::Direct()
{
    if (const Ref<VirtualCamera> foremost = VirtualCamera::Foremost(); foremost && foremost != LiveCamera()) {
        SwitchTo(foremost);
    }
    if (m_takes.empty()) {
        return;
    }
    const CameraShot shot = AdvanceTakes();
    Node& node = GetNode();
    // The jolts are added after blending, so they never enter a stored shot.
    node.SetPosition(shot.position + ImpulseSource::CurrentOffset());
    node.SetRotation(shot.rotation);
    if (const Ref<Camera> camera = node.Find<Camera>()) {
        camera->SetFieldOfView(shot.fieldOfView);
    }
}

void CameraBrain::SwitchTo(const Ref<VirtualCamera>& camera)
{
    // The new camera's own time wins, then that of the camera being left, then the default. If the
    // old one has 2 s and the new one none, the blend takes 2 s.
    const float leaving = m_takes.empty() ? 0 : m_takes.back().ownBlendTime.value_or(m_defaultBlendTime);
    m_takes.push_back(
        {.camera = camera, .ownBlendTime = camera->BlendTime(), .duration = camera->BlendTime().value_or(leaving)});
}

CameraShot CameraBrain::AdvanceTakes()
{
    CameraShot shot;
    std::ptrdiff_t hidden = 0;
    for (Take& take : m_takes) {
        take.elapsed += Time::RealDelta();
        // A take whose camera is gone goes on with its last shot.
        if (take.camera) {
            take.shot = take.camera->Track();
        }
        // The oldest take has nothing beneath it and counts in full. A take at weight 1 covers all
        // before it, which are erased below; the last take always stays.
        if (&take == m_takes.data() || take.Weight() == 1) {
            shot = take.shot;
            hidden = &take - m_takes.data();
        } else {
            shot = Blend(shot, take.shot, take.Weight());
        }
    }
    m_takes.erase(m_takes.begin(), m_takes.begin() + hidden);
    return shot;
}

float CameraBrain::Take::Weight() const
{
    // A duration of 0 means a cut, and must not reach the division.
    return duration > 0 ? Evaluate(Ease::InOutSine, elapsed / duration) : 1;
}

} // namespace engine
