#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/pointer/router.h"
#include "engine/ui/widget.h"

#include <string>

namespace engine {

class Text;
enum class Key;

/// One line that the player can type. A click begins the editing; Enter, Tab, Escape, a press elsewhere or hiding ends
/// it. A text too long for the field shows the part around the caret.
class TextInput final : public Widget, public PointerHandler, public KeyboardHandler {
public:
    static void Describe(Type<TextInput>& type);

    /// Raised with the text when the editing ends, changed or not.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_value; }
    /// Keeps to the limit and drops control characters, as typing does. Invalid UTF-8 changes nothing.
    void SetText(std::string_view text);

    bool IsEditing() const { return m_editing; }
    void BeginEdit();
    void EndEdit();

    void OnLoaded() override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnLateUpdate() override;

    void OnPointerClick(const Pointer& pointer) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnKeyboardLost() override;

    void Insert(std::string_view text);
    void Erase(int index);
    void Press(Key key);
    int Length() const;

    void Show();
    /// Puts some of the characters into the label, and answers whether they fit.
    bool TryShow(std::u32string_view characters);
    void PlaceCaret();

    Ref<Text> m_label;
    Ref<Node> m_placeholder; ///< Shown while the text is empty.
    Ref<Rect> m_caret;       ///< Moved to its place, and blinks.
    Ref<TextInput> m_next;   ///< Where Tab leads.
    std::string m_value;
    bool m_masked = false;
    int m_limit = 254;     ///< Characters; enough for any mail address.
    ActionList m_onSubmit; ///< On Enter, after the editing has ended.

    bool m_editing = false;
    int m_caretIndex = 0;
    int m_firstShown = 0;
    int m_shownCount = 0;
    float m_shownWidth = 0;
    double m_blinkStart = 0; ///< Real time.
};

} // namespace engine
