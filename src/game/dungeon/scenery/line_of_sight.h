#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace ProjectVQ {

/// A fan of rays that sees what stands in front of its object, drawn as a cone coloured by how alarmed it is.
class LineOfSight : public engine::Component {
public:
    enum class Status { Idle, Suspicious, Alerted };

    static void Describe(engine::Type<LineOfSight>& type);

    bool SeeByTag(std::string_view tag) const;
    bool SeeByFunction(const std::function<bool(const engine::RayHit&)>& test) const;
    void SetStatus(Status status) { _currentStatus = status; }
    Status GetStatus() const { return _currentStatus; }

    /// The rays' directions in the world, for a cone facing `forward` about `up`.
    static std::vector<engine::Vec3> RayDirections(const engine::Vec3& forward, const engine::Vec3& up, int quality,
                                                   float maxAngle);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void CastRays();
    void RebuildMesh();
    void ShowStatus();

    int _quality = 4;        ///< Rays per degree.
    float _maxAngle = 90;    ///< Degrees.
    float _maxDistance = 15; ///< Metres.
    engine::LayerMask _cullingMask = engine::LayerMask::All();
    std::shared_ptr<engine::Material> _idle;
    std::shared_ptr<engine::Material> _suspicious;
    std::shared_ptr<engine::Material> _alerted;
    Status _currentStatus = Status::Idle;
    bool _displayRaysInEditor = false;

    std::vector<engine::RayHit> _hits;
    std::vector<engine::Ref<engine::MeshRenderer>> childMeshFilter;
    engine::Ref<engine::MeshRenderer> m_renderer;
    std::shared_ptr<engine::Mesh> m_mesh;
    std::vector<engine::Vec3> m_vertices;
    std::vector<int> m_triangles;
};

/// A guard that paces along X and turns its sight cone red when it sees the hero.
class DemoEnemy : public engine::Component {
public:
    static void Describe(engine::Type<DemoEnemy>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    engine::Ref<LineOfSight> _lineOfSight;
    float _movementSpeed = -5; ///< Metres a second along X.
};

} // namespace ProjectVQ
