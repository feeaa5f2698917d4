/*
 * Carries one body's state between its node and Bullet. ReadNode rebuilds the Bullet object, moves
 * it or just passes on new motion, depending on what changed, and WriteNode brings the result
 * back. ReadNode has to run first, because it creates the object that the other methods use.
 * m_poseVersion tells the game's moves of the node from those made here, and m_centerOfMass
 * converts between the node's position and Bullet's, which is the centre of mass.
 */
#include "engine/physics/simulated_body.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr float kFriction = 0.75F;       ///< Bullet multiplies those of two objects.
constexpr float kRestingSpeed = 0.1F;    ///< Metres a second below which a body may fall asleep.
constexpr float kRestingSpin = 0.2F;     ///< Radians a second.
constexpr float kSmallestExtent = 0.01F; ///< Metres. A shape without size has no inertia.

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume)
{
    if (volume.kind == Volume::Kind::Box) {
        // A flat box with half extents (1, 0, 1) becomes (1, 0.01, 1).
        return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.core, kSmallestExtent)));
    }
    const float radius = std::max(volume.radius, kSmallestExtent);
    if (volume.core.y > 0) {
        // Bullet wants the distance between the centres of the caps, and core.y is half of that. A
        // capsule without length becomes a sphere below.
        return std::make_unique<btCapsuleShape>(radius, volume.core.y * 2);
    }
    return std::make_unique<btSphereShape>(radius);
}

/// Bullet wants the share of speed lost in a second.
float DampingOf(float drag)
{
    // Bullet scales speed by (1 - damping) ^ dt, which makes this e ^ (-drag * dt). A drag of 1
    // gives 0.632, leaving 37% of the speed after a second.
    return 1 - std::exp(-drag);
}

} // namespace

BulletObject::BulletObject(btDynamicsWorld& world, const std::vector<Volume>& volumes, const Vec3& center,
                           const Quat& rotation, float mass, int layer, LayerMask meets)
    : m_world(world)
{
    const btTransform pose = ToBullet(center, rotation);
    for (const Volume& volume : volumes) {
        // A compound shape does not own its children, so m_parts keeps them alive. The member
        // order matters: the body is destroyed first, then m_shape, then the parts.
        m_parts.push_back(MakeShape(volume));
        m_shape.addChildShape(pose.inverseTimes(ToBullet(volume.center, volume.rotation)), m_parts.back().get());
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &m_shape);
    m_shape.calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = pose;
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    m_body = std::make_unique<btRigidBody>(info);
    // Bullet lets two objects collide only if each one's mask contains the other's group, here the
    // single bit of its layer.
    world.addRigidBody(m_body.get(), static_cast<int>(LayerMask::Only(layer).bits), static_cast<int>(meets.bits));
}

BulletObject::~BulletObject()
{
    // The world holds a plain pointer to the body, so it has to let go before the body is freed.
    m_world.removeRigidBody(m_body.get());
}

SimulatedBody::SimulatedBody(RigidBody& body, btDynamicsWorld& world, const PhysicsSettings& settings)
    : m_body(body), m_world(world), m_settings(settings)
{
}

void SimulatedBody::ReadNode()
{
    const Node& node = m_body.GetNode();
    // A rebuild reads the pose as well, so the branch for a moved node is needed only without one.
    if (m_shapeStale || node.WorldScale() != m_scale || node.Layer() != m_layer) {
        Rebuild();
    } else if (node.PoseVersion() != m_poseVersion) {
        const Vec3 center = node.Position() + node.Rotation() * m_centerOfMass;
        m_object->Body().setCenterOfMassTransform(ToBullet(center, node.Rotation()));
        // Makes ReadMotion run, which wakes a sleeping body at its new place.
        m_body.m_changed = true;
    }
    m_poseVersion = node.PoseVersion();
    if (std::exchange(m_body.m_changed, false)) {
        ReadMotion();
    }
}

void SimulatedBody::Rebuild()
{
    const Node& node = m_body.GetNode();
    m_shapeStale = false;
    m_scale = node.WorldScale();
    // Has to be set before Meets() is called below, which looks up this layer.
    m_layer = node.Layer();
    // A new Bullet object knows nothing of the body's velocity, drag, gravity or frozen axes, so
    // ReadMotion must follow.
    m_body.m_changed = true;

    std::vector<Volume> volumes;
    m_colliderIds.clear();
    for (const Ref<Collider>& collider : m_body.SolidColliders()) {
        volumes.push_back(collider->WorldVolume());
        m_colliderIds.push_back(collider.Id());
    }
    const bool isGhost = volumes.empty();
    if (isGhost) {
        // A body without solid colliders still needs a shape to have inertia. It gets this sphere
        // with an empty mask, so it moves but touches nothing.
        volumes.push_back(Volume::Sphere(node.Position(), 0.5F));
    }
    Vec3 center;
    for (const Volume& volume : volumes) {
        // A plain mean, whatever the sizes: volumes centred at x = 0 and x = 4 balance at x = 2.
        center += volume.center / static_cast<float>(volumes.size());
    }
    // Turned back into the node's axes, so the offset stays valid as the node rotates.
    m_centerOfMass = glm::conjugate(node.Rotation()) * (center - node.Position());
    m_object = std::make_unique<BulletObject>(m_world, volumes, center, node.Rotation(), m_body.m_mass, m_layer,
                                              isGhost ? LayerMask() : Meets());
}

void SimulatedBody::ReadMotion()
{
    btRigidBody& object = m_object->Body();
    const Vec3 freeToMove = m_body.m_freezePosition.Others();
    const Vec3 freeToTurn = m_body.m_freezeRotation.Others();
    object.setLinearFactor(ToBullet(freeToMove));
    object.setAngularFactor(ToBullet(freeToTurn));
    object.setDamping(DampingOf(m_body.m_drag), DampingOf(m_body.m_angularDrag));
    // Joining a Bullet world gives a body that world's gravity, so this has to come after the
    // object was added.
    object.setGravity(ToBullet(m_body.m_useGravity ? m_settings.gravity : Vec3()));
    // Bullet's factors hold back forces and impulses, not speed already there, so speed along
    // frozen axes is removed here.
    object.setLinearVelocity(ToBullet(m_body.m_velocity * freeToMove));
    object.setAngularVelocity(ToBullet(m_body.m_angularVelocity * freeToTurn));

    // Emptied as it is read, so a push acts for one step.
    const RigidBody::Push push = std::exchange(m_body.m_push, {});
    const Vec3 center = FromBullet(object.getCenterOfMassPosition());
    object.applyCentralForce(ToBullet(push.central + push.offCenter));
    // Moves the moment from the world's origin to the centre of mass. A force of 10 along Y at x =
    // 3 has a moment of 30 about Z; with the centre at x = 2, 20 is taken off and a torque of 10
    // remains.
    object.applyTorque(ToBullet(push.moment - glm::cross(center, push.offCenter)));
    object.activate();
}

void SimulatedBody::WriteNode()
{
    const btRigidBody& object = m_object->Body();
    m_body.m_velocity = FromBullet(object.getLinearVelocity());
    m_body.m_angularVelocity = FromBullet(object.getAngularVelocity());
    // A sleeping body leaves its node's pose untouched.
    if (!IsAwake()) {
        return;
    }
    Node& node = m_body.GetNode();
    const Quat rotation = FromBullet(object.getOrientation());
    node.SetRotation(rotation);
    node.SetPosition(FromBullet(object.getCenterOfMassPosition()) - rotation * m_centerOfMass);
    // Without this the next ReadNode would take the pose just written for a move by the game.
    m_poseVersion = node.PoseVersion();
}

Volume SimulatedBody::Reach() const
{
    constexpr float kMargin = 0.25F;
    const btRigidBody& object = m_object->Body();
    btVector3 low;
    btVector3 high;
    object.getAabb(low, high);
    const Vec3 stride = glm::abs(FromBullet(object.getLinearVelocity())) * Time::kPhysicsStep;
    return Volume::Box(FromBullet((low + high) / 2), FromBullet((high - low) / 2) + stride + kMargin);
}

void SimulatedBody::NoteSurroundings(std::uint64_t signature)
{
    if (std::exchange(m_surroundings, signature) != signature) {
        m_object->Body().activate();
    }
}

} // namespace engine
