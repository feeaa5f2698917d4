/*
 * Ties the members of the equipment, chest and drop rows to their column names, and finds sprites
 * by the paths that the rows hold. MapJson is handed the fields and pairs each name with its
 * member. The chest kinds share one base mapping and add their own columns after it. Lists stay
 * text in the row until a getter in the header turns them into integers.
 */
#include "game/core/data/reward_tables.h"

#include "engine/base/json.h"
#include "engine/render/sprite.h"

namespace ProjectVQ::Data {

using namespace engine;

// The quoted names are the table's keys, so renaming a member must leave its string as it is.
// EquipmentType stays a string here, while the chest rows map ChestType to the enum.
void EquipmentData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Name", Name);
    fields("Available", Available);
    fields("Position", Position);
    fields("EquipmentType", EquipmentType);
    fields("PrefabName", PrefabName);
    fields("EquipmentImagePath", EquipmentImagePath);
    fields("NormalAttackName", NormalAttackName);
    fields("NormalAttackIconPath", NormalAttackIconPath);
    fields("SpecialAttackName", SpecialAttackName);
    fields("SpecialAttackIconPath", SpecialAttackIconPath);
    fields("SpecialAttackManaCost", SpecialAttackManaCost);
    fields("WeaponTypeText", WeaponTypeText);
    fields("AbilityName", AbilityName);
    fields("AbilityValue", AbilityValue);
    fields("AddAbilityValueEachLevel", AddAbilityValueEachLevel);
    fields("CastControlString", CastControlString);
    fields("AttackRange", AttackRange);
    fields("Rarity", Rarity);
    // Mapped as plain text because GetRecommendedRunes reads it with the lenient parser; the chest
    // lists go through MapStrictList and are read with the strict one.
    fields("RecommendedRunes", RecommendedRunes);
    fields("SpecialAttackBulletID", SpecialAttackBulletID);
    fields("NormalAttackBulletID", NormalAttackBulletID);
    fields("SpecialAttackTextColor", SpecialAttackTextColor);
    fields("NormalAttackTextColor", NormalAttackTextColor);
    fields("DescriptionValue0", DescriptionValue0);
    fields("DescriptionValue1", DescriptionValue1);
    fields("DescriptionValue2", DescriptionValue2);
    fields("TextColorValue0", TextColorValue0);
    fields("TextColorValue1", TextColorValue1);
    fields("TextColorValue2", TextColorValue2);
    fields("TagIDs", TagIDs);
}

Sprite EquipmentData::GetWeaponImage() const
{
    // Looked up again at each call: the row keeps no sprite, so it stays constant once loaded.
    return Sprite::Find(EquipmentImagePath);
}

Sprite EquipmentData::GetNormalAttackIcon() const
{
    return Sprite::Find(NormalAttackIconPath);
}

Sprite EquipmentData::GetSpecialAttackIcon() const
{
    return Sprite::Find(SpecialAttackIconPath);
}

void EquipmentLevelUpData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("RarityID", RarityID);
    fields("Level", Level);
    fields("RequireCount", RequireCount);
    fields("Price", Price);
    fields("Color", Color);
}

void ChestLootData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Name", Name);
    fields("ChestType", ChestType);
    fields("MinGold", MinGold);
    fields("MaxGold", MaxGold);
    fields("TotalCards", TotalCards);
    // The order of the entries carries the rarity: entries 3 and 1 mean three cards of rarity 1
    // and one of rarity 2.
    MapStrictList(fields, "GuaranteedCards", GuaranteedCards);
    fields("ExtraCardChance", ExtraCardChance);
    MapStrictList(fields, "ExtraCardRarity", ExtraCardRarity);
    // Counted in ten thousand, unlike the percent of ExtraCardChance: 250 here is 2.5 percent.
    fields("LegendaryDroprate", LegendaryDroprate);
    fields("HeroDroprate", HeroDroprate);
}

void ChestData::MapJson(JsonFields& fields)
{
    // The base name is needed: a bare MapJson(fields) would call this same method without end.
    ChestLootData::MapJson(fields);
    fields("Tier", Tier);
    fields("GemsToUnlock", GemsToUnlock);
    fields("TimeToUnlock", TimeToUnlock);
    fields("KeyToUnlock", KeyToUnlock);
}

void ShopChestData::MapJson(JsonFields& fields)
{
    ChestLootData::MapJson(fields);
    fields("Tier", Tier);
    fields("GemsToUnlock", GemsToUnlock);
}

void BattlePassChestData::MapJson(JsonFields& fields)
{
    ChestLootData::MapJson(fields);
    fields("ChestImagePath", ChestImagePath);
}

Sprite BattlePassChestData::GetChestImage() const
{
    return Sprite::Find(ChestImagePath);
}

void ChestCycleData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("ChestType", ChestType);
}

void ItemDropData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Name", Name);
    fields("None", None);
    fields("Gold", Gold);
    fields("HealthPotion", HealthPotion);
    fields("Rune", Rune);
    fields("Key", Key);
    fields("Hammer", Hammer);
}

} // namespace ProjectVQ::Data
