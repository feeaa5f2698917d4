#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

#include <limits>
#include <memory>
#include <optional>

namespace engine {

class NavMesh;
class Route;
struct Walker;

/// Walks its node across the navigation mesh and around other agents. Anyone may move the node too: the agent follows,
/// and keeps it on the mesh. While disabled it leaves the node alone and takes no orders; enabled again, it goes on
/// from wherever the node is.
class NavAgent final : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    /// Enabled, with the mesh within 3 m.
    bool IsOnMesh();

    /// Sets off for the point of the mesh nearest to `point`, or gets as near as it can. False when off the mesh.
    bool SetDestination(const Vec3& point);
    /// Sets off for the end of a path that was found from the agent's position.
    bool SetPath(const NavPath& path);
    /// Halts and forgets the destination.
    void Stop();
    /// False again once it has arrived.
    bool HasPath() const { return m_destination.has_value(); }
    /// Where the path really ends; the node's position without one.
    Vec3 PathEnd();

    /// Puts the node at a point, also while disabled, and stops. An enabled agent settles on the mesh later in the
    /// frame.
    void Warp(const Vec3& point);
    /// Moves the node by an offset at once, sliding along walls.
    void Move(const Vec3& offset);

    /// The length of the complete path to a point; nothing when there is none, it is longer than `limit`, or the agent
    /// is off the mesh. `searched` is as for `Navigation::PathLength`.
    std::optional<float> PathLengthTo(const Vec3& point, float limit = std::numeric_limits<float>::infinity(),
                                      NavPath* searched = nullptr);

    /// Metres a second along its path; moves made by others do not count.
    const Vec3& Velocity() const { return m_velocity; }
    /// Where that velocity takes the node in one frame.
    Vec3 NextPosition() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float speed) { m_angularSpeed = speed; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    int AvoidancePriority() const { return m_avoidancePriority; }
    void SetAvoidancePriority(int priority) { m_avoidancePriority = priority; }

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The two halves of a frame, between which the crowd keeps its members apart.
    Walker Prepare(const NavMesh& mesh, float delta);
    void Advance(const NavMesh& mesh, const Walker& walker, float delta);

    /// Catches up with changes to the mesh and the node. Answers the mesh if the agent is on it.
    const NavMesh* Sync();
    void Attach(const NavMesh& mesh);
    void Follow(const NavMesh& mesh, const Vec3& position);
    void PlaceNode();
    NavAreaMask Areas() const { return m_flies ? kAllAreas : kWalkableArea; }

    float m_speed = 3.5F;         ///< Metres a second.
    float m_angularSpeed = 720;   ///< Degrees a second; 0 leaves the node's facing alone.
    float m_radius = 0.4F;        ///< Metres, toward other agents.
    float m_stoppingDistance = 0; ///< It stops just inside this many metres of the path's end.
    int m_avoidancePriority = 50; ///< It gives way to equal and lower numbers; 0 gives way to nobody.
    bool m_flies = false;         ///< Whether it crosses gaps.

    std::unique_ptr<Route> m_route; ///< Made when first needed, as a template never needs one.
    std::optional<Vec3> m_destination;
    Vec3 m_velocity;
    Vec3 m_seenPosition; ///< Where the node was when the agent last looked.
    int m_seenRevision = 0;
    int m_seenBuild = 0;
    bool m_attached = false;
};

} // namespace engine
