#include "engine/navigation/crowd/route.h"

#include "engine/base/error.h"

#include <glm/gtc/type_ptr.hpp>

#include <new>

namespace engine {
namespace {

constexpr float kGoalReach = 100; ///< A goal off the mesh stands for the nearest point within this many metres.
constexpr float kLongestDrag = 2;
constexpr float kSamePoint = 0.01F;
constexpr int kCornersAhead = 4;
constexpr int kPolygonsAhead = 16;

} // namespace

Route::Route()
{
    // Detour wants room to spare when it extends a corridor.
    if (!m_corridor.init(NavMesh::kLongestCorridor * 2)) {
        throw std::bad_alloc();
    }
    Reset({});
}

Vec3 Route::Position() const
{
    return glm::make_vec3(m_corridor.getPos());
}

Vec3 Route::End() const
{
    return glm::make_vec3(m_corridor.getTarget());
}

bool Route::IsSound(const NavMesh& mesh, NavAreaMask areas)
{
    return m_searchedGoal && m_corridor.isValid(m_corridor.getPathCount(), mesh.Query(), mesh.Filter(areas));
}

void Route::Reset(const MeshPoint& place)
{
    m_corridor.reset(place.polygon, &place.position.x);
    m_searchedGoal.reset();
    m_nextCorner.reset();
}

void Route::DropGoal()
{
    Reset({m_corridor.getFirstPoly(), Position()});
}

bool Route::LeadTo(const NavMesh& mesh, const Vec3& goal, NavAreaMask areas)
{
    if (TryDragEnd(mesh, goal, areas)) {
        return true;
    }
    DropGoal();
    const MeshPoint end = mesh.Nearest(goal, kGoalReach, areas);
    if (!end) {
        return false;
    }
    const NavMesh::Corridor found = mesh.FindCorridor({m_corridor.getFirstPoly(), Position()}, end, areas);
    m_corridor.setCorridor(&found.end.x, found.polygons.data(), Count(found.polygons));
    if (found.complete) {
        m_searchedGoal = end.position;
    }
    return true;
}

/// A chaser names a new goal every frame; while that stays near the one searched for, the old corridor serves.
bool Route::TryDragEnd(const NavMesh& mesh, const Vec3& goal, NavAreaMask areas)
{
    return m_searchedGoal && Distance(*m_searchedGoal, goal) < kLongestDrag &&
           m_corridor.getPathCount() < NavMesh::kLongestCorridor &&
           m_corridor.moveTargetPosition(&goal.x, mesh.Query(), mesh.Filter(areas)) &&
           Length(Flat(End() - goal)) < kSamePoint;
}

void Route::SlideTo(const NavMesh& mesh, const Vec3& position, NavAreaMask areas)
{
    const bool leadsNowhere = End() == Position();
    m_corridor.movePosition(&position.x, mesh.Query(), mesh.Filter(areas));
    if (leadsNowhere) {
        DropGoal();
    }
}

Route::Heading Route::Look(const NavMesh& mesh, float stride, NavAreaMask areas)
{
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const auto findCorners = [&] {
        return m_corridor.findCorners(&corners.front().x, flags.data(), polygons.data(), kCornersAhead, mesh.Query(),
                                      mesh.Filter(areas));
    };
    int count = findCorners();
    if (count > 1) {
        m_corridor.optimizePathVisibility(&corners[1].x, kSamePoint, mesh.Query(), mesh.Filter(areas));
        count = findCorners();
    }
    m_nextCorner = count > 1 ? std::optional(corners.front()) : std::nullopt;

    // Aiming a stride along the path, not at its next corner, keeps the pace through a bend.
    Heading heading;
    Vec3 aim;
    Vec3 previous = Position();
    for (const Vec3& corner : std::span(corners).first(count)) {
        const Vec3 leg = Flat(corner - previous);
        aim += ClampLength(leg, std::max(std::max(stride, kSamePoint) - heading.wayLeft, 0.0F));
        heading.wayLeft += Length(leg);
        previous = corner;
    }
    heading.wayLeft += count > 0 ? Length(Flat(End() - previous)) : 0;
    heading.direction = Normalized(aim);
    return heading;
}

void Route::Stride(const NavMesh& mesh, const Vec3& offset, NavAreaMask areas)
{
    const dtPolyRef before = m_corridor.getFirstPoly();
    const Vec3 target = Position() + offset;
    // A stride that cuts a sharp corner would run square into the wall before it and never slide free.
    if (m_nextCorner && Length(Flat(*m_nextCorner - Position())) < Length(offset)) {
        SlideTo(mesh, *m_nextCorner, areas);
    }
    SlideTo(mesh, target, areas);
    if (m_corridor.getFirstPoly() != before) {
        SkipPassedPolygons(mesh);
    }
}

/// A walk exactly along a seam can end up in the polygon on its other side. Detour then joins that polygon to the
/// corridor by the way it came, which would lead the agent back.
void Route::SkipPassedPolygons(const NavMesh& mesh)
{
    const Vec3 position = Position();
    const std::span<const dtPolyRef> polygons(m_corridor.getPath(), m_corridor.getPathCount());
    for (int i = std::min(Count(polygons), kPolygonsAhead) - 1; i > 0; --i) {
        Vec3 nearest;
        mesh.Query()->closestPointOnPoly(polygons[i], &position.x, &nearest.x, nullptr);
        if (Distance(nearest, position) < kSamePoint) {
            const std::vector<dtPolyRef> rest(polygons.begin() + i, polygons.end());
            const Vec3 end = End();
            m_corridor.setCorridor(&end.x, rest.data(), Count(rest));
            return;
        }
    }
}

} // namespace engine
