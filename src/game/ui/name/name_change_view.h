#pragma once

#include "engine/base/slot.h"
#include "game/core/framework/scene_roots.h"

class ButtonView;

namespace engine {
class TextInput;
}

/// Where the player enters the name that the leaderboard shows.
class NameChangeView : public Pellorin::GameCore::UI::UIRoot {
public:
    /// After each accepted name.
    static inline engine::Slot<engine::Event<>> OnChanged;

    static void Describe(engine::Type<NameChangeView>& type);

    static std::string GetRandomName();
    /// True when the word filter has nothing against the text.
    static bool CheckSwearList(std::string_view checkTarget);

    void Initial() override {}

    /// As if the player had entered and confirmed it. The view need not be shown.
    void ChangeName(const std::string& newName);
    /// Hides the close button until a name is accepted.
    void SetCantClose();

    void Button_Change() { StartChangeName(); }
    void InputField_OnEditEnded(const std::string& text);

private:
    void OnWake() override;
    void OnEnable() override;

    void StartChangeName();
    engine::Task<> UploadName();

    engine::Ref<engine::TextInput> m_nameInputField;
    engine::Ref<ButtonView> m_buttonView;
    engine::Ref<engine::Node> m_closeButtonRoot;
    bool m_sendEvent = false; ///< It was shown to a player without a name.
};
