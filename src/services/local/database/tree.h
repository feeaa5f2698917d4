#pragma once

#include "services/database_path.h"
#include "services/local/storage/sqlite.h"

namespace services {

/// One JSON tree in the services file, without access rules. Writes belong inside `Sqlite::Write`.
///
/// Each leaf is a row whose path reads "/Save/uid/Gold/", so a subtree is one range of rows, and the cost of a request
/// does not depend on what else the tree holds. A leaf named `kIndexedChild` also notes the list that its parent is in
/// and the parent's key, which puts it in an index.
class Tree {
public:
    static constexpr std::string_view kIndexedChild = "Floor";

    Tree(Sqlite& file, std::string name) : m_file(file), m_name(std::move(name)) {}

    Sqlite& File() const { return m_file; }

    engine::Json Get(const DatabasePath& path) const;
    engine::Json GetLastByChild(const DatabasePath& path, std::string_view child, int count) const;

    /// Arrays are stored as children 0, 1 and so on. Throws for a key, text or number that cannot be stored.
    void Set(const DatabasePath& path, const engine::Json& value);

    /// Stores each leaf of `value` that was never seeded before, unless something is in its place.
    void Seed(const DatabasePath& path, const engine::Json& value);

private:
    void Insert(const DatabasePath& path, const engine::Json& leaf);
    std::vector<std::string> LastIndexedKeys(const DatabasePath& list, int count) const;

    Sqlite& m_file;
    std::string m_name;
};

} // namespace services
