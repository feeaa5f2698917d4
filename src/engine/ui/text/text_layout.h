#pragma once

#include "engine/base/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

#include <vector>

namespace engine {

/// Where the lines of a text stand in their box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareShare(TextAlign align);

struct TextFormat {
    float size = 40;   ///< Units to the em.
    float minSize = 0; ///< Above 0: a text that does not fit shrinks as far as this.
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    float lineHeight = 1.25F; ///< In ems.
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr; ///< None for a line break or another control character.
    Vec2 pen;                     ///< On the baseline.
    float size = 0;
    std::optional<Color> color;
};

/// A text set in a box. Points are measured from the box's bottom left corner, y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< One for each character.
    Vec2 end;                        ///< Where the pen is after the last.
    Vec2 extent;                     ///< The widest line and the height of all.
    int lineCount = 0;
    float size = 0; ///< After shrinking.
    /// Whether ink leaves the box, or a word had to be cut to prevent that.
    bool overflows = false;
};

/// Lines break at blanks and after hyphens and slashes, and inside a word only when it is wider than the box.
TextLayout LayOutText(const StyledText& text, const Font& font, const TextFormat& format, Vec2 box);

/// The room a text takes at its full size, when lines may be `width` wide.
Vec2 MeasureText(const StyledText& text, const Font& font, const TextFormat& format, float width);

} // namespace engine
