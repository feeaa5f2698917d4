#include "game/rewards/chests/chest_menu_view.h"

#include "game/ui/menu_manager.h"

ENGINE_REGISTER(ChestMenuView);
ENGINE_REGISTER(PickUpChestMenuView);

void PickUpChestMenuView::OpenMenu()
{
    MenuManager::instance->SetPickUpChestMenu(true);
}

void PickUpChestMenuView::CloseMenu()
{
    MenuManager::instance->SetPickUpChestMenu(false);
}
