#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/error.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not what its reader asked for.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value. Integers and other numbers stay apart, and an object keeps its members in the order given.
///
///     const Json row = Json::Object{{"Name", "Imp"}, {"Level", 3}};
///     const int level = row["Level"].As<int>();
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> Flag>
    Json(Flag value);
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value);
    /// Holds the shortest decimal that gives the float back, so that 0.1F reads "0.1".
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    /// The error names line and column.
    static Json Parse(std::string_view text);

    /// From any type that `As` gives. An enumerator becomes its number.
    template <class T>
    static Json From(const T& value);

    enum class Style { Compact, Indented };
    /// Malformed UTF-8 becomes U+FFFD, and a number that is not finite null.
    std::string Write(Style style = Style::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_value); }

    /// Empty for a value of another kind.
    const Array& Items() const;
    const Object& Members() const;

    bool Has(std::string_view key) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// Replaces or adds a member; a value of another kind becomes an object first.
    void Set(std::string_view key, Json value);
    /// Does nothing without such a member.
    void Remove(std::string_view key);

    /// The text form of any value: text as it is, numbers in plain decimal, null as "", the rest as JSON.
    std::string Text() const;

    /// The value as a bool, int, int64_t, float, double, string, enumeration, record (see `JsonFields`), or an optional
    /// or vector of these. It is lenient where nothing is lost: "100" and 100.0 are integers, an integer is a float, a
    /// number is text, an enumerator is its name or number. Anything else throws, null too unless `T` is optional.
    template <class T>
    T As() const;

    /// Like `As`, with an answer for null.
    template <class T>
    T Or(T fallback) const
    {
        return IsNull() ? std::move(fallback) : As<T>();
    }

    /// Kinds must agree, so 1 is neither 1.0 nor "1". The order of an object's members does not count.
    bool operator==(const Json& other) const;

private:
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsText() const;
    int AsEnum(const std::vector<EnumEntry>& entries) const;
    void Expect(bool holds, std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

struct Json::Member {
    std::string key;
    Json value;
};

template <std::same_as<bool> Flag>
Json::Json(Flag value) : m_value(value)
{
}

template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
Json::Json(Integer value) : m_value(static_cast<std::int64_t>(value))
{
}

/// Maps a record's fields to the members of an object, in both directions. In reading, unknown members are ignored and
/// a field whose member is absent or null keeps its default.
///
///     struct Row {
///         void MapJson(engine::JsonFields& fields) { fields("ID", ID)("Name", Name); }
///         int ID = 0;
///         std::string Name;
///     };
///     const auto rows = Json::Parse(text).As<std::vector<Row>>();
class JsonFields {
public:
    template <class T>
    JsonFields& operator()(std::string_view name, T& field)
    {
        if (!m_source) {
            m_written.push_back({std::string(name), Json::From(field)});
        } else if (const Json& value = (*m_source)[name]; !value.IsNull()) {
            try {
                field = value.As<T>();
            } catch (const JsonError& error) {
                throw JsonError("{}: {}", name, error.what());
            }
        }
        return *this;
    }

private:
    friend class Json;
    explicit JsonFields(const Json* source) : m_source(source) {}

    const Json* m_source; ///< Null while writing.
    Json::Object m_written;
};

namespace detail {
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;
} // namespace detail

template <class T>
T Json::As() const
{
    if constexpr (std::same_as<T, Json>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (std::same_as<T, int>) {
        return AsInt();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return AsInt64();
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        return AsText();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(AsEnum(EnumEntries<T>()));
    } else if constexpr (detail::JsonOptional<T>) {
        return IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (detail::JsonList<T>) {
        Expect(IsArray(), "an array");
        T list;
        for (const Json& item : Items()) {
            try {
                list.push_back(item.As<typename T::value_type>());
            } catch (const JsonError& error) {
                throw JsonError("item {}: {}", list.size() + 1, error.what());
            }
        }
        return list;
    } else {
        Expect(IsObject(), "an object");
        T record{};
        JsonFields fields(this);
        record.MapJson(fields);
        return record;
    }
}

template <class T>
Json Json::From(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (detail::JsonOptional<T>) {
        return value ? From(*value) : Json();
    } else if constexpr (detail::JsonList<T>) {
        Array items;
        for (const auto& item : value) {
            items.push_back(From(item));
        }
        return items;
    } else {
        T record = value;
        JsonFields fields(nullptr);
        record.MapJson(fields);
        return std::move(fields.m_written);
    }
}

/// How test failures show a value.
void PrintTo(const Json& value, std::ostream* out);

} // namespace engine
