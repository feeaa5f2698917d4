#pragma once

#include "game/core/data/reward_tables.h"
#include "game/core/framework.h"
#include "game/ui/town/town_ui.h"

/// The dialog of a town or shop chest. So far it only finds their rows; null for an id that has none.
class ChestMenuView : public TownUI {
public:
    static const ProjectVQ::Data::ChestData* GetChestDataByID(int id)
    {
        return FindRow<ProjectVQ::Data::ChestData>(id);
    }

    static const ProjectVQ::Data::ShopChestData* GetShopChestDataByID(int id)
    {
        return FindRow<ProjectVQ::Data::ShopChestData>(id);
    }

    /// Opens the dialog on shop chest `id`.
    void SetShopChestView(int id);
    /// Whether the shop chest shown next may be opened by an ad.
    void EnableAdButton(bool enable) { m_adEnabled = enable; }

private:
    int m_shopChestId = -1;
    bool m_adEnabled = false;
};

/// The dialog of a shop bundle's chest. So far it only opens and closes.
class PickUpChestMenuView : public TownUI {
public:
    static void OpenMenu();
    static void CloseMenu();
};
