#include "game/progression/heroes/choose_heroes_view.h"

#include "game/cloudsave/db_data.h"

ENGINE_REGISTER(ChooseHeroesView);

void ChooseHeroesView::SaveTownData(std::span<const HeroResetData> resetDatas)
{
    chooseHeroTownDatas->clear();
    for (const HeroResetData& entry : resetDatas) {
        chooseHeroTownDatas->push_back(
            {entry.HeroID(), entry.townPrefab->Position(), entry.townPrefab->IsActiveSelf()});
    }
}

void ChooseHeroesView::Open()
{
    heroIds = Record().GetAllHeroID();
    TownUI::Open();
}
