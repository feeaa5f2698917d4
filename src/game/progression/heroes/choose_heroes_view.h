#pragma once

#include "engine/base/slot.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/ui/town/town_ui.h"

class HeroCard;
class HeroCardView;

/// The hero chooser: a card per hero to play it or see its ranks. It also keeps where the statues were left.
class ChooseHeroesView : public TownUI {
public:
    /// Outlives the view, which is made anew with each town. Empty until a hero is switched.
    static inline engine::Slot<std::vector<ChooseHeroTownData>> chooseHeroTownDatas;
    /// Every hero may be chosen, not only those that the player has. Once set, it stays for the rest of the game.
    static inline engine::Slot<bool> openAllIds;

    static void Describe(engine::Type<ChooseHeroesView>& type);

    static void SaveTownData(std::span<const HeroResetData> resetDatas);
    static const std::vector<ChooseHeroTownData>& GetChooseHeroTownDatas() { return *chooseHeroTownDatas; }
    /// The chooser of the town, if one is loaded.
    static engine::Ref<ChooseHeroesView> Current();

    void Initial() override;
    void Open() override;
    void CloseViaMenuManager() override;

    /// Plays the hero of the card last pressed.
    void ChangeHero();
    void SwitchHeroCardsActive(bool on);

    std::vector<int> heroIds; ///< Those that the player had when it opened.
    int currentClickIndex = 0;

private:
    void OnUpdate() override;

    std::vector<engine::Ref<HeroCard>> heroCards;
    engine::Ref<HeroCardView> heroCardView;
    bool m_openAll = false; ///< Content may open every hero from the start.
};
