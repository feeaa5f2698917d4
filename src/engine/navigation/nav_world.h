#pragma once

#include "engine/base/ref.h"
#include "engine/navigation/crowd/avoidance.h"
#include "engine/navigation/mesh/nav_mesh.h"

#include <memory>
#include <vector>

namespace engine {

class NavAgent;
class NavObstacle;
class NavSurface;

/// The system behind the navigation components: it holds the mesh, keeps the obstacles' holes in it, and steps the
/// agents. Game code has no need of it.
class NavWorld {
public:
    static NavWorld& Get();

    NavWorld();

    /// With every obstacle's hole up to date; null when there is none.
    const NavMesh* Mesh();
    void SetMesh(const NavSurface& builder, std::unique_ptr<NavMesh> mesh);
    void RemoveMesh(const NavSurface& builder);

    /// Changes with each new mesh.
    int BuildNumber() const { return m_buildNumber; }
    /// Changes whenever tiles are baked again.
    int Revision() const { return m_revision; }

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

private:
    struct Obstacle {
        Ref<NavObstacle> component;
        std::uint32_t seenPose = 0;
        std::optional<std::uint32_t> cutPose; ///< None until its hole is cut where it stands.
    };

    void WatchObstacles();
    void CutHoles();
    void StepAgents();

    std::unique_ptr<NavMesh> m_mesh;
    int m_builderId = 0;
    int m_buildNumber = 0;
    int m_revision = 0;

    std::vector<Obstacle> m_obstacles;
    bool m_holesChanged = false;

    std::vector<NavAgent*> m_agents; ///< Each leaves when it is disabled.
    std::vector<NavAgent*> m_stepping;
    std::vector<Walker> m_walkers;
    Avoidance m_avoidance;
};

} // namespace engine
