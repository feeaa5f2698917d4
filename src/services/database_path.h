#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The keys that lead from a database's root to a node.
class DatabasePath {
public:
    DatabasePath() = default;
    /// Keys are separated by "/", and empty ones are ignored.
    explicit DatabasePath(std::string_view text);

    DatabasePath Child(std::string_view path) const;
    /// The first `count` keys.
    DatabasePath Prefix(std::size_t count) const;

    const std::vector<std::string>& Keys() const { return m_keys; }
    /// Empty for the root, as is the text.
    std::string LastKey() const { return m_keys.empty() ? "" : m_keys.back(); }
    std::string Text() const;

    bool operator==(const DatabasePath&) const = default;

private:
    std::vector<std::string> m_keys;
};

} // namespace services
