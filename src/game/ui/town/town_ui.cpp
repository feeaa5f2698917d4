/*
 * Opens and closes a view by switching its node, with IsOpening kept in step with that switch.
 */
#include "game/ui/town/town_ui.h"

void TownUI::Describe(engine::Type<TownUI>& type)
{
    type.Action("Open", &TownUI::Open);
    type.Action("Close", &TownUI::Close);
    type.Action("CloseViaMenuManager", &TownUI::CloseViaMenuManager);
}

void TownUI::Open()
{
    IsOpening = true;
    GetNode().SetActive(true);
}

void TownUI::Close()
{
    IsOpening = false;
    GetNode().SetActive(false);
}
