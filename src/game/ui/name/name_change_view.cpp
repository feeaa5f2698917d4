/*
 * Takes a name from the input field, checks it and stores it, first locally and then through an
 * upload that is not awaited. Showing the view fills the field with the current name and notes
 * whether there was none. The button and ChangeName both end in StartChangeName, which either
 * plays a hint and stays open, or hides the view, stores the name and raises OnChanged.
 */
#include "game/ui/name/name_change_view.h"

#include "engine/base/random.h"
#include "engine/ui/controls/text_input.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/framework.h"
#include "game/core/tools/word_filter.h"
#include "game/progression/heroes/level_up_view.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/widgets/button_view.h"

#include <array>

using namespace engine;

ENGINE_REGISTER(NameChangeView);

void NameChangeView::Describe(Type<NameChangeView>& type)
{
    type.Field("nameInputField", &NameChangeView::m_nameInputField);
    type.Field("buttonView", &NameChangeView::m_buttonView);
    type.Field("closeButtonRoot", &NameChangeView::m_closeButtonRoot);
    type.Action("Button_Change", &NameChangeView::Button_Change);
}

std::string NameChangeView::GetRandomName()
{
    constexpr std::array kNames{"Nikea",  "Arinek", "Ipe",     "Nima",   "Ira",   "Tetren", "Tarek",
                                "Bitrit", "Mepit",  "Latrelu", "Nimari", "Setri", "Epi",    "Nauvat",
                                "Oulere", "Ratu",   "Mukima",  "Metin",  "Meri",  "Bulura"};
    return At(kNames, Random().Int(0, Count(kNames)));
}

bool NameChangeView::CheckSwearList(std::string_view checkTarget)
{
    // The filter hands back the text with its objections applied, so an unchanged result means it
    // had none.
    return WordFilter::Censor(checkTarget) == checkTarget;
}

void NameChangeView::ChangeName(const std::string& newName)
{
    Log::Info("ChangeName with method, newName={}", newName);
    // The name has to go through the field, because StartChangeName and UploadName both read it
    // from there.
    m_nameInputField->SetText(newName);
    StartChangeName();
}

void NameChangeView::SetCantClose()
{
    m_closeButtonRoot->SetActive(false);
}

void NameChangeView::InputField_OnEditEnded(const std::string& text)
{
    if (text.empty()) {
        m_nameInputField->SetText("");
        m_buttonView->SetToDisable();
    } else {
        m_buttonView->SetToEnable();
    }
}

void NameChangeView::OnWake()
{
    m_nameInputField->OnEndEdit.Add(*this, &NameChangeView::InputField_OnEditEnded);
}

void NameChangeView::OnEnable()
{
    const std::string& name = Record().GetName();
    m_nameInputField->SetText(name);
    // Called directly so that the button's state fits the name just filled in: disabled for a new
    // player, enabled otherwise.
    InputField_OnEditEnded(name);
    m_sendEvent = name.empty();
    if (m_sendEvent) {
        OnBoardingEventSender::SendEventChain({"Onboarding:EnterNameViewEnabled"});
    }
}

void NameChangeView::StartChangeName()
{
    const std::string name = m_nameInputField->GetText();
    if (name.empty()) {
        HintView::instance->PlayHint("HintView_NameEmpty");
        return;
    }
    if (!CheckSwearList(name)) {
        HintView::instance->PlayHint("HintView_InvalidName");
        // Passing an empty text wipes the refused name and disables the button.
        InputField_OnEditEnded("");
        return;
    }

    GetNode().SetActive(false);
    // Undoes SetCantClose, so the next opening can be closed again.
    m_closeButtonRoot->SetActive(true);
    // Clearing the flag while reading it keeps a later ChangeName, made without showing the view,
    // from sending the event again.
    if (std::exchange(m_sendEvent, false)) {
        OnBoardingEventSender::SendEventChain({"Onboarding:NameEntered"});
    }
    Record().SetLocalName(name);
    UploadName();
    GetView<LevelUpView>()->Refresh();
    OnChanged->Raise();
}

Task<> NameChangeView::UploadName()
{
    // The leaderboard is reloaded only after the new name has been set, so that the reload can
    // pick it up.
    co_await DBModifier::NameModifier::Set(m_nameInputField->GetText());
    co_await Record().ReloadLeaderBoardData();
}
