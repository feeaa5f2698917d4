#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    Vec2 bottomLeft; ///< Pixels from the pen, y up.
    std::vector<std::uint8_t> pixels;
};

/// One font file. Lengths are in ems, and nothing here needs a display.
class Typeface {
public:
    static constexpr int kRasterSize = 64; ///< Pixels to the em in `Rasterise`.

    /// Throws when the file cannot be read as a font.
    explicit Typeface(const std::string& file);
    ~Typeface();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;

    /// Empty for a glyph without ink.
    GlyphCoverage Rasterise(char32_t code) const;

private:
    class Handle;

    std::unique_ptr<Handle> m_measurer;
    std::unique_ptr<Handle> m_rasteriser;
    mutable std::unordered_map<std::uint64_t, float> m_kernings;
};

} // namespace engine
