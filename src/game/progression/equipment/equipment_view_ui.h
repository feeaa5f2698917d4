#pragma once

#include "game/core/data/item_records.h"
#include "game/core/framework.h"

class Weapon;

/// The equipment screen, and the owner of the items on the hero. The loadout works whether it is shown or not.
class EquipmentViewUI : public UIRoot {
public:
    /// Worn when nothing else is in the main hand.
    static constexpr int kDefaultWeaponID = 0;

    void Initial() override {}

    /// Takes everything off and mounts the loadout afresh.
    void ReequipAll();
    /// Leaves the loadout as it is.
    void UnEquipAll();
    /// Has the next use read the player's record again.
    void ResethCache();
    void EquipAll();
    /// Mounts what the record lists, after the default weapon if that has none for the main hand.
    void SetUpWithEquiping();

    /// Mounts a copy of an item's template on the current hero, in place of whatever is in its way.
    void EquipWeapon(engine::Ref<engine::Node> original);
    void UnEquipMainHand();
    void UnEquipOffHand();
    void UnEquipBoot();
    void UnEquipArmor();
    void UnEquipHelmet();
    /// Both by the item's `PrefabName`.
    void UnEquipTalisman(std::string_view name);
    void UnEquipPet(std::string_view name);
    void UnEquipAllTalisman();
    void UnEquipAlPet();

private:
    using Items = std::vector<ProjectVQ::Data::OwingEquipmentData>;

    Items& Loadout();
    void Equip(const Items& items);
    /// Clears the item's place on the hero, and gives it its button.
    void Wear(Weapon& item);

    std::optional<Items> m_eqipedEquipmentCache;
};
