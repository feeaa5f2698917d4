/*
 * Answers ray, sweep and overlap queries in two stages: the index proposes candidates by box and
 * layer, and exact geometry tests keep those really met. The public functions only build a volume
 * and pass it to Sweep, directly or through FirstHit, or to Overlap. Both refresh the index first,
 * so changes made earlier in the same frame count, and both sort, because the index returns
 * candidates in no order.
 */
#include "engine/physics/physics.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine::Physics {
namespace {

enum class StartingInside { Ignored, Hits };

ColliderIndex& FreshIndex()
{
    ColliderIndex& index = PhysicsWorld::Get().GetIndex();
    index.Refresh();
    return index;
}

std::vector<RayHit> Sweep(const Volume& round, const Vec3& direction, float maxDistance, LayerMask layers,
                          StartingInside startingInside)
{
    // Along and FirstTouch expect a unit direction. It also keeps distances in metres: (0, 0, 5)
    // with a maxDistance of 10 reaches 10 m, not 50.
    const Vec3 heading = Normalized(direction);
    if (heading == Vec3()) {
        return {};
    }
    std::vector<RayHit> hits;
    for (const ColliderProxy* proxy : FreshIndex().Along(round, heading, maxDistance, layers)) {
        // FirstTouch needs a start clear of the obstacle, so overlap is ruled out first. Touching
        // counts as overlap, so a cast that starts in contact with a collider passes over it when
        // Ignored.
        if (Overlaps(round, proxy->volume)) {
            if (startingInside == StartingInside::Hits) {
                // There is no first contact to report here, so the hit gets the starting centre
                // and a normal that points back against the motion.
                hits.push_back({proxy->collider, round.center, -heading, 0});
            }
        } else if (const auto touch = FirstTouch(round, heading, maxDistance, proxy->volume)) {
            hits.push_back({proxy->collider, touch->point, touch->normal, touch->distance});
        }
    }
    // The id settles ties: hits at distance 2 with ids 9 and 4 and one at distance 1 with id 12
    // come out as 12, 4, 9.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider.Id()); });
    return hits;
}

std::optional<RayHit> FirstHit(const Volume& round, const Vec3& direction, float maxDistance, LayerMask layers)
{
    // The nearest hit is known only after each candidate has been tested, so this costs as much as
    // asking for all hits.
    const std::vector<RayHit> hits = Sweep(round, direction, maxDistance, layers, StartingInside::Ignored);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlap(const Volume& volume, LayerMask layers)
{
    std::vector<Ref<Collider>> colliders;
    for (const ColliderProxy* proxy : FreshIndex().Near(volume, layers)) {
        if (Overlaps(volume, proxy->volume)) {
            colliders.emplace_back(proxy->collider);
        }
    }
    // Ordering by id gives the same list whatever shape the trees have taken.
    std::ranges::sort(colliders, {}, &Ref<Collider>::Id);
    return colliders;
}

} // namespace

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers)
{
    // A sphere of radius 0 sweeps out a line, so a ray follows the same path as the thicker casts.
    return FirstHit(Volume::Sphere(origin, 0), direction, maxDistance, layers);
}

std::optional<RayHit> SphereCast(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                                 LayerMask layers)
{
    return FirstHit(Volume::Sphere(center, radius), direction, maxDistance, layers);
}

std::optional<RayHit> CapsuleCast(const Vec3& from, const Vec3& to, float radius, const Vec3& direction,
                                  float maxDistance, LayerMask layers)
{
    return FirstHit(Volume::Capsule(from, to, radius), direction, maxDistance, layers);
}

std::vector<RayHit> SphereCastAll(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                                  LayerMask layers)
{
    return Sweep(Volume::Sphere(center, radius), direction, maxDistance, layers, StartingInside::Hits);
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers)
{
    return Overlap(Volume::Sphere(center, radius), layers);
}

std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                      LayerMask layers)
{
    return Overlap(Volume::Box(center, halfExtents, rotation), layers);
}

} // namespace engine::Physics
