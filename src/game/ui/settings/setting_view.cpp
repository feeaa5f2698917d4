/*
 * Fills the settings screen with the player's identity and the app version, and shows or hides its
 * account panel. SettingView refreshes its texts whenever it is enabled and watches the back key
 * while the panel is open. SelectLanguageView adds a handler to its buttons that sets the game up
 * again after a choice.
 */
#include "game/ui/settings/setting_view.h"

#include "engine/device/build_settings.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/startup/game_starter.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/menu_manager.h"

using namespace engine;

ENGINE_REGISTER(SettingView);
ENGINE_REGISTER(SelectLanguageView);

void SettingView::Describe(Type<SettingView>& type)
{
    type.Field("playerIDText", &SettingView::m_playerIDText);
    type.Field("versionText", &SettingView::m_versionText);
    type.Field("udidText", &SettingView::m_udidText);
    type.Field("loginPanelRoot", &SettingView::m_loginPanelRoot);
    type.Action("EnableLoginPanel", &SettingView::EnableLoginPanel);
    type.Order(1); // After the menu manager, or one press of the back key would close the panel and the view.
}

// The player id and the version may each stand in several texts, which all get the same words. The
// UDID line shows the account's UID, which is read separately from the player id.
void SettingView::Refresh()
{
    for (const Ref<Text>& text : m_playerIDText) {
        text->SetText(Locale::Format("id: {}", Record().PlayerID()));
    }
    for (const Ref<Text>& text : m_versionText) {
        text->SetText("v." + BuildSettings::AppVersion());
    }
    m_udidText->SetText(Locale::Format("UDID: {}", DBModifier::AccountUID()));
}

// The panel and the menu manager are switched together, so that both agree on whether the panel is
// open.
void SettingView::EnableLoginPanel(bool enable)
{
    m_loginPanelRoot->SetActive(enable);
    MenuManager::instance->EnableLoginPanel(enable);
}

void SettingView::OnUpdate()
{
    // With no panel assigned, or while it is hidden, the back key is left to others.
    if (m_loginPanelRoot && m_loginPanelRoot->IsActive() && Input::WasBackPressed()) {
        EnableLoginPanel(false);
    }
}

void SelectLanguageView::Describe(Type<SelectLanguageView>& type)
{
    type.Field("container", &SelectLanguageView::container);
}

void SelectLanguageView::Initial()
{
    // The loading screen goes up first, then the dungeon manager is initialised, and the reload of
    // the current account's data comes last.
    const auto setUpAgain = [] {
        ProjectVQ::UI::GeneralLoadingScreen::Instance->Show("Change Language...");
        DungeonManager::instance->Initial();
        ProjectVQ::GameStarter::ReloadAllWithCurrentAccount();
    };
    for (const Ref<Node>& child : container->Children()) {
        // Children without a button are passed over. Buttons put into the container after this has
        // run get no handler.
        if (const Ref<Button> button = child->Find<Button>()) {
            button->OnClick.Add(*this, setUpAgain);
        }
    }
}
