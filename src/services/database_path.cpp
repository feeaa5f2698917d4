/*
 * Splits slash-separated text into keys, extends or shortens the list, and joins it back.
 */
#include "services/database_path.h"

#include "engine/base/text.h"

namespace services {

DatabasePath::DatabasePath(std::string_view text) : m_keys(engine::Split(text, '/'))
{
    std::erase(m_keys, "");
}

DatabasePath DatabasePath::Child(std::string_view path) const
{
    DatabasePath child(path);
    // The parent's keys go in front: Save with child u1/Gold gives Save, u1, Gold.
    child.m_keys.insert(child.m_keys.begin(), m_keys.begin(), m_keys.end());
    return child;
}

DatabasePath DatabasePath::Prefix(std::size_t count) const
{
    DatabasePath prefix = *this;
    // Without the clamp, a larger count would pad the path with empty keys.
    prefix.m_keys.resize(std::min(count, m_keys.size()));
    return prefix;
}

std::string DatabasePath::Text() const
{
    return engine::Join(m_keys, "/");
}

} // namespace services
