/*
 * Gives typed access to a piece of content and reports a mismatch as a ContentError with the place
 * where it was written. Numbers are parsed from the text at each call and pass through Checked;
 * texts, lists and maps pass through Expect. Both end in FailAsNot, which words the message.
 */
#include "engine/reflect/value.h"

#include "engine/base/text.h"

#include <algorithm>

namespace engine {
namespace {

[[noreturn]] void FailAt(const std::shared_ptr<const std::string>& file, int line, std::string_view cause)
{
    // A value without a file, such as one built in code, gives the cause alone and its line is
    // dropped.
    throw ContentError(file ? fmt::format("{}:{}: {}", *file, line, cause) : std::string(cause));
}

[[noreturn]] void FailAsNot(const Value& value, std::string_view expected)
{
    // The quotes keep an empty text visible in the message.
    const std::string found = value.kind == Value::Kind::Scalar ? fmt::format("\"{}\"", value.text)
                              : value.kind == Value::Kind::List ? "a list"
                              : value.kind == Value::Kind::Map  ? "a map"
                                                                : "nothing";
    value.Fail(fmt::format("expected {}, found {}", expected, found));
}

template <class Number>
Number Checked(const Value& value, std::optional<Number> number, std::string_view expected)
{
    // The kind is not looked at: whether the text parsed decides.
    if (!number) {
        FailAsNot(value, expected);
    }
    return *number;
}

void Expect(const Value& value, Value::Kind kind, std::string_view expected)
{
    // Null passes for whichever kind is expected, and the caller then returns its text, items or
    // entries, which are empty unless something filled them.
    if (value.kind != kind && !value.IsNull()) {
        FailAsNot(value, expected);
    }
}

} // namespace

void Value::Fail(std::string_view cause) const
{
    FailAt(file, line, cause);
}

void Value::Entry::Fail(std::string_view cause) const
{
    FailAt(file, line, cause);
}

bool Value::AsBool() const
{
    // The match is exact, so `True` and `1` fail, and so does an empty text.
    if (text != "true" && text != "false") {
        FailAsNot(*this, "true or false");
    }
    return text == "true";
}

int Value::AsInt() const
{
    return Checked(*this, ParseInt(text), "a whole number");
}

std::int64_t Value::AsInt64() const
{
    return Checked(*this, ParseInt64(text), "a whole number");
}

double Value::AsDouble() const
{
    return Checked(*this, ParseDouble(text), "a number");
}

float Value::AsFloat() const
{
    return Checked(*this, ParseFloat(text), "a number");
}

const std::string& Value::AsText() const
{
    Expect(*this, Kind::Scalar, "a text");
    // This reference, like those from AsList and AsMap, points into the value and must not outlive
    // it.
    return text;
}

const std::vector<Value>& Value::AsList() const
{
    Expect(*this, Kind::List, "a list");
    return items;
}

const std::vector<Value::Entry>& Value::AsMap() const
{
    Expect(*this, Kind::Map, "a map");
    return entries;
}

const Value* Value::Find(std::string_view key) const
{
    // The first of duplicate keys wins. The result points into `entries`, so adding or taking an
    // entry can invalidate it.
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

Value* Value::Find(std::string_view key)
{
    // Casting const away is sound because this overload runs on a non-const value.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

std::optional<Value> Value::Take(std::string_view key)
{
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the entry. The others keep their order, and a
    // later duplicate of the key stays.
    Value taken = std::move(entry->value);
    entries.erase(entry);
    return taken;
}

} // namespace engine
