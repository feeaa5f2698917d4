#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/physics_settings.h"

#include <vector>

namespace engine {

/// Knows which colliders overlap a trigger, and tells their nodes.
class TriggerTracker {
public:
    /// Looks again at what has moved, then sends the exits, the enters and the stays, each by the colliders' age.
    void Step(ColliderIndex& index, const LayerMatrix& layers);

private:
    /// A collider for as long as it stays enabled.
    struct Party {
        explicit Party(const ColliderProxy& of) : proxy(&of), tenancy(of.tenancy), id(of.id) {}

        bool IsPresent() const { return proxy->tenancy == tenancy; }

        const ColliderProxy* proxy;
        std::uint32_t tenancy;
        int id;
    };

    struct Pair {
        bool operator<(const Pair& other) const
        {
            return std::pair(older.id, younger.id) < std::pair(other.older.id, other.younger.id);
        }

        Party older;
        Party younger;
    };

    void FindPairs(ColliderIndex& index, const LayerMatrix& layers);
    void FindPairsOf(const ColliderProxy& mover, ColliderIndex& index, const LayerMatrix& layers);
    void Notify(Component::Contact contact, const Party& receiver, const Party& cause);

    std::vector<Pair> m_pairs; ///< Sorted.
    std::vector<Pair> m_previous;
    std::vector<Pair> m_notices;
    std::vector<Ref<Component>> m_receivers;
};

} // namespace engine
