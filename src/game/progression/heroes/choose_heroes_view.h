#pragma once

#include "engine/base/slot.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/ui/town/town_ui.h"

/// The hero chooser: which heroes the player has, and where their statues were left. It has no hero cards yet.
class ChooseHeroesView : public TownUI {
public:
    /// Outlives the view, which is made anew with each town. Empty until a hero is switched.
    static inline engine::Slot<std::vector<ChooseHeroTownData>> chooseHeroTownDatas;

    static void SaveTownData(std::span<const HeroResetData> resetDatas);
    static const std::vector<ChooseHeroTownData>& GetChooseHeroTownDatas() { return *chooseHeroTownDatas; }

    void Open() override;

    std::vector<int> heroIds; ///< Those that the player had when it opened.
};
