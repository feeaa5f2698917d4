/*
 * Splits marked-up text into characters that each carry their colour, boldness and scale.
 * ParseMarkup eats the text from the front: a tag that OpenTags accepts changes its stacks, and
 * anything else goes through Append, which stamps each character with the innermost open values.
 * What is no valid tag is shown as it was written.
 */
#include "engine/ui/text/markup.h"

#include "engine/base/text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLargestScale = 10;

std::optional<float> ParseScale(std::string_view argument, float size)
{
    const bool percent = argument.ends_with('%');
    const std::optional<float> number = ParseFloat(argument.substr(0, argument.size() - (percent ? 1 : 0)));
    // NaN would slip past the comparison with 0, hence the test for finiteness.
    if (!number || !std::isfinite(*number) || *number <= 0) {
        return std::nullopt;
    }
    // At size 24, "36" and "150%" both give 1.5, while "480" would give 20 and is held to 10.
    return std::min(*number / (percent ? 100 : size), kLargestScale);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(float size) : m_size(size) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag)
    {
        const std::size_t equals = tag.find('=');
        const std::string name = ToLowerAscii(tag.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string_view argument = tag.substr(equals + 1);
            return (name == "color" && Open(m_colors, Color::Parse(argument))) ||
                   (name == "size" && Open(m_scales, ParseScale(argument, m_size)));
        }
        return (name == "b" && Open(m_bolds, std::optional(true))) || (name == "/b" && Close(m_bolds)) ||
               (name == "/color" && Close(m_colors)) || (name == "/size" && Close(m_scales));
    }

    // Only the innermost value counts and scales do not multiply: 50% inside 200% gives 0.5.
    void Append(std::string_view plain, StyledText& text) const
    {
        const std::optional<Color> color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        for (const char32_t code : DecodeUtf8(plain)) {
            text.push_back({code, color, !m_bolds.empty(), m_scales.empty() ? 1 : m_scales.back()});
        }
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value)
    {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // A closing tag with nothing open is still a tag and vanishes from the text. Each kind has its
    // own stack, so tags of different kinds may overlap.
    template <class T>
    static bool Close(std::vector<T>& stack)
    {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    float m_size;
    std::vector<Color> m_colors;
    std::vector<float> m_scales;
    std::vector<bool> m_bolds;
};

} // namespace

StyledText ParseMarkup(std::string_view text, float size)
{
    StyledText styled;
    OpenTags tags(size);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Searching from 1 takes a refused '<' along, so each pass consumes something. "<3
            // <b>x" gives "<3 " as plain text, then a tag, then a bold x.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            tags.Append(plain, styled);
            text.remove_prefix(plain.size());
        }
    }
    return styled;
}

StyledText WithoutMarkup(std::string_view text)
{
    StyledText styled;
    // No tag is applied here, so the size given does not matter.
    OpenTags(1).Append(text, styled);
    return styled;
}

} // namespace engine
