/*
 * Reads colours from hex digits or names, writes them back as hex and blends them. Both spellings
 * end in `FromHex`, so a name is only a shorthand for its digits.
 */
#include "engine/base/color.h"

#include "engine/base/math.h"
#include "engine/base/text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

// Names must be in lower case, since `Parse` lowers the text before comparing.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"white", "ffffff"},  {"black", "000000"},  {"clear", "00000000"}, {"grey", "808080"}, {"red", "ff0000"},
    {"green", "008000"},  {"blue", "0000ff"},   {"yellow", "ffff00"},  {"cyan", "00ffff"}, {"magenta", "ff00ff"},
    {"orange", "ffa500"}, {"purple", "800080"}, {"lime", "00ff00"},    {"gold", "ffd700"},
};

std::optional<Color> FromHex(std::string_view digits)
{
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Leaves 3, 4, 6 or 8 digits; five, for instance, count as two per channel and match neither
    // size.
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    // Opacity stays 1 when the digits give only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* begin = digits.data() + i * width;
        unsigned level = 0;
        // Stopping early means a character that is no hex digit, as in "1g".
        if (std::from_chars(begin, begin + width, level, 16).ptr != begin + width) {
            return std::nullopt;
        }
        // Each width has its own maximum, so "f" and "ff" both give 1, and "8" equals "88".
        channels[i] = static_cast<float>(level) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#')) {
        return FromHex(text.substr(1));
    }
    const std::string lower = ToLowerAscii(text);
    for (const auto& [name, digits] : kNames) {
        if (name == lower) {
            return FromHex(digits);
        }
    }
    return std::nullopt;
}

// Opacity is dropped and glow past 1 is cut: 0.2 becomes 51, written "33", and 1.5 becomes "FF".
std::string Color::ToHex() const
{
    const auto level = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", level(r), level(g), level(b));
}

Color Lerp(const Color& from, const Color& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

} // namespace engine
