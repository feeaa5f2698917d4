#pragma once

#include "engine/tween/tween.h"
#include "game/combat/effects/ez_event.h"

// The steps that move, turn, scale and push nodes.

namespace engine {
class NavObstacle;
class RigidBody;
} // namespace engine

namespace ProjectVQ {

/// Moves a node to a local position.
class EMoveTo : public EZEvent {
public:
    static void Describe(engine::Type<EMoveTo>& type);
    void DoEvent() override;

private:
    engine::Ref<engine::Node> target;
    engine::Vec3 targetPosition;
    float time = 1; ///< Seconds.
    engine::Ease easeType = engine::Ease::Linear;
    EZEventList nextSequencialEvents; ///< Fired on arrival.
};

/// Spins its node. Each firing multiplies the rate, until the node is hidden.
class ERotate : public EZEvent {
public:
    static void Describe(engine::Type<ERotate>& type);
    void DoEvent() override;

private:
    void OnEnable() override { rotate = Rotate; }
    void OnDisable() override { multiCount = 0; }
    void OnUpdate() override { GetNode().Rotate(rotate); }

    engine::Vec3 Rotate; ///< Degrees a frame.
    float time = 1;      ///< Seconds to reach a new rate.
    float multi = 0;
    bool useTween = true;
    engine::Vec3 rotate;
    int multiCount = 0;
    engine::Tween currentTween;
};

/// Turns nodes to local angles.
class ERotateTo : public EZEvent {
public:
    static void Describe(engine::Type<ERotateTo>& type);
    void DoEvent() override;

private:
    std::vector<engine::Ref<engine::Node>> targets;
    engine::Vec3 rotateTo;
    float time = 0; ///< Seconds.
};

/// Gives nodes, or else its own, random local angles.
class ESetRandomRotation : public EZEvent {
public:
    static void Describe(engine::Type<ESetRandomRotation>& type);
    void DoEvent() override;

private:
    std::vector<engine::Ref<engine::Node>> targets;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float minZ = 0;
    float maxZ = 0;
};

/// Scales nodes, or else its own: to one size, or a little further with each firing. Hiding it resets them.
class EScaleTo : public EZEvent {
public:
    enum class EScaleType { targetScale, multiScale };

    static void Describe(engine::Type<EScaleTo>& type);
    void DoEvent() override;

private:
    void OnEnable() override { multiScaleCount = initScale; }
    void OnDisable() override;

    void Scale(engine::Node& node) const;

    bool useTween = true;
    std::vector<engine::Ref<engine::Node>> targets;
    engine::Vec3 initScale{1};
    EScaleType eScaleType = EScaleType::targetScale;
    engine::Vec3 targetScale;
    float time = 1; ///< Seconds.
    engine::Vec3 maxScale;
    engine::Ease easeType = engine::Ease::Linear;
    EZEventList nextSequencialEvents; ///< Fired after `time`, once for each node.
    engine::Vec3 multiScaleCount;
};

/// Grows its node from nothing, firing steps in every physics step.
class EScaleUp : public EZEvent {
public:
    static void Describe(engine::Type<EScaleUp>& type);

private:
    void OnEnable() override { GetNode().SetLocalScale({}); }
    void OnUpdate() override;
    void OnPhysicsStep() override { DoEvents(dotEvents); }

    float scaleRate = 0; ///< A second.
    EZEventList dotEvents;
};

/// Swings a door open or shut. Shut, it blocks the way.
class EDoorSwitch : public EZEvent {
public:
    enum class DoorState { open, close };

    static void Describe(engine::Type<EDoorSwitch>& type);
    void DoEvent() override;

private:
    void OnStart() override;

    engine::Vec3 DoorAngles() const;

    DoorState doorState = DoorState::open;
    engine::Ref<engine::Node> door;
    engine::Ref<engine::NavObstacle> navMeshObstacle;
};

} // namespace ProjectVQ

/// Puts a node at a local position.
class ESetLocalPosition : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetLocalPosition>& type);
    void DoEvent() override;

private:
    engine::Ref<engine::Node> target;
    engine::Vec3 position;
};

/// Gives a node another parent, or none, leaving it where it is.
class ESetParent : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetParent>& type);
    void DoEvent() override;

private:
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> parentTarget;
};

/// Blows loose bodies away from its node.
class EAddExplosionForce : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<EAddExplosionForce>& type);
    void DoEvent() override;

private:
    float radius = 0; ///< Metres.
    float force = 0;  ///< Newtons.
};

/// Lets bodies fall, for good.
class ESetRigidbody : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetRigidbody>& type);
    void DoEvent() override;

private:
    std::vector<engine::Ref<engine::RigidBody>> rigidbodies;
    std::vector<engine::Ref<engine::Collider>> colliders; ///< Switched on.
};
