/*
 * Holds JSON as a tree of values, and leaves parsing and writing of text to the nlohmann library.
 * `Parse` and `Write` convert between the two trees recursively. Lookups are lenient: a missing
 * member or a value of the wrong kind gives an empty result, so they can be chained. The `As`
 * methods are strict and throw through `Expect`, though they accept a value written as text.
 */
#include "engine/base/json.h"

#include "engine/base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and destroyed recursively, so hostile nesting must not get in.
constexpr int kMaxDepth = 128;
// Keeps a large value from flooding an error message.
constexpr std::size_t kMaxQuotedLength = 60;

Json FromDocument(const Document& document, int depth)
{
    if (depth > kMaxDepth) {
        throw JsonError("JSON is nested more than {} deep", kMaxDepth);
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& [key, value] : document.items()) {
            members.push_back({key, FromDocument(value, depth + 1)});
        }
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) {
            items.push_back(FromDocument(item, depth + 1));
        }
        return items;
    }
    // Must come before the general number case, which would force the value into a signed integer.
    // 18446744073709551615 becomes a double of about 1.8e19.
    if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>())) {
        return document.get<double>();
    }
    if (document.is_number()) {
        return document.is_number_integer() ? Json(document.get<std::int64_t>()) : Json(document.get<double>());
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    return document.is_boolean() ? Json(document.get<bool>()) : Json();
}

Document ToDocument(const Json& json)
{
    if (json.IsObject()) {
        Document object = Document::object();
        for (const auto& [key, value] : json.Members()) {
            object[key] = ToDocument(value);
        }
        return object;
    }
    if (json.IsArray()) {
        Document array = Document::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToDocument(item));
        }
        return array;
    }
    if (json.IsNumber()) {
        // Keeps the two kinds of number apart, so that an integer is written without a decimal
        // point.
        return json.IsInteger() ? Document(json.As<std::int64_t>()) : Document(json.As<double>());
    }
    if (json.IsText()) {
        return json.Text();
    }
    return json.IsBool() ? Document(json.As<bool>()) : Document();
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
// Goes through the shortest text of the float, so that 0.1F is stored as 0.1 and not as
// 0.10000000149.
Json::Json(float value) : m_value(ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}

Json Json::Parse(std::string_view text)
{
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const Document::exception& error) {
        const std::string_view message = error.what(); // "[the library's id] the cause"
        // The cause keeps the space after the bracket, hence none after the colon. Without a
        // bracket, `npos + 1` is 0 and the whole message is kept.
        throw JsonError("not JSON:{}", message.substr(message.find(']') + 1));
    }
}

std::string Json::Write(Style style) const
{
    // An indent of -1 writes a single line. Bytes that are not valid UTF-8 are replaced, where the
    // library would otherwise throw.
    return ToDocument(*this).dump(style == Style::Indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

// Empty for anything but an array, so a caller can loop without checking. The shared empty list
// keeps the returned reference valid.
const Json::Array& Json::Items() const
{
    static const Array none;
    return IsArray() ? std::get<Array>(m_value) : none;
}

const Json::Object& Json::Members() const
{
    static const Object none;
    return IsObject() ? std::get<Object>(m_value) : none;
}

// Tells a missing member from one that is null, which `operator[]` cannot.
bool Json::Has(std::string_view key) const
{
    return std::ranges::find(Members(), key, &Member::key) != Members().end();
}

// Gives a shared null when there is no such member, so `json["a"]["b"]` is null even without an
// "a".
const Json& Json::operator[](std::string_view key) const
{
    static const Json null;
    const auto member = std::ranges::find(Members(), key, &Member::key);
    return member == Members().end() ? null : member->value;
}

// Turns any other kind of value into an object first, dropping what it held. A known key keeps its
// place, and a new one goes last.
void Json::Set(std::string_view key, Json value)
{
    Object& members = IsObject() ? std::get<Object>(m_value) : m_value.emplace<Object>();
    if (const auto member = std::ranges::find(members, key, &Member::key); member != members.end()) {
        member->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
}

void Json::Remove(std::string_view key)
{
    if (IsObject()) {
        std::erase_if(std::get<Object>(m_value), [key](const Member& member) { return member.key == key; });
    }
}

// Text comes back without quotes and null as nothing; arrays, objects and booleans are written as
// JSON.
std::string Json::Text() const
{
    if (IsText()) {
        return std::get<std::string>(m_value);
    }
    if (IsNumber()) {
        return IsInteger() ? fmt::to_string(AsInt64()) : fmt::to_string(AsDouble());
    }
    return IsNull() ? "" : Write();
}

bool Json::operator==(const Json& other) const
{
    // Integers and doubles are different kinds here, so 1 and 1.0 are not equal.
    if (m_value.index() != other.m_value.index()) {
        return false;
    }
    if (IsObject()) {
        return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
                   // Members may be in any order. `Has` is needed because a missing member would
                   // otherwise equal a null one.
                   return other.Has(member.key) && other[member.key] == member.value;
               });
    }
    return IsArray() ? Items() == other.Items() : Text() == other.Text();
}

bool Json::AsBool() const
{
    if (IsBool()) {
        return std::get<bool>(m_value);
    }
    // Accepts the words in any case, as in "True", but no numbers.
    const std::string text = ToLowerAscii(Text());
    Expect(text == "true" || text == "false", "true or false");
    return text == "true";
}

int Json::AsInt() const
{
    const std::int64_t value = AsInt64();
    // Refuses 3000000000, for instance, rather than wrapping it.
    Expect(std::in_range<int>(value), "a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const
{
    // What is not stored as an integer is read from its text, so "42" gives 42.
    const auto value = IsInteger() ? std::get<std::int64_t>(m_value) : ParseInt64(Text());
    Expect(value.has_value(), "an integer");
    return *value;
}

double Json::AsDouble() const
{
    if (IsNumber()) {
        // An integer beyond 2^53 can lose its last digits: 9007199254740993 becomes
        // 9007199254740992.
        return IsInteger() ? static_cast<double>(AsInt64()) : std::get<double>(m_value);
    }
    const auto value = ParseDouble(Text());
    Expect(value.has_value(), "a number");
    return *value;
}

std::string Json::AsText() const
{
    // Stricter than `Text`, which also answers for null, arrays and objects.
    Expect(IsText() || IsNumber() || IsBool(), "text");
    return Text();
}

int Json::AsEnum(const std::vector<EnumEntry>& entries) const
{
    const std::string text = Text();
    const auto entry = std::ranges::find_if(entries, [&](const EnumEntry& candidate) {
        // Text that is no number parses to an empty optional, which equals no value. A number
        // counts only if an entry has it.
        return candidate.name == text || candidate.value == ParseInt(text);
    });
    Expect(entry != entries.end(), "a known name or number");
    return entry->value;
}

void Json::Expect(bool holds, std::string_view wanted) const
{
    if (!holds) {
        // The value is written out only on failure, so a check that holds costs little.
        throw JsonError("expected {}, found {}", wanted, Write().substr(0, kMaxQuotedLength));
    }
}

void PrintTo(const Json& value, std::ostream* out)
{
    *out << value.Write();
}

} // namespace engine
