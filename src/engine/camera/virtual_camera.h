#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// A place to look from.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60; ///< Vertical, in degrees.
};

/// A point of view that the `CameraBrain` may show: of the enabled ones the highest priority wins, and among equals the
/// one enabled last. It looks along its node's forward, and moves the node to keep its target at the framing distance.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The one that wins now; none when none is enabled.
    static Ref<VirtualCamera> Foremost();

    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    /// Without a target the camera stays where its node is.
    const Ref<Node>& Follow() const { return m_follow; }
    void SetFollow(Ref<Node> target) { m_follow = target; }

    /// Aiming turns the picture and not the node, whose rotation goes on saying from which side to look.
    const Ref<Node>& LookAt() const { return m_lookAt; }
    void SetLookAt(Ref<Node> target) { m_lookAt = target; }

    float FramingDistance() const { return m_distance; }
    void SetFramingDistance(float metres) { m_distance = metres; }

    /// Replaces the brain's default for blends to and from this camera.
    const std::optional<float>& BlendTime() const { return m_blendTime; }

    /// For the brain: catches up with the target, once a frame however often it is asked.
    const CameraShot& Track();

private:
    void OnEnable() override;
    void OnDisable() override;

    void KeepUp(const Vec3& goal, bool wasWatching);

    int m_priority = 10;
    Ref<Node> m_follow;
    Ref<Node> m_lookAt;
    Vec3 m_offset;        ///< From the followed node to the point that is framed, in the world's axes.
    Vec3 m_lookOffset;    ///< The same for the point that is looked at.
    float m_distance = 0; ///< Metres.
    float m_damping = 0;  ///< Seconds of real time in which the camera makes up 99% of a lag.
    float m_fieldOfView = 60;
    std::optional<float> m_blendTime;

    Vec3 m_focus; ///< The framed point, lagging behind the goal.
    Vec3 m_lastGoal;
    CameraShot m_shot;
    std::optional<std::int64_t> m_trackedFrame;
};

} // namespace engine
