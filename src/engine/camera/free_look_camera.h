#pragma once

#include "engine/camera/virtual_camera.h"

#include <string>

namespace engine {

/// A virtual camera that the player swings around its target, starting from its node's rotation.
class FreeLookCamera final : public VirtualCamera {
public:
    static void Describe(Type<FreeLookCamera>& type);

    /// The input axes it reads by itself. For one without a name it uses what `SetInput` says.
    void SetAxisNames(std::string horizontal, std::string vertical);
    /// Applied in every frame until it is set again.
    void SetInput(const Vec2& input) { m_input = input; }

private:
    void OnLateUpdate() override;

    std::string m_horizontalAxis = "Mouse X";
    std::string m_verticalAxis = "Mouse Y";
    Vec2 m_speed{3, 2};     ///< Degrees for an input of 1.
    float m_minPitch = -10; ///< Degrees, positive looking down.
    float m_maxPitch = 80;
    Vec2 m_input;
};

} // namespace engine
