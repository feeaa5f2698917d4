#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::UI {

/// The overlay that covers start-up and long waits, with the small busy panels and the notices that end a start.
class GeneralLoadingScreen : public Pellorin::GameCore::UI::UIRoot {
public:
    static inline engine::Ref<GeneralLoadingScreen> Instance;

    static void Describe(engine::Type<GeneralLoadingScreen>& type);

    void Initial() override { Instance = this; }

    /// Sets the status line.
    void SetLog(std::string_view log);
    /// Sets it and shows the overlay.
    void Show(std::string_view log);
    void Hide() { root->SetActive(false); }
    /// Ends the start with a notice, such as `MaintainingStateRoot`: the overlay stays, but stops spinning and saying
    /// what it loads, since nothing more will come.
    void ShowNotice(const engine::Ref<engine::Node>& notice);
    /// Ends the start with the notice that the player's saved game cannot be read and was not changed.
    void ShowDamagedRecord() { ShowNotice(damagedRecordRoot); }
    /// Ends the start with the notice that the account is on the block list, which stays up where a toast would fade.
    void ShowBlockedAccount() { ShowNotice(blockedAccountRoot); }

    /// The busy panel stays up afterwards, as the player leaves for the store.
    engine::Task<> OpenStore();

    engine::Ref<engine::Node> root;
    engine::Ref<engine::Node> simplePanelRoot; ///< Busy with the database.
    engine::Ref<engine::Node> simpleSaveRoot;  ///< Busy saving.
    engine::Ref<engine::Node> updateHintRoot;
    engine::Ref<engine::Node> damagedRecordRoot;
    engine::Ref<engine::Node> blockedAccountRoot;
    engine::Ref<engine::Node> MaintainingStateRoot;
    engine::Ref<engine::Text> MaintainingStateText;
    engine::Ref<engine::Text> MaintainingRemainTimeText;

private:
    engine::Ref<engine::Text> m_LoadingText;
    engine::Ref<engine::Node> m_spinner;
    engine::Ref<engine::Image> m_progressBar; ///< For content to show; nothing fills it.
};

/// Shows the overlay's `simplePanelRoot`, or the panel given, until the scope is left, by a failure too.
class BusyPanel {
public:
    BusyPanel() : BusyPanel(GeneralLoadingScreen::Instance->simplePanelRoot) {}
    explicit BusyPanel(engine::Ref<engine::Node> panel) : m_panel(panel) { m_panel->SetActive(true); }
    BusyPanel(const BusyPanel&) = delete;
    BusyPanel& operator=(const BusyPanel&) = delete;
    ~BusyPanel();

private:
    engine::Ref<engine::Node> m_panel;
};

} // namespace ProjectVQ::UI
