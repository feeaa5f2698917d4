/*
 * Turns styled characters into glyphs with positions in a box. `Shape` measures the text once in
 * ems, `BreakLines` cuts the result into lines for one size, `FitLines` tries sizes until the
 * block fits, and `LayOutText` places the lines by their alignment. Since the cells do not depend
 * on the size, shrinking repeats only the line breaking. Cell i stands for character i of the text
 * throughout, which is how a glyph finds its colour.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// A text must fit the box that was sized by measuring it, whatever rounding happened in between.
constexpr float kSlack = 0.01F;
// Each step halves the range of sizes left: between 20 and 40 units, seven steps narrow it to
// about 0.16.
constexpr int kShrinkSteps = 7;

/// A character with its lengths in ems of the text's size, which therefore serve every size that is tried.
struct Cell {
    bool IsBlank() const { return code == U' ' || code == U'\t' || code == U'\n'; }
    bool AllowsBreakAfter() const { return IsBlank() || code == U'-' || code == U'/'; }

    char32_t code = 0;
    const Glyph* glyph = nullptr;
    float scale = 1;
    float advance = 0;
    float kerning = 0; ///< Against the next character.
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< Without the blanks at its end.
    float scale = 0; ///< Of its largest character.
    bool cutsWord = false;
};

/// The lines of a text at one size.
struct Block {
    bool Fits(Vec2 box) const { return !cutsWord && extent.x <= box.x + kSlack && inkHeight <= box.y + kSlack; }

    std::vector<Line> lines;
    float size = 0;
    Vec2 extent;
    float inkHeight = 0; ///< Without the spacing above the first line and below the last.
    bool cutsWord = false;
};

std::vector<Cell> Shape(const StyledText& text, const Font& font, bool bold)
{
    std::vector<Cell> cells;
    cells.reserve(text.size());
    for (const StyledCharacter& character : text) {
        Cell cell{.code = character.code == U'\t' ? U' ' : character.code, .scale = character.scale};
        // Control characters keep a null glyph and no advance, but still get a cell, or the
        // indices would drift from those of the text.
        if (cell.code >= U' ') {
            cell.glyph = &font.GlyphOf(cell.code, bold || character.bold);
            cell.advance = cell.glyph->advance * cell.scale;
            if (!cells.empty() && cells.back().glyph) {
                // The left cell stores the kerning, scaled by the right one. A control character
                // in between leaves the pair without any.
                cells.back().kerning = Font::Kerning(*cells.back().glyph, *cell.glyph) * cell.scale;
            }
        }
        cells.push_back(cell);
    }
    return cells;
}

// Needs `begin` inside `cells`, and takes at least one cell: a visible character may only be
// refused once the line has some width. Without that, a box narrower than one glyph would keep
// `BreakLines` looping forever.
Line TakeLine(std::span<const Cell> cells, std::size_t begin, float maxWidth)
{
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const Cell& cell : cells.subspan(begin)) {
        if (!cell.IsBlank()) {
            if (pen + cell.advance > maxWidth && line.width > 0) {
                // The flag reaches the caller only when the line had no place to break;
                // `atLastBreak` is an earlier copy, in which it is still false.
                line.cutsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen + cell.advance;
        }
        // A positive pen means that a cell has been taken, so the index before `line.end` is
        // valid.
        const bool followsWord = pen > 0 && !cells[line.end - 1].IsBlank();
        pen += cell.advance + cell.kerning;
        line.scale = std::max(line.scale, cell.scale);
        ++line.end;
        if (cell.code == U'\n') {
            break;
        }
        // A hyphen that follows a blank is a minus, and stays with its number.
        if (cell.IsBlank() ? line.width > 0 : cell.AllowsBreakAfter() && followsWord) {
            // The copy is made after `end` has moved on, so the blank or hyphen stays on this
            // line. Blanks before the first visible character offer no break.
            atLastBreak = line;
        }
    }
    return line;
}

Block BreakLines(std::span<const Cell> cells, const TextFormat& format, float size, float width)
{
    // The width is converted to ems to match the cells. The slack keeps a box that was measured
    // exactly from wrapping its last word.
    const float maxWidth = format.wrap ? (width + kSlack) / size : std::numeric_limits<float>::infinity();
    Block block{.size = size};
    // Each line starts where the previous one ended, so a line break at the very end of the text
    // adds no empty line.
    for (std::size_t next = 0; next < cells.size(); next = block.lines.back().end) {
        const Line& line = block.lines.emplace_back(TakeLine(cells, next, maxWidth));
        block.extent = {std::max(block.extent.x, line.width * size),
                        block.extent.y + line.scale * format.lineHeight * size};
        block.cutsWord = block.cutsWord || line.cutsWord;
    }
    if (!block.lines.empty()) {
        // Half the extra spacing lies above the first line and half below the last. One line at
        // size 40 and line height 1.25 is 50 high, has 10 of spacing, and so 40 of ink.
        const float spacing = std::max(format.lineHeight - 1, 0.0F) * size;
        block.inkHeight = block.extent.y - spacing * (block.lines.front().scale + block.lines.back().scale) / 2;
    }
    return block;
}

/// At the largest size that fits, or the smallest allowed.
Block FitLines(std::span<const Cell> cells, const TextFormat& format, Vec2 box)
{
    Block block = BreakLines(cells, format, format.size, box.x);
    if (block.Fits(box) || format.minSize <= 0 || format.minSize >= format.size) {
        return block;
    }
    // If even the smallest size does not fit, the loop below is skipped and this block is returned
    // as it is.
    block = BreakLines(cells, format, format.minSize, box.x);
    float tooLarge = format.size;
    // A binary search: `block` fits and `tooLarge` is a size that did not. From 20 and 40 it tries
    // 30, then 35 or 25.
    for (int step = 0; step < kShrinkSteps && block.Fits(box); ++step) {
        Block trial = BreakLines(cells, format, (block.size + tooLarge) / 2, box.x);
        if (trial.Fits(box)) {
            block = std::move(trial);
        } else {
            tooLarge = trial.size;
        }
    }
    return block;
}

} // namespace

Vec2 SpareShare(TextAlign align)
{
    const int index = static_cast<int>(align);
    // Relies on the enumerators running row by row, three to a row: `Right` is 5, hence column 2
    // and row 1, which gives (1, 0.5).
    return Vec2(index % 3, index / 3) / 2.0F;
}

TextLayout LayOutText(const StyledText& text, const Font& font, const TextFormat& format, Vec2 box)
{
    const std::vector<Cell> cells = Shape(text, font, format.bold);
    Block block = FitLines(cells, format, box);
    TextLayout layout{.extent = block.extent,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .size = block.size,
                      .overflows = !cells.empty() && !block.Fits(box)};
    // An empty text gets a line without cells, so that `end` still lands where a first character
    // would go. The extent and the line count in `layout` were copied before and stay as they
    // were.
    if (cells.empty()) {
        block.lines.push_back({.scale = 1});
        block.extent.y = format.lineHeight * block.size;
    }

    const Vec2 share = SpareShare(format.align);
    float top = box.y - (box.y - block.extent.y) * share.y;
    layout.glyphs.reserve(cells.size());
    for (const Line& line : block.lines) {
        // Capitals are centred in their line, which is what looks centred on a button.
        const float em = line.scale * block.size;
        // With a line height of 1.25, a cap height of 0.7 and an em of 40, a top of 75 puts the
        // baseline at 36. Capitals then reach from 36 to 64, around the line's middle at 50.
        Vec2 pen{(box.x - line.width * block.size) * share.x, top - (format.lineHeight + font.CapHeight()) * em / 2};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({cells[i].glyph, pen, cells[i].scale * block.size, text[i].color});
            pen.x += (cells[i].advance + cells[i].kerning) * block.size;
        }
        layout.end = pen;
        top -= format.lineHeight * em;
    }
    return layout;
}

Vec2 MeasureText(const StyledText& text, const Font& font, const TextFormat& format, float width)
{
    return BreakLines(Shape(text, font, format.bold), format, format.size, width).extent;
}

} // namespace engine
