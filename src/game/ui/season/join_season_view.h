#pragma once

#include "game/ui/town/town_ui.h"

/// What the town's portal asks once the player's season is over: begin the new one, or play on without rewards.
class JoinSeasonView : public TownUI {
public:
    static void Describe(engine::Type<JoinSeasonView>& type);

    void Button_JoinSeason();
    void Button_No();
};
