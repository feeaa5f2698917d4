/*
 * Owns the mesh and brings obstacles and agents together on it. In the agents' phase it first
 * notes which obstacles have come to rest, then steps the agents. Holes are cut late, when Mesh is
 * next asked for, so several changes cost one refresh.
 */
#include "engine/navigation/nav_world.h"

#include "engine/base/slot.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/runtime.h"

namespace engine {

NavWorld& NavWorld::Get()
{
    static Slot<NavWorld> world;
    return *world;
}

NavWorld::NavWorld()
{
    Runtime::Current().Schedule(Phase::Agents, [this] {
        WatchObstacles();
        StepAgents();
    });
}

const NavMesh* NavWorld::Mesh()
{
    // The flag is only cleared when there is a mesh to cut.
    if (m_mesh && std::exchange(m_holesChanged, false)) {
        CutHoles();
    }
    return m_mesh.get();
}

void NavWorld::SetMesh(const NavSurface& builder, std::unique_ptr<NavMesh> mesh)
{
    m_mesh = std::move(mesh);
    m_builderId = builder.InstanceId();
    ++m_buildNumber;
    for (Obstacle& obstacle : m_obstacles) {
        // The new mesh has no holes yet, so each obstacle must be cut again.
        obstacle.cutPose.reset();
    }
    CutHoles();
}

void NavWorld::RemoveMesh(const NavSurface& builder)
{
    if (m_builderId == builder.InstanceId()) {
        m_mesh.reset();
    }
}

void NavWorld::Add(NavAgent& agent)
{
    m_agents.push_back(&agent);
}

void NavWorld::Remove(NavAgent& agent)
{
    std::erase(m_agents, &agent);
}

void NavWorld::Add(NavObstacle& obstacle)
{
    m_obstacles.push_back({.component = obstacle});
    m_holesChanged = true;
}

void NavWorld::Remove(NavObstacle& obstacle)
{
    std::erase_if(m_obstacles, [&](const Obstacle& each) { return each.component == &obstacle; });
    if (m_mesh) {
        m_mesh->SetHole(obstacle.InstanceId(), std::nullopt);
        m_holesChanged = true;
    }
}

void NavWorld::WatchObstacles()
{
    for (Obstacle& obstacle : m_obstacles) {
        const std::uint32_t pose = obstacle.component->GetNode().PoseVersion();
        const bool rests = std::exchange(obstacle.seenPose, pose) == pose;
        // An obstacle rests when two runs in a row see the same pose. While it moves its old hole
        // stays, which spares a bake in every frame.
        if (rests && obstacle.cutPose != pose) {
            obstacle.cutPose.reset();
            m_holesChanged = true;
        }
    }
}

void NavWorld::CutHoles()
{
    for (Obstacle& obstacle : m_obstacles) {
        if (!obstacle.cutPose) {
            obstacle.cutPose = obstacle.component->GetNode().PoseVersion();
            m_mesh->SetHole(obstacle.component.Id(), obstacle.component->WorldVolume());
        }
    }
    // A higher revision makes agents check in Sync whether their routes are still sound.
    if (m_mesh->Refresh()) {
        ++m_revision;
    }
}

void NavWorld::StepAgents()
{
    const float delta = Time::Delta();
    m_stepping.clear();
    m_walkers.clear();
    // All agents prepare before any advances, so the avoidance sees them at the same moment. Entry
    // i of both lists belongs to one agent.
    for (NavAgent* agent : m_agents) {
        if (const NavMesh* mesh = agent->Sync()) {
            m_stepping.push_back(agent);
            m_walkers.push_back(agent->Prepare(*mesh, delta));
        } else {
            agent->m_velocity = {};
        }
    }
    m_avoidance.Solve(m_walkers);
    for (std::size_t i = 0; i < m_stepping.size(); ++i) {
        m_stepping[i]->Advance(*m_mesh, m_walkers[i], delta);
    }
}

} // namespace engine
