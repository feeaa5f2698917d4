/*
 * Turns the node by the player's input in the late update. Only the rotation is set here; with a
 * follow target, the base class's Track then places the node behind its focus along the new
 * forward, which makes the swing.
 */
#include "engine/camera/free_look_camera.h"

#include "engine/input/input.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(FreeLookCamera);

void FreeLookCamera::Describe(Type<FreeLookCamera>& type)
{
    type.Extends<VirtualCamera>();
    type.Field("horizontalAxis", &FreeLookCamera::m_horizontalAxis);
    type.Field("verticalAxis", &FreeLookCamera::m_verticalAxis);
    type.Field("speed", &FreeLookCamera::m_speed);
    type.Field("minPitch", &FreeLookCamera::m_minPitch);
    type.Field("maxPitch", &FreeLookCamera::m_maxPitch);
}

void FreeLookCamera::SetAxisNames(std::string horizontal, std::string vertical)
{
    m_horizontalAxis = std::move(horizontal);
    m_verticalAxis = std::move(vertical);
}

void FreeLookCamera::OnLateUpdate()
{
    const Vec2 turn = m_speed * Vec2(m_horizontalAxis.empty() ? m_input.x : Input::Axis(m_horizontalAxis),
                                     m_verticalAxis.empty() ? m_input.y : Input::Axis(m_verticalAxis));
    if (turn == Vec2()) {
        return;
    }
    const Vec3 angles = GetNode().Euler();
    // Brings the angle into -180 to 180 before the clamp: 350 becomes -10, where it would
    // otherwise be cut to maxPitch.
    const float pitch = std::remainder(angles.x, 360.0F) - turn.y;
    GetNode().SetEuler({glm::clamp(pitch, m_minPitch, m_maxPitch), angles.y + turn.x, 0});
}

} // namespace engine
