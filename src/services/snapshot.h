#pragma once

#include "engine/base/json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// What a database node held when it was read. It never changes, and copies and children share its memory.
class Snapshot {
public:
    /// Of a node that does not exist.
    Snapshot() : Snapshot("", nullptr) {}
    Snapshot(std::string key, engine::Json value);

    const std::string& Key() const { return m_key; }
    bool Exists() const { return !m_value->IsNull(); }

    /// Null when absent. A node with children is an object, never an array.
    const engine::Json& Value() const { return *m_value; }
    /// The value's text form; empty when absent.
    std::string Text() const { return m_value->Text(); }
    std::string RawJson() const { return m_value->Write(); }

    /// The value converted as `Json::As` does; `Or` has an answer for an absent one.
    template <class T>
    T As() const
    {
        return m_value->As<T>();
    }

    template <class T>
    T Or(T fallback) const
    {
        return m_value->Or(std::move(fallback));
    }

    /// The node at a path such as "pub/Av", which need not exist.
    Snapshot Child(std::string_view path) const;
    bool HasChild(std::string_view path) const { return Child(path).Exists(); }

    /// 32-bit integer keys by number, then the others as text; from a query, in the query's order.
    std::vector<Snapshot> Children() const;
    bool HasChildren() const { return !m_value->Members().empty(); }

private:
    Snapshot(const Snapshot& ancestor, std::string key, const engine::Json& value);

    std::string m_key;
    std::shared_ptr<const engine::Json> m_value;
};

} // namespace services
