#include "game/progression/heroes/level_up_view.h"

#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"

ENGINE_REGISTER(LevelUpView);

using namespace engine;
using ProjectVQ::Hero;

void LevelUpView::Describe(Type<LevelUpView>& type)
{
    type.Field("playerNameText", &LevelUpView::m_playerNameText);
    type.Field("remainingPointsText", &LevelUpView::m_remainingPointsText);
}

void LevelUpView::Refresh()
{
    Redraw();
    OnRefresh->Raise();
}

void LevelUpView::Redraw()
{
    const auto* level = Hero::Instance ? Hero::Instance->HeroLevelDataCache() : nullptr;
    const int points = level ? level->GetRemainingStatsPoint() : 0;
    m_playerNameText->SetText(Record().GetName());
    m_remainingPointsText->SetText(fmt::format("{}: {}", Locale::Translate("LevelUpView_RemainingStats"), points));
}
