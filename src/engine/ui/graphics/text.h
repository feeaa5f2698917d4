#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

#include <optional>
#include <string>

namespace engine {

/// Words in a rectangle: a plain text, or a term that follows the language. It lets the pointer through unless told
/// otherwise, and is measured without a display.
class Text final : public Graphic, public PreferredSize {
public:
    static void Describe(Type<Text>& type);

    Text();

    /// With its markup; for a term, the translation.
    std::string GetText() const;
    /// What the player reads.
    std::string PlainText() const;
    /// Ends the following of a term.
    void SetText(std::string_view text);

    /// Empty for a plain text.
    const std::string& Term() const { return m_term; }
    void SetTerm(std::string_view term);

    bool IsBold() const { return m_bold; }
    void SetBold(bool bold);
    float FontSize() const { return m_size; }
    void SetFontSize(float size);
    /// Switch it off for what a player wrote.
    void SetMarkup(bool markup);

    /// Whether it leaves its rectangle, or cuts a word, even after shrinking as far as it may.
    bool Overflows() const { return Layout().overflows; }
    /// A line without width before the character of that index, or after the last, in the node's space.
    Area CaretAt(int index) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Emit(QuadWriter& quads) const override;
    void OnLoaded() override;

private:
    TextFormat Format() const;
    const StyledText& Characters() const;
    const TextLayout& Layout() const;
    void Invalidate() const;

    template <class Field, class NewValue>
    void Change(Field& field, const NewValue& value);

    std::string m_text;
    std::string m_term;
    std::string m_font{Font::kDefault};
    float m_size = TextFormat().size;
    float m_minSize = 0; ///< Above 0: it shrinks as far as this to fit.
    TextAlign m_align = TextAlign::Center;
    float m_lineHeight = TextFormat().lineHeight;
    bool m_wrap = true;
    bool m_bold = false;
    bool m_markup = true;
    float m_outline = 0; ///< In ems, so that it suits any size; up to 0.16.
    Vec2 m_shadow;       ///< How far the outlined shape is repeated behind, in ems.
    Color m_outlineColor = kBlack;

    mutable std::optional<StyledText> m_characters;
    mutable std::optional<TextLayout> m_layout;
    mutable Vec2 m_layoutBox;
    mutable bool m_followsLanguage = false;
};

} // namespace engine
