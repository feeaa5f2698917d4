/*
 * Fills the panel's widgets from one ability and passes a press of its use button on as an event.
 * SetUp neither opens the panel nor keeps the ability, so whoever handles OnUseClicked has to
 * remember which card was meant.
 */
#include "game/progression/traits/trait_card_info_panel.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"

using namespace engine;
using ProjectVQ::Data::AbilityData;

ENGINE_REGISTER(TraitCardInfoPanel);

void TraitCardInfoPanel::Describe(Type<TraitCardInfoPanel>& type)
{
    using Self = TraitCardInfoPanel;
    type.Field("icon", &Self::m_icon);
    type.Field("titleText", &Self::m_titleText);
    type.Field("descriptionText", &Self::m_descriptionText);
    type.Field("levelUpButton", &Self::m_levelUpButton);
    type.Field("costText", &Self::m_costText);
    type.Action("Button_Use", &Self::Button_Use);
    type.Action("Button_Close", &Self::Button_Close);
}

void TraitCardInfoPanel::SetUp(const AbilityData* ability)
{
    if (!ability) {
        m_icon->GetNode().SetActive(false);
        m_titleText->SetText(Locale::Translate("None"));
        m_descriptionText->SetText("");
        m_levelUpButton->SetInteractable(false);
        m_costText->SetText("-");
        return;
    }
    m_icon->SetSprite(ability->GetIcon());
    // Needed after a SetUp without an ability, which switched the icon's node off.
    m_icon->GetNode().SetActive(true);
    // Everywhere else an ability is named by its term, so the panel does not show the bare stat tag.
    m_titleText->SetText(Locale::Translate("Abilities/" + ability->AbilityName));
    // The translated description serves as the pattern, and MaxValueString is the value put into
    // it.
    const std::string description =
        Format(Locale::Translate("Abilities/" + ability->Describtion), ability->MaxValueString);
    Log::Info("[TraitCardInfoPanel] {}: {}", ability->AbilityName, description);
    m_descriptionText->SetText(description);
}

void TraitCardInfoPanel::Button_Use()
{
    // The panel stays open here; closing it is left to the listener.
    OnUseClicked.Raise();
}

void TraitCardInfoPanel::Button_Close()
{
    GetNode().SetActive(false);
}
