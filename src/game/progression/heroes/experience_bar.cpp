/*
 * Shows a hero's experience as a filled bar and a text, or a fixed label when there is no next
 * level.
 */
#include "game/progression/heroes/experience_bar.h"

#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/fighter_rules.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"

ENGINE_REGISTER(ExperienceBar);

void ExperienceBar::Describe(engine::Type<ExperienceBar>& type)
{
    type.Field("expBarImage", &ExperienceBar::m_expBarImage);
    type.Field("expText", &ExperienceBar::m_expText);
}

void ExperienceBar::Set(int cur, int require)
{
    // The casts avoid whole-number division: 30 of 120 fills 0.25, not 0. The divisor must not be
    // zero.
    m_expBarImage->SetFillAmount(static_cast<float>(cur) / static_cast<float>(require));
    m_expText->SetText(fmt::format("{}/{}", cur, require));
}

void ExperienceBar::SetMax()
{
    m_expBarImage->SetFillAmount(0);
    m_expText->SetText(engine::Locale::Translate("MAX   LEVEL"));
}

void ExperienceBar::Show(int level, int exp)
{
    // A level below the highest but without a row is shown like the highest.
    const auto* row = level < ProjectVQ::kMaxHeroLevel ? FindRow<ProjectVQ::Data::ExpData>(level) : nullptr;
    if (row) {
        Set(exp, row->Require);
    } else {
        SetMax();
    }
}
