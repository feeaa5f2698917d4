/*
 * Runs the Bullet world for the bodies added to it. Each step reads the nodes into the bodies,
 * brings in the solid colliders near them as obstacles, advances the simulation and writes the
 * bodies back to their nodes. Obstacles are kept between steps and rebuilt only when their proxy's
 * version changes. Without bodies a step does nothing.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

/// The default pools take megabytes; these suit a few dozen pieces of debris, and more spill to the heap.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

} // namespace

Dynamics::Dynamics(const PhysicsSettings& settings) : m_settings(settings), m_configuration(SmallPools())
{
    // Bullet then sorts its overlapping pairs, so the result does not depend on the order in which
    // it found them.
    m_world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

void Dynamics::Add(RigidBody& body)
{
    m_bodies.try_emplace(body.InstanceId(), body, m_world, m_settings);
}

void Dynamics::Remove(const RigidBody& body)
{
    m_bodies.erase(body.InstanceId());
    // Step returns early without bodies and never reaches GatherObstacles, so leftover obstacles
    // have to be dropped here.
    if (m_bodies.empty()) {
        m_obstacles.clear();
    }
}

void Dynamics::OnShapeChanged(const Collider& collider)
{
    if (m_bodies.empty()) {
        return;
    }
    const auto owner = m_bodies.find(collider.GetNode().FindInParents<RigidBody>().Id());
    if (owner != m_bodies.end()) {
        owner->second.InvalidateShape();
    }
}

void Dynamics::Step(ColliderIndex& index)
{
    if (m_bodies.empty()) {
        return;
    }
    for (auto& [id, body] : m_bodies) {
        body.ReadNode();
    }
    GatherObstacles(index);
    // Asked only after GatherObstacles, because a change in its surroundings may concern a
    // sleeping body.
    if (std::ranges::none_of(m_bodies, [](const auto& entry) { return entry.second.IsAwake(); })) {
        return;
    }
    // With zero substeps Bullet advances once by exactly the time given, without splitting or
    // interpolating it.
    m_world.stepSimulation(Time::kPhysicsStep, 0);
    for (auto& [id, body] : m_bodies) {
        body.WriteNode();
    }
}

void Dynamics::GatherObstacles(ColliderIndex& index)
{
    // Collected from all bodies before any search, so that a collider belonging to one body is not
    // also shown to another as an obstacle.
    std::unordered_set<int> partsOfBodies;
    for (const auto& [id, body] : m_bodies) {
        partsOfBodies.insert(body.ColliderIds().begin(), body.ColliderIds().end());
    }

    index.Refresh();
    std::map<int, const ColliderProxy*> inReach;
    for (auto& [id, body] : m_bodies) {
        if (body.ColliderIds().empty()) {
            continue;
        }
        std::uint64_t signature = 0;
        for (const ColliderProxy* proxy : index.Near(body.Reach(), body.Meets(), ColliderIndex::Among::Solids)) {
            const bool isObstacle = !partsOfBodies.contains(proxy->id);
            // Bullet wakes a body that another one strikes, but not one whose support has vanished.
            signature += isObstacle ? proxy->version : 1;
            if (isObstacle) {
                inReach.emplace(proxy->id, proxy);
            }
        }
        body.NoteSurroundings(signature);
    }

    std::erase_if(m_obstacles, [&inReach](const auto& entry) { return !inReach.contains(entry.first); });
    for (const auto& [id, proxy] : inReach) {
        Obstacle& obstacle = m_obstacles[id];
        // A new entry starts at version 0 and a proxy that has been read has at least 1, so new
        // obstacles are built here too.
        if (std::exchange(obstacle.version, proxy->version) != proxy->version) {
            const Volume& volume = proxy->volume;
            obstacle.object =
                std::make_unique<BulletObject>(m_world, std::vector{volume}, volume.center, volume.rotation, 0,
                                               proxy->layer, m_settings.apart.Meeting(proxy->layer));
        }
    }
}

} // namespace engine
