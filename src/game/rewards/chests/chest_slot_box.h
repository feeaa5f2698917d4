#pragma once

#include "engine/reflect/asset.h"
#include "engine/reflect/type.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/reward_tables.h"

enum class ChestSlotBoxType { weapon, hero };

/// One stack of an opened chest: cards of one item or one hero. The first stack of a chest is its gold.
struct ChestSlotBox {
    ChestSlotBoxType chestSlotBoxType = ChestSlotBoxType::weapon;
    int type = 0; ///< The rarity of an item's cards; 0 for the gold and for a hero.
    const ProjectVQ::Data::EquipmentData* equip = nullptr;
    const ProjectVQ::Data::CharacterData* characterData = nullptr;
    int amount = 0; ///< Cards, or gold.

    bool operator==(const ChestSlotBox&) const = default;
};

enum class PickUpType { EquipmentID, EquipmentType, HeroID };
enum class PickUpRate { Const, Raise };

/// A rate-up that a shop bundle puts on its chest: it makes some items or heroes likelier.
class PickUp : public engine::Asset {
public:
    static void Describe(engine::Type<PickUp>& type);

    PickUpType pickUpType = PickUpType::EquipmentID;
    int pickID = 0; ///< The row an id rule matches.
    ProjectVQ::Data::EquipmentType equipmentType = ProjectVQ::Data::EquipmentType::Weapon;
    PickUpRate pickUpRate = PickUpRate::Const;
    int value = 0; ///< A weight in ten thousand, or a raise in percent.
};

using PickUps = std::vector<std::shared_ptr<PickUp>>;
