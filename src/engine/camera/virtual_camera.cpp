/*
 * Keeps the enabled virtual cameras, picks the foremost, and works out the shot that each one
 * sees. Track follows the target through KeepUp, places the node, then aims and disturbs the shot.
 * Aim and noise go into the shot alone, so they do not feed back into the node's rotation, from
 * which the next position is computed.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/base/slot.h"
#include "engine/camera/camera_shake.h"

#include <cmath>

namespace engine {
namespace {

/// In the order they were enabled.
Slot<std::vector<Ref<VirtualCamera>>> enabledCameras;

} // namespace

ENGINE_REGISTER(VirtualCamera);

void VirtualCamera::Describe(Type<VirtualCamera>& type)
{
    type.Field("priority", &VirtualCamera::m_priority);
    type.Field("follow", &VirtualCamera::m_follow);
    type.Field("lookAt", &VirtualCamera::m_lookAt);
    type.Field("offset", &VirtualCamera::m_offset);
    type.Field("lookOffset", &VirtualCamera::m_lookOffset);
    type.Field("distance", &VirtualCamera::m_distance);
    type.Field("damping", &VirtualCamera::m_damping);
    type.Field("fieldOfView", &VirtualCamera::m_fieldOfView);
    type.Field("blendTime", &VirtualCamera::m_blendTime);
}

Ref<VirtualCamera> VirtualCamera::Foremost()
{
    Ref<VirtualCamera> foremost;
    for (const Ref<VirtualCamera>& camera : *enabledCameras) {
        // With equal priorities the camera enabled later wins, since the list is in that order.
        if (!foremost || camera->m_priority >= foremost->m_priority) {
            foremost = camera;
        }
    }
    return foremost;
}

void VirtualCamera::OnEnable()
{
    enabledCameras->emplace_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase(*enabledCameras, this);
}

const CameraShot& VirtualCamera::Track()
{
    const auto lastTracked = std::exchange(m_trackedFrame, Time::Frame());
    // A camera may be asked twice in a frame, for instance when it stands in two takes of a blend.
    // The stored shot keeps damping and noise from advancing twice.
    if (lastTracked == Time::Frame()) {
        return m_shot;
    }
    Node& node = GetNode();
    if (m_follow) {
        KeepUp(m_follow->Position() + m_offset, lastTracked == Time::Frame() - 1);
        node.SetPosition(m_focus - node.Forward() * m_distance);
    }
    m_shot = {node.Position(), node.Rotation(), m_fieldOfView};
    // Without a target, or exactly on it, there is no direction to look in, and the node's
    // rotation stands.
    if (const Vec3 aim = m_lookAt ? Normalized(m_lookAt->Position() + m_lookOffset - m_shot.position) : Vec3();
        aim != Vec3()) {
        m_shot.rotation = LookRotation(aim);
    }
    if (const Ref<CameraNoise> noise = node.Find<CameraNoise>()) {
        noise->Disturb(m_shot);
    }
    return m_shot;
}

void VirtualCamera::KeepUp(const Vec3& goal, bool wasWatching)
{
    constexpr float kTeleport = 5; // Metres in one frame. Gliding after such a jump would sweep across the level.
    constexpr float kLagLeft = 0.01F;
    const bool jumped = Distance(std::exchange(m_lastGoal, goal), goal) > kTeleport;
    // After a frame without tracking the focus is out of date, so it snaps to the goal.
    if (!wasWatching || jumped || m_damping <= 0) {
        m_focus = goal;
    } else {
        // The weight is the share of the lag that remains: 1 % after m_damping seconds at any
        // frame rate. With a damping of 1, a step of 0.5 s leaves 0.1, and two leave 0.01.
        m_focus = Lerp(goal, m_focus, std::pow(kLagLeft, Time::RealDelta() / m_damping));
    }
}

} // namespace engine
