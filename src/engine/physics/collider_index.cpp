/*
 * Keeps the bounding boxes of colliders in two trees, one for solids and one for triggers, and
 * searches them. A change only queues a proxy; Refresh then reads the queued colliders, updates
 * their leaves and lists them as moved until ForgetMoves. Searches compare boxes and layers alone,
 * so callers still need an exact test. Both kinds of search share the same result and stack
 * vectors, so they must not be nested.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/bullet_math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Metres by which a moving leaf is larger than its collider, so that not every step changes the tree.
constexpr float kSlack = 0.25F;

btDbvtVolume BoundsOf(const Volume& volume)
{
    return btDbvtVolume::FromCE(ToBullet(volume.center), ToBullet(volume.WorldHalfSize()));
}

bool IsFinite(const Volume& volume)
{
    const Vec3 corner = volume.center + volume.HalfSize();
    // An infinity or NaN in any of these terms makes the whole sum non-finite, so one check covers
    // them.
    return std::isfinite(corner.x + corner.y + corner.z + volume.rotation.w);
}

// Narrows the stretch from enter to leave, axis by axis, to the part of the ray between both
// planes. From x = 0 along +x, a box from 2 to 4 gives enter 2 and leave 4, a hit if the other
// axes agree; with distance 1, leave is 1 and the box is missed.
bool RayMeetsBox(const Vec3& origin, const Vec3& direction, float distance, const Vec3& low, const Vec3& high)
{
    float enter = 0;
    float leave = distance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the planes would divide by zero; it can only meet the box if it starts
        // between them.
        if (direction[axis] != 0) {
            const float toLow = (low[axis] - origin[axis]) / direction[axis];
            const float toHigh = (high[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(toLow, toHigh));
            leave = std::min(leave, std::max(toLow, toHigh));
        } else if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
            return false;
        }
    }
    return enter <= leave;
}

/// A floor arrives all at once and in rows, which makes a lopsided tree.
void RebalanceIfDoubled(btDbvt& tree, int leavesBefore)
{
    constexpr int kFewLeaves = 32;
    constexpr int kPairUpBelow = 4;
    // A tree that had 40 leaves is rebuilt from 81 on, an empty one from 33 on, so slow growth
    // seldom pays for a rebuild.
    if (tree.m_leaves > std::max(2 * leavesBefore, kFewLeaves)) {
        tree.optimizeTopDown(kPairUpBelow);
    }
}

} // namespace

ColliderProxy& ColliderIndex::Add(Collider& collider)
{
    if (m_free.empty()) {
        // A deque does not move its elements when it grows at the end, so the pointers held by
        // colliders, lists and leaves stay valid.
        m_free.push_back(&m_proxies.emplace_back());
    }
    ColliderProxy& proxy = *m_free.back();
    m_free.pop_back();
    proxy.collider = &collider;
    proxy.id = collider.InstanceId();
    proxy.nodeId = collider.GetNode().InstanceId();
    Invalidate(proxy);
    return proxy;
}

// The stale and moved flags are left alone because the proxy may still stand in those lists.
// Refresh skips it while its collider is null, and if it is reused before then, it is not queued
// twice. Moved() can therefore contain a proxy without a collider.
void ColliderIndex::Remove(ColliderProxy& proxy)
{
    Unlink(proxy);
    proxy.collider = nullptr;
    ++proxy.tenancy;
    m_free.push_back(&proxy);
}

void ColliderIndex::Invalidate(ColliderProxy& proxy)
{
    if (!std::exchange(proxy.stale, true)) {
        m_stale.push_back(&proxy);
    }
}

void ColliderIndex::Refresh()
{
    const int solidsBefore = m_solids.m_leaves;
    const int triggersBefore = m_triggers.m_leaves;
    for (ColliderProxy* proxy : m_stale) {
        proxy->stale = false;
        if (proxy->collider) {
            Read(*proxy);
        }
    }
    m_stale.clear();
    RebalanceIfDoubled(m_solids, solidsBefore);
    RebalanceIfDoubled(m_triggers, triggersBefore);
}

void ColliderIndex::Read(ColliderProxy& proxy)
{
    const Collider& collider = *proxy.collider;
    proxy.volume = collider.WorldVolume();
    proxy.version = ++m_lastVersion;
    proxy.layer = collider.GetNode().Layer();
    if (!std::exchange(proxy.moved, true)) {
        m_moved.push_back(&proxy);
    }

    const bool isFinite = IsFinite(proxy.volume);
    // This must come before isTrigger is overwritten, since TreeOf uses the old value to find the
    // tree that holds the leaf. A collider with a non-finite volume stays out of both trees until
    // a later read finds it finite.
    if (!isFinite || proxy.isTrigger != collider.IsTrigger()) {
        Unlink(proxy);
    }
    proxy.isTrigger = collider.IsTrigger();
    btDbvtVolume bounds = BoundsOf(proxy.volume);
    if (proxy.leaf) {
        // Bullet leaves the tree as it is while the old leaf still contains the new bounds.
        // Otherwise it stores them enlarged by kSlack: a half size of 0.5 becomes 0.75, which
        // allows 0.25 m of movement before the next change. The first insert has no slack.
        TreeOf(proxy).update(proxy.leaf, bounds, kSlack);
    } else if (isFinite) {
        proxy.leaf = TreeOf(proxy).insert(bounds, &proxy);
    }
}

void ColliderIndex::Unlink(ColliderProxy& proxy)
{
    if (proxy.leaf) {
        TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
    }
}

void ColliderIndex::ForgetMoves()
{
    for (ColliderProxy* proxy : m_moved) {
        proxy->moved = false;
    }
    m_moved.clear();
}

template <class Test>
const ColliderIndex::Proxies& ColliderIndex::Collect(LayerMask layers, Among among, const Test& reaches)
{
    // Testing a node before it is pushed skips its whole subtree when its box is out of reach.
    const auto consider = [&](const btDbvtNode* node) {
        if (node && reaches(node->volume)) {
            m_branches.push_back(node);
        }
    };
    consider(among != Among::Triggers ? m_solids.m_root : nullptr);
    consider(among != Among::Solids ? m_triggers.m_root : nullptr);

    m_found.clear();
    while (!m_branches.empty()) {
        const btDbvtNode& node = *m_branches.back();
        m_branches.pop_back();
        // In a Bullet node the children and the data share storage, so the kind of node must be
        // known before either is read.
        if (node.isinternal()) {
            consider(node.childs[0]);
            consider(node.childs[1]);
        } else if (const auto* proxy = static_cast<const ColliderProxy*>(node.data); layers.Has(proxy->layer)) {
            m_found.push_back(proxy);
        }
    }
    return m_found;
}

const ColliderIndex::Proxies& ColliderIndex::Near(const Volume& volume, LayerMask layers, Among among)
{
    const btDbvtVolume bounds = BoundsOf(volume);
    return Collect(layers, among, [&bounds](const btDbvtVolume& other) { return Intersect(bounds, other); });
}

const ColliderIndex::Proxies& ColliderIndex::Along(const Volume& volume, const Vec3& direction, float distance,
                                                   LayerMask layers)
{
    constexpr float kRounding = 1e-3F;
    // Growing each box by the volume's half size lets the volume be treated as a point moving
    // along a ray. With a half size of 0.5, a box from 2 to 3 is tested as about 1.5 to 3.5; the
    // extra millimetre keeps rounding from losing a bare touch.
    const Vec3 reach = volume.WorldHalfSize() + kRounding;
    return Collect(layers, Among::All, [&](const btDbvtVolume& other) {
        return RayMeetsBox(volume.center, direction, distance, FromBullet(other.Mins()) - reach,
                           FromBullet(other.Maxs()) + reach);
    });
}

} // namespace engine
