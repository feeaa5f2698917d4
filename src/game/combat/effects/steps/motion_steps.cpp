/*
 * Steps that move, turn, scale, reparent or push scene nodes. They either set a value at once or
 * start a tween, and follow-up steps are fired from a tween's completion or from a timer. ERotate,
 * EScaleTo and EDoorSwitch keep state between firings, so firing one again can give a different
 * result. Two have work outside DoEvent as well: EScaleTo restores its nodes when disabled, and
 * EDoorSwitch brings the door into line with its state on start.
 */
#include "game/combat/effects/steps/motion_steps.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/framework.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kOpenDoorDegrees = 145;
constexpr float kDoorSwingSeconds = 0.2F;

} // namespace

ENGINE_REGISTER(EMoveTo);

void EMoveTo::Describe(Type<EMoveTo>& type)
{
    type.Extends<EZEvent>();
    type.Field("target", &EMoveTo::target);
    type.Field("targetPosition", &EMoveTo::targetPosition);
    type.Field("time", &EMoveTo::time);
    type.Field("easeType", &EMoveTo::easeType);
    type.Field("nextSequencialEvents", &EMoveTo::nextSequencialEvents);
}

void EMoveTo::DoEvent()
{
    EZEvent::DoEvent();
    // The position is local, so it is relative to the target's parent. The step is handed over
    // with the callback because the callback reads this step's list.
    Tween::MoveLocal(*target, targetPosition, time).Eased(easeType).OnComplete(*this, [this] {
        DoEvents(nextSequencialEvents);
    });
}

ENGINE_REGISTER(ERotate);

void ERotate::Describe(Type<ERotate>& type)
{
    type.Extends<EZEvent>();
    type.Field("Rotate", &ERotate::Rotate);
    type.Field("time", &ERotate::time);
    type.Field("multi", &ERotate::multi);
    type.Field("useTween", &ERotate::useTween);
}

void ERotate::DoEvent()
{
    EZEvent::DoEvent();
    // A negative factor would flip the direction on every other firing, and zero would give no
    // rotation at all, so neither changes the rate.
    if (multi <= 0) {
        return;
    }
    // The count goes up before the power is taken. With multi 2, the firing that brings the count
    // to 1 gives twice Rotate and the next gives four times; multi 1 keeps the rate at Rotate.
    const Vec3 rate = Rotate * std::pow(multi, static_cast<float>(++multiCount));
    if (!useTween) {
        rotate = rate;
        return;
    }
    // The old tween has to go first, or two would write the rate at once. The new one starts from
    // whatever rate had been reached.
    currentTween.Kill();
    currentTween = Tween::Between(*this, rotate, rate, time, [this](const Vec3& now) { rotate = now; });
}

ENGINE_REGISTER(ERotateTo);

void ERotateTo::Describe(Type<ERotateTo>& type)
{
    type.Extends<EZEvent>();
    type.Field("targets", &ERotateTo::targets);
    type.Field("rotateTo", &ERotateTo::rotateTo);
    type.Field("time", &ERotateTo::time);
}

// An empty list turns nothing; there is no fallback to the step's own node here.
void ERotateTo::DoEvent()
{
    EZEvent::DoEvent();
    for (const Ref<Node>& node : targets) {
        Tween::RotateLocal(*node, rotateTo, time);
    }
}

ENGINE_REGISTER(ESetRandomRotation);

void ESetRandomRotation::Describe(Type<ESetRandomRotation>& type)
{
    type.Extends<EZEvent>();
    type.Field("targets", &ESetRandomRotation::targets);
    type.Field("minX", &ESetRandomRotation::minX);
    type.Field("maxX", &ESetRandomRotation::maxX);
    type.Field("minY", &ESetRandomRotation::minY);
    type.Field("maxY", &ESetRandomRotation::maxY);
    type.Field("minZ", &ESetRandomRotation::minZ);
    type.Field("maxZ", &ESetRandomRotation::maxZ);
}

void ESetRandomRotation::DoEvent()
{
    EZEvent::DoEvent();
    for (const Ref<Node>& node : TargetsOrSelf(targets)) {
        // Every node gets its own three rolls, so several targets end up at different angles. The
        // braces fix the order of the rolls: x, y, then z.
        node->SetLocalEuler({Random().Float(minX, maxX), Random().Float(minY, maxY), Random().Float(minZ, maxZ)});
    }
}

ENGINE_REGISTER(EScaleTo);

void EScaleTo::Describe(Type<EScaleTo>& type)
{
    type.Extends<EZEvent>();
    type.Field("useTween", &EScaleTo::useTween);
    type.Field("targets", &EScaleTo::targets);
    type.Field("initScale", &EScaleTo::initScale);
    type.Field("eScaleType", &EScaleTo::eScaleType);
    type.Field("targetScale", &EScaleTo::targetScale);
    type.Field("time", &EScaleTo::time);
    type.Field("maxScale", &EScaleTo::maxScale);
    type.Field("easeType", &EScaleTo::easeType);
    type.Field("nextSequencialEvents", &EScaleTo::nextSequencialEvents);
}

void EScaleTo::DoEvent()
{
    EZEvent::DoEvent();
    // Adds what targetScale has above 1 on each axis, up to maxScale. From 1, a targetScale of 1.2
    // gives 1.2 and then 1.4, but with a maxScale of 1.3 the second firing stops at 1.3. The sum
    // grows in either mode, though Scale reads it only when eScaleType is not targetScale.
    multiScaleCount = glm::min(multiScaleCount + (targetScale - Vec3(1)), maxScale);
    for (const Ref<Node>& node : TargetsOrSelf(targets)) {
        Scale(*node);
        // A timer outlives the step, so the follow-ups fire even if the step is gone by then.
        TimerManager::Schedule(time, [steps = nextSequencialEvents] { DoEvents(steps); });
    }
}

// Tweens are killed before the scale is reset, or one still running would overwrite initScale.
void EScaleTo::OnDisable()
{
    for (const Ref<Node>& node : TargetsOrSelf(targets)) {
        Tween::KillAll(*node);
        node->SetLocalScale(initScale);
    }
}

void EScaleTo::Scale(Node& node) const
{
    const Vec3 scale = eScaleType == EScaleType::targetScale ? targetScale : multiScaleCount;
    if (useTween) {
        Tween::KillAll(GetNode());
        Tween::Scale(node, scale, time).Eased(easeType);
    } else {
        Tween::KillAll(node);
        node.SetLocalScale(scale);
    }
}

ENGINE_REGISTER(EScaleUp);

void EScaleUp::Describe(Type<EScaleUp>& type)
{
    type.Extends<EZEvent>();
    type.Field("scaleRate", &EScaleUp::scaleRate);
    type.Field("dotEvents", &EScaleUp::dotEvents);
}

void EScaleUp::OnUpdate()
{
    // The new x goes to all three axes, so an uneven scale becomes even on the first update. At a
    // scaleRate of 0.5, a frame of 0.02 seconds takes 1 to 1.01.
    GetNode().SetLocalScale(Vec3(GetNode().LocalScale().x + scaleRate * Time::Delta()));
}

ENGINE_REGISTER(EDoorSwitch);

void EDoorSwitch::Describe(Type<EDoorSwitch>& type)
{
    type.Extends<EZEvent>();
    type.Field("doorState", &EDoorSwitch::doorState);
    type.Field("door", &EDoorSwitch::door);
    type.Field("navMeshObstacle", &EDoorSwitch::navMeshObstacle);
}

void EDoorSwitch::DoEvent()
{
    // The state flips first because both the angle and the obstacle are derived from it.
    doorState = doorState == DoorState::open ? DoorState::close : DoorState::open;
    Tween::RotateLocal(*door, DoorAngles(), kDoorSwingSeconds);
    // The obstacle changes at once and does not wait for the swing to finish.
    navMeshObstacle->SetEnabled(doorState == DoorState::close);
}

// Puts the door straight into its configured state, with no swing, so that the first firing starts
// from a matching angle and obstacle.
void EDoorSwitch::OnStart()
{
    door->SetLocalEuler(DoorAngles());
    navMeshObstacle->SetEnabled(doorState == DoorState::close);
}

// Only the y angle varies; x and z are set to 0, so the door's closed pose must be a local
// rotation of zero.
Vec3 EDoorSwitch::DoorAngles() const
{
    return {0, doorState == DoorState::open ? kOpenDoorDegrees : 0, 0};
}

} // namespace ProjectVQ

ENGINE_REGISTER(ESetLocalPosition);

void ESetLocalPosition::Describe(Type<ESetLocalPosition>& type)
{
    type.Extends<EZEvent>();
    type.Field("target", &ESetLocalPosition::target);
    type.Field("position", &ESetLocalPosition::position);
}

void ESetLocalPosition::DoEvent()
{
    EZEvent::DoEvent();
    target->SetLocalPosition(position);
}

ENGINE_REGISTER(ESetParent);

void ESetParent::Describe(Type<ESetParent>& type)
{
    type.Extends<EZEvent>();
    type.Field("target", &ESetParent::target);
    type.Field("parentTarget", &ESetParent::parentTarget);
}

void ESetParent::DoEvent()
{
    EZEvent::DoEvent();
    target->SetParent(parentTarget);
}

ENGINE_REGISTER(EAddExplosionForce);

void EAddExplosionForce::Describe(Type<EAddExplosionForce>& type)
{
    type.Extends<EZEvent>();
    type.Field("radius", &EAddExplosionForce::radius);
    type.Field("force", &EAddExplosionForce::force);
}

void EAddExplosionForce::DoEvent()
{
    const Vec3 center = GetNode().Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius)) {
        // Colliders without a body, such as fixed scenery, are passed over. The search and the
        // push share one centre and radius.
        if (const Ref<RigidBody> body = collider->GetNode().Find<RigidBody>()) {
            body->AddExplosionForce(force, center, radius);
        }
    }
}

ENGINE_REGISTER(ESetRigidbody);

void ESetRigidbody::Describe(Type<ESetRigidbody>& type)
{
    type.Extends<EZEvent>();
    type.Field("rigidbodies", &ESetRigidbody::rigidbodies);
    type.Field("colliders", &ESetRigidbody::colliders);
}

// Hands the bodies over to the physics simulation. A kinematic body does not respond to forces or
// gravity, so this has to come before an EAddExplosionForce that should move them. Nothing here
// switches them back.
void ESetRigidbody::DoEvent()
{
    for (const Ref<RigidBody>& body : rigidbodies) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(true);
    }
}
