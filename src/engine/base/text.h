#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Text is UTF-8, and nothing here depends on the locale.
namespace engine {

/// The whole text as a number, blanks around it and a leading "+" allowed; nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty entries, so "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

/// About seven digits and no trailing zeros: 1.5, 2, 0.3333333.
std::string FloatText(float value);

/// A number by a picture of "0" (always shown) and "#" (shown when needed): "00", "0.0", "#0.00", "0.##".
/// Halves round away from zero.
std::string FormatNumber(double value, std::string_view picture);

/// One value for `Format`.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : m_value(static_cast<std::int64_t>(value))
    {
    }
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    template <std::convertible_to<std::string_view> Text>
    FormatArgument(const Text& value) : m_value(std::string(std::string_view(value)))
    {
    }

    std::string ToText(std::string_view picture) const;

private:
    std::variant<std::int64_t, float, double, std::string> m_value;
};

/// Fills "{0}" and "{1:00}" in a pattern known only at run time, such as a translation. "{{" and "}}" are braces.
/// Unused arguments are fine; a placeholder without an argument is an error.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::vector<FormatArgument> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

bool IsValidUtf8(std::string_view text);
/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A new random id as 36 lower-case characters. It does not draw from `Random()`, so equal seeds give different ids.
std::string NewGuid();

} // namespace engine
