/*
 * Switches the overlay's nodes on and off and writes its status line. Show sets the line through
 * SetLog, then turns on the spinner and the root; ShowNotice builds on Show and puts a notice in
 * the spinner's place. Hide switches off just the root, so a notice once shown stays switched on.
 */
#include "game/core/ui/general_loading_screen.h"

#include "engine/device/url.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_modifier.h"

using namespace engine;

namespace ProjectVQ::UI {

ENGINE_REGISTER(GeneralLoadingScreen);

void GeneralLoadingScreen::Describe(Type<GeneralLoadingScreen>& type)
{
    // The strings are independent of the member names, as LoadingText for m_LoadingText shows, so
    // renaming a member does not change them.
    type.Field("root", &GeneralLoadingScreen::root);
    type.Field("LoadingText", &GeneralLoadingScreen::m_LoadingText);
    type.Field("spinner", &GeneralLoadingScreen::m_spinner);
    type.Field("progressBar", &GeneralLoadingScreen::m_progressBar);
    type.Field("simplePanelRoot", &GeneralLoadingScreen::simplePanelRoot);
    type.Field("simpleSaveRoot", &GeneralLoadingScreen::simpleSaveRoot);
    type.Field("updateHintRoot", &GeneralLoadingScreen::updateHintRoot);
    type.Field("damagedRecordRoot", &GeneralLoadingScreen::damagedRecordRoot);
    type.Field("blockedAccountRoot", &GeneralLoadingScreen::blockedAccountRoot);
    type.Field("MaintainingStateRoot", &GeneralLoadingScreen::MaintainingStateRoot);
    type.Field("MaintainingStateText", &GeneralLoadingScreen::MaintainingStateText);
    type.Field("MaintainingRemainTimeText", &GeneralLoadingScreen::MaintainingRemainTimeText);
    type.Action("OpenStore", &GeneralLoadingScreen::OpenStore);
}

// The status lines are written in English where the work is done; the text files hold them in the other languages.
void GeneralLoadingScreen::SetLog(std::string_view log)
{
    m_LoadingText->SetText(Locale::Translate(log));
}

void GeneralLoadingScreen::Show(std::string_view log)
{
    SetLog(log);
    m_spinner->SetActive(true);
    root->SetActive(true);
}

void GeneralLoadingScreen::ShowNotice(const Ref<Node>& notice)
{
    Show("");
    // Must follow Show, which turns the spinner on.
    m_spinner->SetActive(false);
    notice->SetActive(true);
}

Task<> GeneralLoadingScreen::OpenStore()
{
    // Up before the wait, so that it covers the lookup of the address too.
    simpleSaveRoot->SetActive(true);
    OpenUrl(co_await DBModifier::GetUpdateURL("android"));
}

BusyPanel::~BusyPanel()
{
    // The panel may have been destroyed while the scope ran. Scopes are not counted: when two
    // share a panel, the first to end hides it.
    if (m_panel) {
        m_panel->SetActive(false);
    }
}

} // namespace ProjectVQ::UI
