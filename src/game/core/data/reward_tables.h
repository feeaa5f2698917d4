#pragma once

#include "engine/base/enum_names.h"
#include "game/core/data/game_data.h"

namespace ProjectVQ::Data {

enum class ChestType { Small, Medium, Large, Legendary };
enum class EquipmentType { Weapon, Shield, Talisman, Helmet, Armor, Pet, Hero = 100 };

/// Something the hero can wear or wield.
struct EquipmentData : IGameData {
    void MapJson(engine::JsonFields& fields);

    std::vector<int> GetRecommendedRunes() const { return LenientIntegers(RecommendedRunes); }
    engine::Sprite GetWeaponImage() const;
    engine::Sprite GetNormalAttackIcon() const;
    engine::Sprite GetSpecialAttackIcon() const;

    std::string Name; ///< Ends the terms of its name and description.
    bool Available = false;
    std::string Position;      ///< The slot, such as "MainHand" or "TwoHand".
    std::string EquipmentType; ///< The name of an `EquipmentType`.
    std::string PrefabName;
    std::string EquipmentImagePath;
    std::string NormalAttackName; ///< With "_None" in it, there is no such attack; so too for the special one.
    std::string NormalAttackIconPath;
    std::string SpecialAttackName;
    std::string SpecialAttackIconPath;
    int SpecialAttackManaCost = 0; ///< As shown.
    std::string WeaponTypeText;
    std::string AbilityName; ///< The stat it adds to while worn.
    int AbilityValue = 0;    ///< At level 1.
    int AddAbilityValueEachLevel = 0;
    std::string CastControlString;
    int AttackRange = 0; ///< Tenths of a metre.
    int Rarity = 0;
    std::string RecommendedRunes;
    std::string SpecialAttackBulletID; ///< The `Name` of a `BulletData`.
    std::string NormalAttackBulletID;
    std::string SpecialAttackTextColor;
    std::string NormalAttackTextColor;
    std::string DescriptionValue0; ///< "bullet name;factor*factor;%", each part optional.
    std::string DescriptionValue1;
    std::string DescriptionValue2;
    std::string TextColorValue0;
    std::string TextColorValue1;
    std::string TextColorValue2;
    std::string TagIDs;
};

/// What raising an item of one rarity from one level costs. An item without a row is at its highest level.
struct EquipmentLevelUpData : IGameData {
    void MapJson(engine::JsonFields& fields);

    int RarityID = 0;
    int Level = 0;
    int RequireCount = 0; ///< Copies.
    int Price = 0;        ///< Gold.
    std::string Color;
};

/// What a chest holds, wherever it comes from.
struct ChestLootData : IGameData {
    void MapJson(engine::JsonFields& fields);

    /// Entry k of both lists counts cards of rarity k + 1.
    std::vector<int> GetGuaranteedCardsList() const { return StrictIntegers(GuaranteedCards); }
    std::vector<int> GetExtraCardRarityList() const { return StrictIntegers(ExtraCardRarity); }

    std::string Name;
    Data::ChestType ChestType = Data::ChestType::Small;
    int MinGold = 0;
    int MaxGold = 0;
    int TotalCards = 0;
    std::string GuaranteedCards;
    int ExtraCardChance = 0; ///< Percent.
    std::string ExtraCardRarity;
    int LegendaryDroprate = 0; ///< In ten thousand.
    int HeroDroprate = 0;      ///< In ten thousand.
};

/// A chest that a won level earns.
struct ChestData : ChestLootData {
    static constexpr int kTutorialChest = 1000;

    void MapJson(engine::JsonFields& fields);

    int Tier = 0;
    int GemsToUnlock = 0;
    int TimeToUnlock = 0; ///< Minutes.
    int KeyToUnlock = 0;
};

/// A chest that the shop sells.
struct ShopChestData : ChestLootData {
    void MapJson(engine::JsonFields& fields);

    int Tier = 0;
    int GemsToUnlock = 0; ///< Its price.
};

/// A chest of the battle pass or the roulette.
struct BattlePassChestData : ChestLootData {
    void MapJson(engine::JsonFields& fields);

    engine::Sprite GetChestImage() const;

    std::string ChestImagePath;
};

/// The kind of chest that a win earns at place `ID` of the cycle, counted from 1.
struct ChestCycleData : IGameData {
    void MapJson(engine::JsonFields& fields);

    Data::ChestType ChestType = Data::ChestType::Small;
};

/// The weights of what one source drops.
struct ItemDropData : IGameData {
    void MapJson(engine::JsonFields& fields);

    std::string Name; ///< "Enemy", "Boss", "Pot", "Treasure" or "ReturnPortal".
    int None = 0;
    int Gold = 0;
    int HealthPotion = 0;
    int Rune = 0;
    int Key = 0;
    int Hammer = 0;
};

} // namespace ProjectVQ::Data

template <>
inline constexpr int engine::kHighestEnumValue<ProjectVQ::Data::EquipmentType> = 100;
