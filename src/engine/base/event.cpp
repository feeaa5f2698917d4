/*
 * Decides whether a handler's owner still lives and whether two owners are the same, and keeps the
 * process-wide count of stored handlers.
 */
#include "engine/base/event.h"

#include <atomic>

namespace engine {

using SharedOwner = std::weak_ptr<const void>;

namespace {
// Atomic, so that a handler made or dropped off the main thread is counted right too.
std::atomic<int> g_handlers{0};
} // namespace

void detail::HandlerTally::Adjust(int change) noexcept
{
    // Relaxed order is enough, as no other data is published through the count.
    g_handlers.fetch_add(change, std::memory_order_relaxed);
}

int detail::CountHandlers()
{
    return g_handlers.load(std::memory_order_relaxed);
}

bool Subscriber::IsAlive() const
{
    if (const auto* identity = std::get_if<Identity>(&m_owner)) {
        return identity->IsAlive();
    }
    const auto* shared = std::get_if<SharedOwner>(&m_owner);
    // No owner at all counts as alive, so such a handler stays until removed.
    return !shared || !shared->expired();
}

bool Subscriber::operator==(const Subscriber& other) const
{
    if (m_owner.index() != other.m_owner.index()) {
        return false;
    }
    if (const auto* identity = std::get_if<Identity>(&m_owner)) {
        return identity->Id() == std::get<Identity>(other.m_owner).Id();
    }
    // Without an owner both sides are null, so two unowned subscribers are equal.
    return Pin() == other.Pin();
}

std::shared_ptr<const void> Subscriber::Pin() const
{
    const auto* shared = std::get_if<SharedOwner>(&m_owner);
    return shared ? shared->lock() : nullptr;
}

} // namespace engine
