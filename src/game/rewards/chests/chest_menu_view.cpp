#include "game/rewards/chests/chest_menu_view.h"

#include "game/ui/menu_manager.h"

ENGINE_REGISTER(ChestMenuView);
ENGINE_REGISTER(PickUpChestMenuView);

void ChestMenuView::SetShopChestView(int id)
{
    m_shopChestId = id;
    MenuManager::instance->SetChestMenu(true);
}

void PickUpChestMenuView::OpenMenu()
{
    MenuManager::instance->SetPickUpChestMenu(true);
}

void PickUpChestMenuView::CloseMenu()
{
    MenuManager::instance->SetPickUpChestMenu(false);
}
