#include "engine/ui/text/typeface.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

/// The library answers in whole pixels, so lengths are taken from a size at which those are fine enough.
constexpr int kMeasureSize = 1024;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

float ToEms(int pixels)
{
    return static_cast<float>(pixels) / kMeasureSize;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24U);
}

} // namespace

/// The file, opened at one size.
class Typeface::Handle {
public:
    Handle(const std::string& file, int size)
    {
        TTF_Init();
        m_font = TTF_OpenFont(file.c_str(), size);
        if (!m_font) {
            const std::string cause = TTF_GetError();
            TTF_Quit();
            throw Error("cannot read the font {}: {}", file, cause);
        }
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }

    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    ~Handle()
    {
        TTF_CloseFont(m_font);
        TTF_Quit();
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(m_font, code) != 0; }
    int Ascent() const { return TTF_FontAscent(m_font); }

    Metrics MetricsOf(char32_t code) const
    {
        Metrics of;
        TTF_GlyphMetrics32(m_font, code, &of.left, &of.right, &of.bottom, &of.top, &of.advance);
        return of;
    }

    /// Between blanks, so that ink which overhangs the ends does not count.
    int WidthOf(const std::u32string& text) const
    {
        int width = 0;
        TTF_SizeUTF8(m_font, EncodeUtf8(U" " + text + U" ").c_str(), &width, nullptr);
        return width;
    }

    Surface Render(char32_t code) const
    {
        return {TTF_RenderGlyph32_Blended(m_font, code, {255, 255, 255, 255}), &SDL_FreeSurface};
    }

private:
    TTF_Font* m_font;
};

Typeface::Typeface(const std::string& file)
    : m_measurer(std::make_unique<Handle>(file, kMeasureSize)),
      m_rasteriser(std::make_unique<Handle>(file, kRasterSize))
{
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const
{
    return m_measurer->Has(code);
}

float Typeface::Advance(char32_t code) const
{
    return ToEms(m_measurer->MetricsOf(code).advance);
}

float Typeface::Kerning(char32_t left, char32_t right) const
{
    const auto [entry, isNew] = m_kernings.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        // The library's own query misses the kind of table that modern fonts keep their kerning in; shaping reads it.
        const Handle& font = *m_measurer;
        entry->second =
            ToEms(font.WidthOf({left, right}) - font.WidthOf({left}) - font.WidthOf({right}) + font.WidthOf({}));
    }
    return entry->second;
}

float Typeface::CapHeight() const
{
    return ToEms(m_measurer->MetricsOf(U'H').top);
}

GlyphCoverage Typeface::Rasterise(char32_t code) const
{
    const Metrics metrics = m_rasteriser->MetricsOf(code);
    const Surface line = m_rasteriser->Render(code);
    if (!line) {
        return {};
    }
    // The picture is a whole line, grown where the glyph reaches above it or to the left of the pen.
    const int left = std::max(metrics.left, 0);
    const int top = std::max(m_rasteriser->Ascent() - metrics.top, 0);
    GlyphCoverage glyph{.width = std::clamp(line->w - left, 0, metrics.right - metrics.left),
                        .height = std::clamp(line->h - top, 0, metrics.top - metrics.bottom)};
    glyph.bottomLeft = Vec2(metrics.left, metrics.top - glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            glyph.pixels.push_back(AlphaAt(*line, left + x, top + y));
        }
    }
    return glyph;
}

} // namespace engine
