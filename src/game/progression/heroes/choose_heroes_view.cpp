/*
 * Runs the hero chooser: a grid of cards, and a detail view that takes its place. Buttons on a
 * card store its index in currentClickIndex, and ChangeHero, also called from the detail view,
 * acts on that index. It checks the hero against the ids read in Open, then has the town's reset
 * point make the switch. The last chooser to be initialised is the one that Current returns.
 */
#include "game/progression/heroes/choose_heroes_view.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/heroes/hero_card_view.h"
#include "game/ui/menu_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/town/town.h"

ENGINE_REGISTER(ChooseHeroesView);

using namespace engine;
using ProjectVQ::Hero;

namespace {

Ref<ChooseHeroesView>& CurrentChooser()
{
    static Slot<Ref<ChooseHeroesView>> current;
    return *current;
}

} // namespace

void ChooseHeroesView::Describe(Type<ChooseHeroesView>& type)
{
    using Self = ChooseHeroesView;
    type.Field("heroCards", &Self::heroCards);
    type.Field("heroCardView", &Self::heroCardView);
    type.Field("openAllIds", &Self::m_openAll);
    type.Action("ChangeHero", &Self::ChangeHero);
    type.Action("CloseViaMenuManager", &Self::CloseViaMenuManager);
}

Ref<ChooseHeroesView> ChooseHeroesView::Current()
{
    return CurrentChooser();
}

void ChooseHeroesView::SaveTownData(std::span<const HeroResetData> resetDatas)
{
    // Each save replaces the whole list, so statues of an earlier save do not linger.
    chooseHeroTownDatas->clear();
    for (const HeroResetData& entry : resetDatas) {
        chooseHeroTownDatas->push_back(
            {entry.HeroID(), entry.townPrefab->Position(), entry.townPrefab->IsActiveSelf()});
    }
}

void ChooseHeroesView::Initial()
{
    CurrentChooser() = this;
    // Only ever switched on here: a chooser without the setting leaves an earlier true as it is.
    if (m_openAll) {
        *openAllIds = true;
    }
    if (heroCardView) {
        heroCardView->Init();
    }
    for (int index = 0; index < Count(heroCards); ++index) {
        HeroCard& card = *heroCards[index];
        // A hero without a row in the table keeps the picture its card came with.
        if (const auto* character = FindRow<ProjectVQ::Data::CharacterData>(card.heroId)) {
            card.icon->SetSprite(character->GetCharacterImage());
        }
        card.useButton->OnClick.Add(*this, [this, index] {
            // Must be set before ChangeHero, which takes no argument and reads it.
            currentClickIndex = index;
            ChangeHero();
        });
        card.infoButton->OnClick.Add(*this, [this, index] {
            // The detail view's use button relies on this index too.
            currentClickIndex = index;
            SwitchHeroCardsActive(false);
            heroCardView->GetNode().SetActive(true);
            heroCardView->SetHeroCardView(heroCards[index]->heroId);
        });
    }
}

void ChooseHeroesView::Open()
{
    // Read at each opening; a hero gained while the view is open counts from the next one.
    heroIds = Record().GetAllHeroID();
    SwitchHeroCardsActive(true);
    if (heroCardView) {
        heroCardView->GetNode().SetActive(false);
    }
    TownUI::Open();
}

void ChooseHeroesView::CloseViaMenuManager()
{
    MenuManager::instance->SetChooseHeroView(false);
}

void ChooseHeroesView::ChangeHero()
{
    if (currentClickIndex < 0 || currentClickIndex >= Count(heroCards)) {
        return;
    }
    const int chosen = heroCards[currentClickIndex]->heroId;
    // The flag is tested first, so with it set the list does not matter.
    if (!*openAllIds && std::ranges::find(heroIds, chosen) == heroIds.end()) {
        HintView::instance->PlayHint("No Hero");
        return;
    }
    const Ref<Town> town = Town::Current();
    // Without a town, a reset point or a hero in play nothing is switched, but the cards are still
    // redrawn below.
    if (town && town->heroResetPoint && Hero::Instance) {
        town->heroResetPoint->Get<HeroResetPoint>().ChangeHero(Hero::Instance->dataSourceID, chosen);
    }
    SwitchHeroCardsActive(true);
}

void ChooseHeroesView::SwitchHeroCardsActive(bool on)
{
    for (const Ref<HeroCard>& card : heroCards) {
        card->GetNode().SetActive(on);
        // Done on hiding as well as showing, so the marks follow the hero in play at each call.
        ShowUseOrInPlay(card->useButton, card->playingMark, card->heroId);
    }
}

void ChooseHeroesView::OnUpdate()
{
    // Works from the next ChangeHero on, which reads the flag each time; heroIds stays unchanged.
    if (Input::WasPressed(Key::H)) {
        *openAllIds = true;
    }
}
