#include "engine/base/event.h"

namespace engine {

using SharedOwner = std::weak_ptr<const void>;

bool Subscriber::IsAlive() const
{
    if (const auto* identity = std::get_if<Identity>(&m_owner)) {
        return identity->IsAlive();
    }
    const auto* shared = std::get_if<SharedOwner>(&m_owner);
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
    return Pin() == other.Pin();
}

std::shared_ptr<const void> Subscriber::Pin() const
{
    const auto* shared = std::get_if<SharedOwner>(&m_owner);
    return shared ? shared->lock() : nullptr;
}

} // namespace engine
