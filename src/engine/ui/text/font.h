#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;

/// A character as some font file draws it.
struct Glyph {
    const Typeface* face = nullptr; ///< None when the game has no fonts.
    char32_t code = 0;
    float advance = 0; ///< In ems.
};

/// A font of settings/fonts.yaml: lists of files, in which the first that has a character draws it.
class Font {
public:
    static constexpr std::string_view kDefault = "text";

    /// Throws for a name that the settings do not have. Where there are no settings, as in most tests, every name
    /// gives a font without ink whose characters are half an em wide.
    static const Font& Named(std::string_view name);

    Font() = default;
    Font(std::vector<std::string> files, std::vector<std::string> boldFiles);

    /// A character that no file has becomes a question mark.
    const Glyph& GlyphOf(char32_t code, bool bold) const;

    /// In ems.
    float CapHeight() const;
    static float Kerning(const Glyph& left, const Glyph& right);

private:
    struct Weight {
        Glyph Find(char32_t code) const;

        std::vector<std::string> files;
        mutable std::unordered_map<char32_t, Glyph> glyphs;
    };

    Weight m_regular;
    Weight m_bold;
    mutable float m_capHeight = 0;
};

} // namespace engine
