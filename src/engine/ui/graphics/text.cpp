/*
 * Turns a string or a translated term into placed glyphs in two kept steps: Characters parses it
 * and Layout places the result in the present rectangle. Setters go through Change, which drops
 * both steps and asks for a new layout, and the next reader builds them again. Emit and CaretAt
 * add the rectangle's corner to the glyph positions, so moving the rectangle costs no new layout.
 */
#include "engine/ui/graphics/text.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/paint/quad_writer.h"

namespace engine {
namespace {

/// What the glyphs' distance fields reach, less room for a smooth edge.
constexpr float kWidestOutline = 0.16F;

} // namespace

ENGINE_REGISTER(Text);

void Text::Describe(Type<Text>& type)
{
    type.Extends<Graphic>();
    type.Field("text", &Text::m_text);
    type.Field("term", &Text::m_term);
    type.Field("font", &Text::m_font);
    type.Field("size", &Text::m_size);
    type.Field("minSize", &Text::m_minSize);
    type.Field("align", &Text::m_align);
    type.Field("lineHeight", &Text::m_lineHeight);
    type.Field("wrap", &Text::m_wrap);
    type.Field("bold", &Text::m_bold);
    type.Field("markup", &Text::m_markup);
    type.Field("outline", &Text::m_outline);
    type.Field("shadow", &Text::m_shadow);
    type.Field("outlineColor", &Text::m_outlineColor);
    type.Action("SetText", &Text::SetText);
    type.Action("SetTerm", &Text::SetTerm);
}

Text::Text()
{
    SetCatchesPointer(false);
}

void Text::OnLoaded()
{
    // Looks the font up while loading, ahead of the first layout.
    Font::Named(m_font);
    if (m_size <= 0) {
        throw Error("a text's size must be above 0");
    }
    if (m_outline < 0 || m_outline > kWidestOutline) {
        throw Error("an outline is a fraction of the text's size, from 0 to {}", kWidestOutline);
    }
}

std::string Text::GetText() const
{
    return m_term.empty() ? m_text : Locale::Translate(m_term);
}

std::string Text::PlainText() const
{
    // Built from the parsed characters, so with markup on, the tags are already gone.
    std::u32string codes;
    for (const StyledCharacter& character : Characters()) {
        codes += character.code;
    }
    return EncodeUtf8(codes);
}

// Setting the same value again keeps the parsed characters and the layout, so it is cheap to
// repeat.
template <class Field, class NewValue>
void Text::Change(Field& field, const NewValue& value)
{
    if (field != value) {
        field = value;
        Invalidate();
    }
}

void Text::SetText(std::string_view text)
{
    Change(m_text, text);
    // GetText prefers the term, so one left in place would hide the new text.
    Change(m_term, "");
}

void Text::SetTerm(std::string_view term)
{
    Change(m_term, term);
    Change(m_text, "");
}

void Text::SetBold(bool bold)
{
    Change(m_bold, bold);
}

void Text::SetFontSize(float size)
{
    Change(m_size, std::max(size, 1.0F));
}

void Text::SetMarkup(bool markup)
{
    Change(m_markup, markup);
}

Area Text::CaretAt(int index) const
{
    const TextLayout& layout = Layout();
    const bool isInside = index >= 0 && index < Count(layout.glyphs);
    const Vec2 pen = GetRect().LocalArea().min + (isInside ? At(layout.glyphs, index).pen : layout.end);
    // The caret is as tall as the size that the layout settled on, and centred on the capitals. At
    // size 40 with a cap height of 0.7, a pen at height 10 gives a middle of 24 and a caret from 4
    // to 44.
    const Vec2 middle = pen + Vec2(0, Font::Named(m_font).CapHeight() * layout.size / 2);
    return {middle - Vec2(0, layout.size / 2), middle + Vec2(0, layout.size / 2)};
}

float Text::PreferredWidth() const
{
    // Without a limit on the width nothing has to wrap. Both measurements pass by the kept layout,
    // which belongs to the present rectangle, while these help to choose the next one.
    return MeasureText(Characters(), Font::Named(m_font), Format(), std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight(float width) const
{
    return MeasureText(Characters(), Font::Named(m_font), Format(), width).y;
}

void Text::Emit(QuadWriter& quads) const
{
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) {
        return;
    }
    const Vec2 corner = GetRect().LocalArea().min;
    // The outline and shadow fade along with the text.
    const Color outline = m_outlineColor.WithAlpha(m_outlineColor.a * Alpha());
    const auto emitOutline = [&](Vec2 offset) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // The offset is in ems, so it is scaled by each glyph's own size.
            quads.AddGlyph(glyph, corner + offset * glyph.size, outline, m_outline);
        }
    };

    // The gradient spans the words rather than the rectangle, from the last baseline up to the top
    // of the first line's capitals. With a width of 300, words 100 wide and a spare share of 0.5,
    // it starts at 100.
    const float left = (GetRect().Size().x - layout.extent.x) * SpareShare(m_align).x;
    const float top = layout.glyphs.front().pen.y + Font::Named(m_font).CapHeight() * layout.size;
    quads.SpanGradient({corner + Vec2(left, layout.end.y), corner + Vec2(left + layout.extent.x, top)});
    // Back to front: the shadow, the outline, then the glyphs themselves, which would otherwise be
    // covered.
    if (m_shadow != Vec2(0)) {
        emitOutline(m_shadow);
    }
    if (m_outline > 0) {
        emitOutline(Vec2(0));
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        quads.AddGlyph(glyph, corner, glyph.color ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : GetColor(), 0);
    }
}

TextFormat Text::Format() const
{
    return {m_size, m_minSize, m_align, m_wrap, m_bold, m_lineHeight};
}

const StyledText& Text::Characters() const
{
    if (!m_characters) {
        m_characters = m_markup ? ParseMarkup(GetText(), m_size) : WithoutMarkup(GetText());
        // The flag is set only once a term is in use, and lets the text subscribe a single time
        // however often it is parsed again.
        if (!m_term.empty() && !std::exchange(m_followsLanguage, true)) {
            Locale::Changed().Add(*this, [this] { Invalidate(); });
        }
    }
    return *m_characters;
}

const TextLayout& Text::Layout() const
{
    // The size is compared at each call because a resized rectangle does not go through
    // Invalidate.
    if (const Vec2 box = GetRect().Size(); !m_layout || box != m_layoutBox) {
        m_layout = LayOutText(Characters(), Font::Named(m_font), Format(), box);
        m_layoutBox = box;
    }
    return *m_layout;
}

void Text::Invalidate() const
{
    // References that Characters and Layout returned end here.
    m_characters.reset();
    m_layout.reset();
    GetRect().RequestLayout();
}

} // namespace engine
