/*
 * Edits one line of text, stored as UTF-8 but indexed by code point. Typing and keys change the
 * value and the caret index, then Show chooses the stretch of text that fits the label and places
 * the caret. EndEdit merely gives the keyboard away; OnKeyboardLost is where the editing flag
 * falls and OnEndEdit is raised.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/hit_test.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kMaskCharacter = U'•';

bool IsControl(char32_t code)
{
    // Line breaks and tabs are among these, which keeps the text to one line.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

ENGINE_REGISTER(TextInput);

void TextInput::Describe(Type<TextInput>& type)
{
    type.Field("label", &TextInput::m_label);
    type.Field("placeholder", &TextInput::m_placeholder);
    type.Field("caret", &TextInput::m_caret);
    type.Field("next", &TextInput::m_next);
    type.Field("text", &TextInput::m_value);
    type.Field("masked", &TextInput::m_masked);
    type.Field("limit", &TextInput::m_limit);
    type.Field("onSubmit", &TextInput::m_onSubmit);
    type.Action("SetText", &TextInput::SetText);
    type.Action("BeginEdit", &TextInput::BeginEdit);
}

void TextInput::SetText(std::string_view text)
{
    if (!IsValidUtf8(text)) {
        return;
    }
    const std::string replacement(text); // It may be a view of the present text.
    m_value.clear();
    // Insert puts text at this index, which would lie past the end of the emptied value.
    m_caretIndex = 0;
    Insert(replacement);
    Show();
}

void TextInput::BeginEdit()
{
    if (m_editing || !IsActiveAndEnabled() || !GroupsAllowInput()) {
        return;
    }
    m_editing = true;
    m_caretIndex = Length();
    GiveKeyboardTo(*this);
    Show();
}

void TextInput::EndEdit()
{
    if (m_editing) {
        GiveKeyboardTo({});
    }
}

void TextInput::OnLoaded()
{
    if (!m_label || m_limit <= 0) {
        throw Error("a text input needs a label, and a limit above 0");
    }
}

void TextInput::OnLateUpdate()
{
    // Layout can resize the label without any edit, and the visible stretch then has to be chosen
    // again.
    if (m_label->GetRect().Size().x != m_shownWidth) {
        Show();
    }
    if (m_caret) {
        // Visible for the first half of each second. PlaceCaret restarts the count, so the caret
        // stays lit while it is being moved.
        const double phase = std::fmod(Time::RealNow() - m_blinkStart, kBlinkSeconds);
        m_caret->GetNode().SetActive(m_editing && phase < kBlinkSeconds / 2);
    }
}

void TextInput::OnPointerClick(const Pointer& pointer)
{
    // The first click leaves the caret at the end, ready to go on typing.
    if (!m_editing) {
        return BeginEdit();
    }
    const float x = ScreenToLocal(m_label->GetNode(), pointer.position).value_or(Vec2()).x;
    int index = 0;
    // Passes each character whose middle lies left of the click. With carets at 0, 10 and 20, a
    // click at 12 is past 5 but not 15, so the index is 1.
    while (index < m_shownCount && x > (m_label->CaretAt(index).min.x + m_label->CaretAt(index + 1).min.x) / 2) {
        ++index;
    }
    m_caretIndex = m_firstShown + index;
    Show();
}

void TextInput::OnKeyboard(const InputEvent& event)
{
    if (event.kind == InputEvent::Kind::Text) {
        Insert(event.text);
    } else {
        Press(event.key);
    }
    // If the key ended the editing, OnKeyboardLost has already refreshed the label.
    if (m_editing) {
        Show();
    }
}

void TextInput::OnKeyboardLost()
{
    m_editing = false;
    if (m_label) {
        Show();
    }
    // Passes a copy, so a handler may call SetText without changing the string under the others.
    OnEndEdit.Raise(std::string(m_value));
}

void TextInput::Insert(std::string_view text)
{
    std::u32string added = DecodeUtf8(text);
    // Dropped before the limit is applied, so that control characters use up no room.
    std::erase_if(added, IsControl);
    // With a limit of 10 and 8 characters present, 5 new ones are cut to 2. A value already over
    // the limit takes none.
    added.resize(static_cast<std::size_t>(std::clamp(m_limit - Length(), 0, Count(added))));
    m_value = EncodeUtf8(DecodeUtf8(m_value).insert(static_cast<std::size_t>(m_caretIndex), added));
    m_caretIndex += Count(added);
}

void TextInput::Erase(int index)
{
    // Backspace at the start asks for -1 and Delete at the end for the length; both do nothing.
    if (index >= 0 && index < Length()) {
        m_value = EncodeUtf8(DecodeUtf8(m_value).erase(static_cast<std::size_t>(index), 1));
        m_caretIndex = index;
    }
}

void TextInput::Press(Key key)
{
    switch (key) {
    case Key::Left:
        m_caretIndex = std::max(m_caretIndex - 1, 0);
        return;
    case Key::Right:
        m_caretIndex = std::min(m_caretIndex + 1, Length());
        return;
    case Key::Home:
        m_caretIndex = 0;
        return;
    case Key::End:
        m_caretIndex = Length();
        return;
    case Key::Backspace:
        return Erase(m_caretIndex - 1);
    case Key::Delete:
        return Erase(m_caretIndex);
    case Key::Enter:
        EndEdit();
        return m_onSubmit.Invoke();
    case Key::Tab:
        return m_next ? m_next->BeginEdit() : EndEdit();
    case Key::Escape:
        return EndEdit();
    default:
        return;
    }
}

int TextInput::Length() const
{
    return Count(DecodeUtf8(m_value));
}

void TextInput::Show()
{
    // One bullet for each code point keeps caret indices the same, masked or not.
    const std::u32string all =
        m_masked ? std::u32string(static_cast<std::size_t>(Length()), kMaskCharacter) : DecodeUtf8(m_value);
    const auto fits = [&](int first, int end) {
        return TryShow(all.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
    };
    // Must come before the first trial, as TryShow measures against it.
    m_shownWidth = m_label->GetRect().Size().x;
    const int caret = m_editing ? m_caretIndex : 0;
    // Starting from the previous window keeps the text from jumping while the caret moves inside
    // it.
    int first = std::min(m_firstShown, caret);
    while (first < caret && !fits(first, caret)) {
        ++first;
    }
    // Takes hidden characters back while the whole rest still fits, so deleting at the end leaves
    // no needless gap.
    while (first > 0 && fits(first - 1, Count(all))) {
        --first;
    }
    int end = Count(all);
    // The fit is tested first on purpose: each trial rewrites the label, and the last one has to
    // be exactly the stretch from first to end.
    while (!fits(first, end) && end > caret) {
        --end;
    }
    m_firstShown = first;
    m_shownCount = end - first;

    if (m_placeholder) {
        m_placeholder->SetActive(all.empty());
    }
    PlaceCaret();
}

bool TextInput::TryShow(std::u32string_view characters)
{
    m_label->SetMarkup(false);
    m_label->SetText(EncodeUtf8(characters));
    return m_label->PreferredWidth() <= m_shownWidth;
}

void TextInput::PlaceCaret()
{
    m_blinkStart = Time::RealNow();
    if (m_caret && m_editing) {
        // The label holds only the visible stretch, so the index is made relative to its start.
        const Area line = m_label->CaretAt(m_caretIndex - m_firstShown);
        m_caret->GetNode().SetPosition(m_label->GetNode().ToWorld(Vec3(line.At(m_caret->Pivot()), 0)));
    }
}

} // namespace engine
