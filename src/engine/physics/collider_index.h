#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

/// What the physics world knows of one enabled collider. Its memory is reused, but never freed before the world.
struct ColliderProxy {
    Collider* collider = nullptr; ///< Null while the proxy is free.
    int id = 0;                   ///< The collider's instance id, by which all results are ordered.
    int nodeId = 0;
    std::uint32_t tenancy = 0; ///< Changes when the collider is disabled.
    std::uint64_t version = 0; ///< Changes with the volume; no two proxies ever share one.
    Volume volume;
    int layer = 0;
    bool isTrigger = false;
    bool stale = false;
    bool moved = false; ///< Since the last physics step.
    btDbvtNode* leaf = nullptr;
};

/// Finds enabled colliders by place. It hears of each change, so a collider at rest costs nothing.
class ColliderIndex {
public:
    enum class Among { Solids, Triggers, All };
    using Proxies = std::vector<const ColliderProxy*>;

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Invalidate(ColliderProxy& proxy);

    /// Catches up with the changes. The searches below see the colliders as of its last call.
    void Refresh();

    const std::vector<ColliderProxy*>& Moved() const { return m_moved; }
    void ForgetMoves();

    /// The colliders that may touch the volume, in no order. The answer lasts until the next search.
    const Proxies& Near(const Volume& volume, LayerMask layers, Among among = Among::All);
    /// The same for a volume on its way along a unit direction.
    const Proxies& Along(const Volume& volume, const Vec3& direction, float distance, LayerMask layers);

private:
    void Read(ColliderProxy& proxy);
    void Unlink(ColliderProxy& proxy);
    btDbvt& TreeOf(const ColliderProxy& proxy) { return proxy.isTrigger ? m_triggers : m_solids; }

    template <class Test>
    const Proxies& Collect(LayerMask layers, Among among, const Test& reaches);

    std::deque<ColliderProxy> m_proxies;
    std::vector<ColliderProxy*> m_free;
    std::vector<ColliderProxy*> m_stale;
    std::vector<ColliderProxy*> m_moved;
    btDbvt m_solids;
    btDbvt m_triggers;
    std::uint64_t m_lastVersion = 0;
    std::vector<const btDbvtNode*> m_branches;
    Proxies m_found;
};

} // namespace engine
