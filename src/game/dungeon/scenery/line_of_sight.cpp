/*
 * Casts a fan of rays on each update, answers queries about what they met, and draws the fan as a
 * mesh whose material shows the status. OnUpdate refills _hits, the queries read it, and
 * OnLateUpdate turns the same hits into vertices, so the drawn shape ends where the rays did. The
 * demo guard paces along X and sets the status from a tag query.
 */
#include "game/dungeon/scenery/line_of_sight.h"

#include "engine/base/time.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kPatrolEdge = 10; ///< Metres either side of X = 0 at which the demo guard turns back.

} // namespace

ENGINE_REGISTER(LineOfSight);
ENGINE_REGISTER(DemoEnemy);

void LineOfSight::Describe(Type<LineOfSight>& type)
{
    type.Field("_quality", &LineOfSight::_quality);
    type.Field("_maxAngle", &LineOfSight::_maxAngle);
    type.Field("_maxDistance", &LineOfSight::_maxDistance);
    type.Field("_cullingMask", &LineOfSight::_cullingMask);
    type.Field("_idle", &LineOfSight::_idle);
    type.Field("_suspicious", &LineOfSight::_suspicious);
    type.Field("_alerted", &LineOfSight::_alerted);
    type.Field("_displayRaysInEditor", &LineOfSight::_displayRaysInEditor);
}

std::vector<Vec3> LineOfSight::RayDirections(const Vec3& forward, const Vec3& up, int quality, float maxAngle)
{
    // At 4 rays per degree and 90 degrees this makes 360 rays, 0.25 degrees apart. A fraction is
    // cut off, so 3 times 0.5 gives one ray.
    const int rays = static_cast<int>(static_cast<float>(quality) * maxAngle);
    const float step = 1.0F / static_cast<float>(quality);
    std::vector<Vec3> directions;
    // A negative count would turn into a huge unsigned size, hence the floor at zero.
    directions.reserve(static_cast<std::size_t>(std::max(rays, 0)));
    for (int i = 0; i < rays; ++i) {
        directions.push_back(AngleAxis(maxAngle + step * static_cast<float>(i), up) * forward);
    }
    return directions;
}

bool LineOfSight::SeeByTag(std::string_view tag) const
{
    return SeeByFunction([tag](const RayHit& hit) { return hit.collider && hit.collider->GetNode().HasTag(tag); });
}

bool LineOfSight::SeeByFunction(const std::function<bool(const RayHit&)>& test) const
{
    // The test also receives the entries of rays that met nothing, so it must check the collider
    // before using it. Without hits the answer is false.
    return std::ranges::any_of(_hits, test);
}

void LineOfSight::OnStart()
{
    _hits.clear();
    m_renderer = GetNode().Find<MeshRenderer>();
    childMeshFilter = GetNode().FindAllInChildren<MeshRenderer>();
    m_mesh = std::make_shared<Mesh>();
    ShowStatus();
}

void LineOfSight::OnUpdate()
{
    CastRays();
}

void LineOfSight::OnLateUpdate()
{
    RebuildMesh();
    ShowStatus();
}

void LineOfSight::CastRays()
{
    _hits.clear();
    const Node& self = GetNode();
    const Vec3 origin = self.Position();
    for (const Vec3& direction : RayDirections(self.Forward(), self.Up(), _quality, _maxAngle)) {
        if (std::optional<RayHit> hit = Physics::Raycast(origin, direction, _maxDistance, _cullingMask)) {
            _hits.push_back(std::move(*hit));
        } else {
            // A miss still gets an entry, at full range and without a collider, which keeps one
            // vertex per ray.
            _hits.push_back({.point = origin + Normalized(direction) * _maxDistance, .distance = _maxDistance});
        }
    }
}

void LineOfSight::RebuildMesh()
{
    const std::size_t vertexCount = _hits.size() + 1;
    // The triangles depend only on the number of rays, so they are rebuilt just when it changes.
    // Vertex 0 stays at the local origin as the tip; three hits give four vertices and the
    // triangles 0 1 2 and 0 2 3.
    if (m_vertices.size() != vertexCount) {
        m_vertices.assign(vertexCount, Vec3{});
        m_triangles.clear();
        for (int k = 1; k + 1 < static_cast<int>(vertexCount); ++k) {
            m_triangles.insert(m_triangles.end(), {0, k, k + 1});
        }
    }
    for (std::size_t i = 0; i < _hits.size(); ++i) {
        m_vertices[i + 1] = GetNode().ToLocal(_hits[i].point);
    }
    m_mesh->SetTriangles(m_vertices, m_triangles);
    for (const Ref<MeshRenderer>& filter : childMeshFilter) {
        filter->SetMesh(m_mesh);
    }
}

void LineOfSight::ShowStatus()
{
    if (!m_renderer) {
        return;
    }
    switch (_currentStatus) {
    case Status::Idle:
        m_renderer->SetMaterial(_idle);
        break;
    case Status::Suspicious:
        m_renderer->SetMaterial(_suspicious);
        break;
    case Status::Alerted:
        m_renderer->SetMaterial(_alerted);
        break;
    }
}

void DemoEnemy::Describe(Type<DemoEnemy>& type)
{
    type.Field("_movementSpeed", &DemoEnemy::_movementSpeed);
}

void DemoEnemy::OnStart()
{
    _lineOfSight = GetNode().FindInChildren<LineOfSight>();
}

void DemoEnemy::OnPhysicsStep()
{
    Node& self = GetNode();
    // The sign of the speed holds the direction. The step after a turn is as long as the one that
    // crossed the edge, so it brings the guard back inside.
    if (const float x = self.Position().x; x < -kPatrolEdge || x > kPatrolEdge) {
        _movementSpeed = -_movementSpeed;
    }
    self.Move({_movementSpeed * Time::kPhysicsStep, 0, 0});
}

void DemoEnemy::OnUpdate()
{
    _lineOfSight->SetStatus(_lineOfSight->SeeByTag("Player") ? LineOfSight::Status::Alerted
                                                             : LineOfSight::Status::Idle);
}

} // namespace ProjectVQ
