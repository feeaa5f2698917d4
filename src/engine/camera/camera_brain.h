#pragma once

#include "engine/camera/virtual_camera.h"

#include <vector>

namespace engine {

/// Puts the `Camera` of its node where the foremost virtual camera looks from, after the late updates. When another one
/// comes to the fore it blends over, in real time.
class CameraBrain final : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// Seconds. A blend takes the time that is set when it begins, late in the frame of the switch.
    float DefaultBlendTime() const { return m_defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { m_defaultBlendTime = seconds; }

    /// The camera that is shown or being blended to.
    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return m_takes.size() > 1; }

private:
    class System;

    /// A camera fading in over those before it, which is how a blend can be interrupted without a jump.
    struct Take {
        float Weight() const;

        Ref<VirtualCamera> camera;
        CameraShot shot; ///< Outlasts the camera.
        std::optional<float> ownBlendTime;
        float duration = 0;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Direct();
    void SwitchTo(const Ref<VirtualCamera>& camera);
    CameraShot AdvanceTakes();

    float m_defaultBlendTime = 0.5F;
    std::vector<Take> m_takes;
};

} // namespace engine
