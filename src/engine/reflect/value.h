#pragma once

#include "engine/base/error.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a content file; the message reads "file:line: cause".
class ContentError : public Error {
public:
    using Error::Error;
};

/// A piece of authored content that remembers where it was written.
struct Value {
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    /// Throws a `ContentError` that names this value's file and line.
    [[noreturn]] void Fail(std::string_view cause) const;

    /// Runs `work`, reporting an `Error` from it as a mistake at this value.
    template <class Work>
    void Blame(Work&& work) const
    {
        try {
            std::forward<Work>(work)();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    /// Each fails unless the value is of that sort. Null counts as an empty text, list or map.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;
    const std::vector<Entry>& AsMap() const;

    /// The value under a key of a map, or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The same, removing it from the map.
    std::optional<Value> Take(std::string_view key);

    bool IsNull() const { return kind == Kind::Null; }

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries; ///< In the order written.
    std::string tag;            ///< Such as "!template"; usually empty.
    bool quoted = false;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct Value::Entry {
    /// Throws a `ContentError` that names the key's file and line.
    [[noreturn]] void Fail(std::string_view cause) const;

    std::string key;
    Value value;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace engine
