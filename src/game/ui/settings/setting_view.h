#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Text;
}

/// The settings screen: who is playing, and on which version.
class SettingView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<SettingView>& type);

    void Initial() override {}

    /// Fills the texts, as showing the view does.
    void Refresh();

    /// While the account panel is shown, the back key closes only that.
    void EnableLoginPanel(bool enable);

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    std::vector<engine::Ref<engine::Text>> m_playerIDText;
    std::vector<engine::Ref<engine::Text>> m_versionText;
    engine::Ref<engine::Text> m_udidText;
    engine::Ref<engine::Node> m_loginPanelRoot;
};

/// Sets the game up anew when a language is chosen. Each button switches the language itself.
class SelectLanguageView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<SelectLanguageView>& type);

    void Initial() override;

private:
    engine::Ref<engine::Node> container; ///< The buttons' parent.
};
