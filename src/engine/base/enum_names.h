#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The highest value whose name is looked for. Specialise it beside an enumeration that goes higher.
template <class Enum>
inline constexpr int kHighestEnumValue = 63;

struct EnumEntry {
    int value;
    std::string name;
};

namespace detail {

/// The compiler spells out the enumerators in this function's signature, which spares a second list of their names.
template <auto... Values>
const char* SpellEnumerators()
{
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Values>
const char* SpellRange(std::integer_sequence<int, Values...> /*values*/)
{
    return SpellEnumerators<static_cast<Enum>(Values)...>();
}

std::vector<EnumEntry> ReadEnumerators(std::string_view signature);

} // namespace detail

/// The enumerators of an `enum class`, from 0 up.
template <class Enum>
const std::vector<EnumEntry>& EnumEntries()
{
    static const auto entries = detail::ReadEnumerators(
        detail::SpellRange<Enum>(std::make_integer_sequence<int, kHighestEnumValue<Enum> + 1>()));
    return entries;
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.value == static_cast<int>(value)) {
            return entry.name;
        }
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.name == name) {
            return static_cast<Enum>(entry.value);
        }
    }
    return std::nullopt;
}

} // namespace engine
