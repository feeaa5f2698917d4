/*
 * Builds snapshots as handles into one shared JSON tree: the public constructor allocates it, and
 * children point deeper into it without copying.
 */
#include "services/snapshot.h"

#include "services/database_path.h"

namespace services {

using engine::Json;

Snapshot::Snapshot(std::string key, Json value)
    : m_key(std::move(key)), m_value(std::make_shared<const Json>(std::move(value)))
{
}

// Points at `value` but shares the ancestor's ownership, so a child keeps the whole tree alive;
// `value` must not be a temporary.
Snapshot::Snapshot(const Snapshot& ancestor, std::string key, const Json& value)
    : m_key(std::move(key)), m_value(ancestor.m_value, &value)
{
}

Snapshot Snapshot::Child(std::string_view path) const
{
    Snapshot node = *this;
    for (const DatabasePath steps(path); const std::string& key : steps.Keys()) {
        node = Snapshot(node, key, node.Value()[key]);
    }
    return node;
}

std::vector<Snapshot> Snapshot::Children() const
{
    std::vector<Snapshot> children;
    for (const auto& [key, value] : m_value->Members()) {
        children.push_back(Snapshot(*this, key, value));
    }
    return children;
}

} // namespace services
