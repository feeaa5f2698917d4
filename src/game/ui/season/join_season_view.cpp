/*
 * Answers the portal's offer of a new season: accepting starts the season reset and closes the
 * view without waiting for it, while declining closes the view and opens the level selection
 * instead.
 */
#include "game/ui/season/join_season_view.h"

#include "game/core/startup/game_starter.h"
#include "game/ui/menu_manager.h"

ENGINE_REGISTER(JoinSeasonView);

void JoinSeasonView::Describe(engine::Type<JoinSeasonView>& type)
{
    type.Extends<TownUI>();
    type.Action("Button_JoinSeason", &JoinSeasonView::Button_JoinSeason);
    type.Action("Button_No", &JoinSeasonView::Button_No);
}

void JoinSeasonView::Button_JoinSeason()
{
    ProjectVQ::GameStarter::ResetSeasonEnd();
    MenuManager::instance->SetJoinSeasonView(false);
}

void JoinSeasonView::Button_No()
{
    MenuManager::instance->SetJoinSeasonView(false);
    MenuManager::instance->SetLevelSelectView(true);
}
