/*
 * Compares the pairs that overlap now with those of the step before, and sends the differences and
 * the common ones to both nodes. Only pairs with a collider that has moved are tested again; the
 * rest carry over. Both lists stay sorted by collider ids, which the set operations need.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/geometry.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TriggerTracker::Step(ColliderIndex& index, const LayerMatrix& layers)
{
    FindPairs(index, layers);

    const auto send = [this](Component::Contact contact) {
        for (const Pair& pair : m_notices) {
            Notify(contact, pair.older, pair.younger);
            Notify(contact, pair.younger, pair.older);
        }
        m_notices.clear();
    };
    const auto notices = std::back_inserter(m_notices);
    // With pairs 1-2 and 1-3 before, and 1-3 and 2-4 now, 1-2 exits, 2-4 enters and 1-3 stays.
    std::set_difference(m_previous.begin(), m_previous.end(), m_pairs.begin(), m_pairs.end(), notices);
    send(Component::Contact::Exit);
    std::set_difference(m_pairs.begin(), m_pairs.end(), m_previous.begin(), m_previous.end(), notices);
    send(Component::Contact::Enter);
    std::set_intersection(m_pairs.begin(), m_pairs.end(), m_previous.begin(), m_previous.end(), notices);
    send(Component::Contact::Stay);
}

void TriggerTracker::FindPairs(ColliderIndex& index, const LayerMatrix& layers)
{
    index.Refresh();
    // Done before m_previous is copied, so a pair that lost a collider this way sends no exit.
    std::erase_if(m_pairs, [](const Pair& pair) { return !pair.older.IsPresent() || !pair.younger.IsPresent(); });
    m_previous = m_pairs;
    // Both lists are equal here, so only stays go out.
    if (index.Moved().empty()) {
        return;
    }

    std::erase_if(m_pairs, [](const Pair& pair) { return pair.older.proxy->moved || pair.younger.proxy->moved; });
    for (const ColliderProxy* mover : index.Moved()) {
        if (mover->leaf) {
            FindPairsOf(*mover, index, layers);
        }
    }
    std::sort(m_pairs.begin(), m_pairs.end());
    index.ForgetMoves();
}

void TriggerTracker::FindPairsOf(const ColliderProxy& mover, ColliderIndex& index, const LayerMatrix& layers)
{
    // A pair needs at least one trigger, so a solid mover looks only among triggers.
    const auto among = mover.isTrigger ? ColliderIndex::Among::All : ColliderIndex::Among::Triggers;
    for (const ColliderProxy* other : index.Near(mover.volume, layers.Meeting(mover.layer), among)) {
        const bool otherIsOlder = other->id < mover.id;
        // When both have moved, each would find the other. With ids 3 and 8, 8 skips the pair and
        // 3 adds it; this relies on the layer matrix being symmetric.
        const bool otherFindsIt = otherIsOlder && other->moved;
        if (!otherFindsIt && other->nodeId != mover.nodeId && Overlaps(mover.volume, other->volume)) {
            m_pairs.push_back(otherIsOlder ? Pair{Party(*other), Party(mover)} : Pair{Party(mover), Party(*other)});
        }
    }
}

// A notice that has begun reaches every component of the node: a shot counts its touch even when its own hit box has
// just killed the target.
void TriggerTracker::Notify(Component::Contact contact, const Party& receiver, const Party& cause)
{
    const auto takesPart = [](const Party& party) { return party.IsPresent() && !party.proxy->collider->IsDoomed(); };
    // Checked for each notice, as an earlier one may have disabled or doomed either collider.
    if (!takesPart(receiver) || !takesPart(cause)) {
        return;
    }
    const Ref<Collider> other = cause.proxy->collider;
    // A copy of the list, because a notified component may add or remove others. The refs are
    // tested again before each call for the same reason.
    m_receivers.clear();
    for (const auto& component : receiver.proxy->collider->GetNode().ComponentList()) {
        m_receivers.emplace_back(*component);
    }
    for (const Ref<Component>& component : m_receivers) {
        if (component && other) {
            component->NotifyTrigger(contact, *other);
        }
    }
}

} // namespace engine
