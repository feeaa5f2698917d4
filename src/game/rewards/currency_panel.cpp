/*
 * Copies four cached counts into their texts whenever it is asked to, and does not reload them
 * itself.
 */
#include "game/rewards/currency_panel.h"

#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"

ENGINE_REGISTER(ProjectVQ::UI::CurrencyPanel);

namespace ProjectVQ::UI {

void CurrencyPanel::Describe(engine::Type<CurrencyPanel>& type)
{
    type.Field("hammerRect", &CurrencyPanel::hammerRect);
    type.Field("goldText", &CurrencyPanel::m_goldText);
    type.Field("keyText", &CurrencyPanel::m_keyText);
    type.Field("hammerText", &CurrencyPanel::m_hammerText);
    type.Field("gemText", &CurrencyPanel::m_gemText);
}

void CurrencyPanel::UpdateTextWithPlayer()
{
    // A request that comes before `Initial` is dropped, not kept for later, so another call has to
    // fill the texts.
    if (!m_inited) {
        return;
    }
    const Data::DBData& record = Record();
    m_goldText->SetText(std::to_string(record.Gold()));
    m_keyText->SetText(std::to_string(record.Key()));
    m_hammerText->SetText(std::to_string(record.Hammer()));
    m_gemText->SetText(std::to_string(record.Gem()));
}

} // namespace ProjectVQ::UI
