/*
 * Turns text into numbers and back, fills patterns and converts between UTF-8 and code points,
 * without using the locale. Parsing goes through one template that answers with an empty optional,
 * while a bad placeholder in a pattern throws. `FormatList` walks a pattern and hands each
 * placeholder to its `FormatArgument`, which passes numbers with a picture on to `FormatNumber`.
 * Both UTF-8 readers share one decoder that always moves forward, so their loops end on malformed
 * input too. Only `NewGuid` keeps state between calls.
 */
#include "engine/base/text.h"

#include "engine/base/error.h"
#include "engine/base/random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop != end` refuses trailing text such as "12px". Empty text and numbers out of range come
    // back as an error, and the last test refuses "inf" and "nan", which `from_chars` reads as
    // floating-point numbers.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string shifted(text);
    for (char& letter : shifted) {
        // The range spans the 26 letters from `from`. Bytes of multi-byte characters lie outside
        // it, so UTF-8 text stays intact.
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return shifted;
}

/// The decimal that a float stands for: 0.35F is a shade under 0.35, yet must round as a half.
double AsWritten(double value)
{
    const auto single = static_cast<float>(value);
    // A value that survives the trip through `float` is taken for one, and its shortest decimal is
    // read again as a double. Other doubles pass unchanged.
    return single == value ? ParseDouble(fmt::format("{}", single)).value_or(value) : value;
}

/// Takes one code point off the front, or one byte when they are malformed.
std::optional<char32_t> TakeCodePoint(std::string_view& text)
{
    // Indexed by sequence length: a smaller point was encoded with more bytes than it needs. C0 80
    // would give 0, which is below 0x80, and is refused.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::string_view whole = text;
    const auto lead = static_cast<unsigned char>(whole.front());
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a lead byte. A 1 marks a
    // continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Taken off before any check, so that each failure below uses up exactly one byte. `text` must
    // not be empty.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || length > whole.size()) {
        return std::nullopt;
    }
    // The mask keeps the payload of the lead byte, and each follower adds six bits. E2 82 AC gives
    // 2, then 0x82, then 0x20AC.
    char32_t point = lead & (0x7FU >> length);
    for (const char byte : whole.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        point = point << 6 | (byte & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < kLowestOfLength[length] || point > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    text.remove_prefix(length - 1);
    return point;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = placeholder.find(':');
    // "1:00" splits into index 1 and picture "00". An index that is no number becomes -1 and ends
    // in the same error as one that is too large.
    const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= Count(arguments)) {
        throw Error("no argument for the placeholder {{{}}}", placeholder);
    }
    return arguments[index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseWhole<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starts with one entry, so n separators give n + 1 parts: "a,,b" becomes "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks only, the search gives `npos`, which `min` cuts to the size. Below, `npos
    // + 1` wraps to 0 and the result is empty. The result is a view into the caller's characters
    // and must not outlive them.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // The search goes on behind each match and never looks at inserted text, so `to` may contain
    // `from`. An empty `from` would match at 0 forever, hence the test.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLowerAscii(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string FloatText(float value)
{
    // Negative zero equals 0 too, so it is written as "0" and not "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0F : value);
}

std::string FormatNumber(double value, std::string_view picture)
{
    if (!std::isfinite(value)) {
        return fmt::format("{}", value);
    }
    // Without a point in the picture this is its whole length, which leaves no fraction places.
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fractionPicture = picture.substr(std::min(point + 1, picture.size()));
    const std::size_t places = fractionPicture.size();
    const auto zerosOf = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };

    // Scaling by the exponent of the decimal text is exact, where a multiplication would turn 1.005 into 100.4999.
    const double magnitude = std::abs(AsWritten(value));
    // The number is counted in units of its last place: 1.005 with "0.00" is read as
    // "1.005000000000000e2", which is 100.5 and rounds to 101.
    const double units = std::round(ParseDouble(fmt::format("{:.15f}e{}", magnitude, places)).value_or(0));
    // Padding to all places plus the required whole digits keeps the cuts below in range. 0.05
    // with "0.00" is 5 units, padded to "005" and split into "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", units, places + zerosOf(picture.substr(0, point)));

    std::string fraction = digits.substr(digits.size() - places);
    // Only zeros beyond the required places go. With "0.##", 1.5 has the fraction "50" and keeps
    // "5", while 2 loses both digits and then its point.
    while (fraction.size() > zerosOf(fractionPicture) && fraction.back() == '0') {
        fraction.pop_back();
    }
    // The sign depends on the rounded units as well, so -0.001 with "0.00" gives "0.00".
    return fmt::format("{}{}{}{}", value < 0 && units > 0 ? "-" : "", digits.substr(0, digits.size() - places),
                       fraction.empty() ? "" : ".", fraction);
}

std::string FormatArgument::ToText(std::string_view picture) const
{
    return std::visit(
        [picture]<class T>(const T& value) -> std::string {
            // Strings ignore the picture. The test has to be `constexpr`, as the cast to `double`
            // below would not compile for them.
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if (!picture.empty()) {
                return FormatNumber(static_cast<double>(value), picture);
            } else if constexpr (std::same_as<T, float>) {
                return FloatText(value);
            } else {
                return fmt::format("{}", value);
            }
        },
        m_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}". A "{" that
        // is never closed and a lone "}" fall through to the last branch and are copied.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
        } else if (const std::size_t end = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
                   end != std::string_view::npos) {
            text += FillPlaceholder(pattern.substr(1, end - 1), arguments);
            pattern.remove_prefix(end + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (!TakeCodePoint(text)) {
            return false;
        }
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string points;
    while (!text.empty()) {
        // A sequence cut short after E2 82 yields two replacements, since each failed call takes
        // one byte.
        points += TakeCodePoint(text).value_or(kReplacement);
    }
    return points;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t point : text) {
        // Counts the bytes after the lead. 0x20AC has two: the lead is 0xE0 | 2, followed by 0x82
        // and 0xAC.
        const int followers = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        bytes += static_cast<char>(kLeadBits[followers] | point >> (6 * followers));
        for (int left = followers - 1; left >= 0; --left) {
            bytes += static_cast<char>(0x80 | (point >> (6 * left) & 0x3F));
        }
    }
    return bytes;
}

std::string NewGuid()
{
    // Seeded once per process from the system's entropy, two draws filling the 64 bits of the
    // seed.
    static RandomSource source = [] {
        std::random_device entropy;
        return RandomSource(std::uint64_t{entropy()} << 32 | entropy());
    }();
    const std::uint64_t high = source.Bits();
    const std::uint64_t low = source.Bits();
    // The layout of a version 4 UUID: the third group starts with the digit 4, and 0x8000 over 14
    // random bits makes the fourth start with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace engine
