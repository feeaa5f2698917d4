/*
 * Walks a node over the mesh by way of a Route, which holds the agent's place on the mesh and its
 * way to the goal. Calls that need the route begin with Sync, which catches up with a new mesh,
 * rebaked tiles or a node moved by others. In a frame NavWorld calls Sync and Prepare, lets the
 * avoidance settle the velocities, and then calls Advance, which moves the route and places the
 * node to match.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd/route.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kArrivalMargin = 0.06F; ///< How far inside its stopping distance an agent aims.
constexpr float kArrived = 0.01F;
/// A move made by others that is longer than this is a jump to another place, not a push that walls could stop.
constexpr float kLongestPush = 1.5F;
constexpr float kShoveRate = 20; ///< The share of an overlap that is undone in a second.
constexpr float kSlightestShove = 0.002F;

} // namespace

ENGINE_REGISTER(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type)
{
    type.Field("speed", &NavAgent::m_speed);
    type.Field("angularSpeed", &NavAgent::m_angularSpeed);
    type.Field("radius", &NavAgent::m_radius);
    type.Field("stoppingDistance", &NavAgent::m_stoppingDistance);
    type.Field("avoidancePriority", &NavAgent::m_avoidancePriority);
    type.Field("flies", &NavAgent::m_flies);
    type.Action("Stop", &NavAgent::Stop);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable()
{
    NavWorld& world = NavWorld::Get();
    if (m_seenBuild != world.BuildNumber()) {
        m_destination.reset(); // It belongs to a place that is gone.
    }
    // Makes the next Sync look for the mesh afresh. A destination that was kept is led to again
    // from there.
    m_attached = false;
    world.Add(*this);
}

void NavAgent::OnDisable()
{
    m_velocity = {};
    NavWorld::Get().Remove(*this);
}

bool NavAgent::IsOnMesh()
{
    return Sync() != nullptr;
}

bool NavAgent::SetDestination(const Vec3& point)
{
    const NavMesh* mesh = Sync();
    if (!mesh) {
        return false;
    }
    // Repeating the current destination starts no new search, so callers may set it every frame.
    // After an arrival the destination is empty, and the same point counts as new.
    if (m_destination != point) {
        m_destination = m_route->LeadTo(*mesh, point, Areas()) ? std::optional(point) : std::nullopt;
    }
    return HasPath();
}

bool NavAgent::SetPath(const NavPath& path)
{
    if (path.corners.empty()) {
        Stop();
        return false;
    }
    // Only the last corner is used; the route finds its own way there.
    return SetDestination(path.corners.back());
}

void NavAgent::Stop()
{
    m_destination.reset();
    m_velocity = {};
    // There is no route until the first Attach.
    if (m_route) {
        m_route->DropGoal();
    }
}

Vec3 NavAgent::PathEnd()
{
    return Sync() && HasPath() ? m_route->End() : GetNode().Position();
}

void NavAgent::Warp(const Vec3& point)
{
    Stop();
    GetNode().SetPosition(point);
    // Without this a short warp would look like a push to Sync, and Follow would slide the agent
    // along walls instead of attaching it at the new point.
    m_attached = false;
}

void NavAgent::Move(const Vec3& offset)
{
    if (const NavMesh* mesh = Sync()) {
        m_route->SlideTo(*mesh, m_route->Position() + offset, Areas());
        PlaceNode();
    }
}

std::optional<float> NavAgent::PathLengthTo(const Vec3& point, float limit, NavPath* searched)
{
    if (Sync()) {
        return Navigation::PathLength(m_route->Position(), point, Areas(), limit, searched);
    }
    if (searched) {
        searched->Clear();
    }
    return std::nullopt;
}

Vec3 NavAgent::NextPosition() const
{
    return GetNode().Position() + m_velocity * Time::Delta();
}

const NavMesh* NavAgent::Sync()
{
    NavWorld& world = NavWorld::Get();
    const NavMesh* mesh = IsActiveAndEnabled() ? world.Mesh() : nullptr;
    if (!mesh) {
        return nullptr;
    }

    // Both numbers are read after Mesh(), which may cut holes and raise the revision. Both are
    // stored before the test below, so neither change is reported twice.
    const bool sameBuild = std::exchange(m_seenBuild, world.BuildNumber()) == world.BuildNumber();
    const bool sameTiles = std::exchange(m_seenRevision, world.Revision()) == world.Revision();
    const Vec3 position = GetNode().Position();
    // m_attached comes first because it guarantees that there is a route for IsSound to be called
    // on. Rebaked tiles alone don't cause a new attachment while the route is still sound.
    if (!m_attached || !sameBuild || (!sameTiles && !m_route->IsSound(*mesh, Areas()))) {
        Attach(*mesh);
    } else if (position != m_seenPosition) {
        Follow(*mesh, position);
    }
    m_seenPosition = position;
    return m_route->IsOnMesh() ? mesh : nullptr;
}

void NavAgent::Attach(const NavMesh& mesh)
{
    if (!m_route) {
        m_route = std::make_unique<Route>();
    }
    m_attached = true;
    m_route->Reset(mesh.Nearest(GetNode().Position(), NavMesh::kReach, Areas()));
    // The destination is given up when there is no mesh in reach or no way to lead to it.
    if (m_destination && !(m_route->IsOnMesh() && m_route->LeadTo(mesh, *m_destination, Areas()))) {
        Stop();
    }
}

void NavAgent::Follow(const NavMesh& mesh, const Vec3& position)
{
    // A push of 1 m slides along the mesh and stops at walls; a move of 2 m attaches the agent
    // wherever it landed.
    if (m_route->IsOnMesh() && Distance(position, m_route->Position()) <= kLongestPush) {
        m_route->SlideTo(mesh, position, Areas());
    } else {
        Attach(mesh);
    }
}

void NavAgent::PlaceNode()
{
    Node& node = GetNode();
    node.SetPosition(m_route->Position());
    // Takes the position as the node gives it back, since otherwise the next Sync could mistake a
    // rounding difference for a move by others.
    m_seenPosition = node.Position();
}

Walker NavAgent::Prepare(const NavMesh& mesh, float delta)
{
    Walker walker{.position = m_route->Position(),
                  .radius = m_radius,
                  .priority = m_avoidancePriority,
                  .lastVelocity = m_velocity,
                  .goal = m_route->End(),
                  .stoppingDistance = m_stoppingDistance};
    if (!HasPath()) {
        return walker;
    }
    const float speed = std::max(m_speed, 0.0F);
    const Route::Heading heading = m_route->Look(mesh, speed * delta, Areas());
    // With a stopping distance of 1 the agent aims for 0.94 from the end, so 3 m of way leave 2.06
    // to go. With 0 it aims for the end itself.
    const float toGo = heading.wayLeft - std::max(m_stoppingDistance - kArrivalMargin, 0.0F);
    if (toGo <= kArrived) {
        Stop();
        return walker;
    }
    // Slows the last step so that it doesn't overshoot: 0.02 m to go in 0.02 s gives 1 m a second.
    // A delta of 0 makes the quotient infinite, and the speed is used.
    walker.wish = heading.direction * std::min(speed, toGo / delta);
    walker.wayLeft = heading.wayLeft;
    return walker;
}

void NavAgent::Advance(const NavMesh& mesh, const Walker& walker, float delta)
{
    m_velocity = walker.velocity;
    Vec3 offset = walker.velocity * delta;
    if (Length(walker.shove) > kSlightestShove) {
        // At 0.02 s a frame 40% of the shove is applied; from 0.05 s on, all of it. It stays out
        // of m_velocity.
        offset += walker.shove * std::min(kShoveRate * delta, 1.0F);
    }
    if (offset != Vec3()) {
        m_route->Stride(mesh, offset, Areas());
    }
    // Under a parent a position does not read back exactly, and placing a node that rests would wake other systems.
    if (offset != Vec3() || Distance(m_route->Position(), m_seenPosition) > kSlightestShove) {
        PlaceNode();
    }
    // Faces the way it wishes to go, not the velocity it was given.
    if (m_angularSpeed > 0 && walker.wish != Vec3()) {
        Node& node = GetNode();
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(walker.wish), m_angularSpeed * delta));
    }
}

} // namespace engine
