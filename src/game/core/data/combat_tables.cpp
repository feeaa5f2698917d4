/*
 * Binds the rows of the combat tables to their columns and answers the questions that need a cell
 * parsed or a sprite found. Each `MapJson` also decides which columns a table may have, because
 * the loader compares every row with the JSON of a default one. Lists stay in their cells as text
 * and are parsed on request; `SpellModiferData` keeps its split tags for later calls.
 */
#include "game/core/data/combat_tables.h"

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"

#include <algorithm>

namespace ProjectVQ::Data {

using namespace engine;

AbilityData::Templete::Templete(const AbilityData& data)
    : id(data.ID),
      iconPath(data.IconPath),
      requireItemLevel(data.RequireItemLevel),
      name(data.AbilityName),
      type(data.Type),
      minValueString(data.MinValueString),
      maxValueString(data.MaxValueString),
      addPerLevel(data.AddPerLevel),
      suffix(data.Suffix),
      soPaths(data.SOPaths),
      describtion(data.Describtion),
      rarityIDs(data.RarityIDs),
      rollChanceWeight(data.RollChanceWeight),
      levelUpFormat(data.LevelUpFormat)
{
}

// `FrameColor`, `TextColor` and `Rarity` keep their defaults, so an ability that goes through
// `Templete` and back ends with empty colours and rarity 0. `IRollableItem` is filled by position,
// item level before weight; both are integers, so swapping them would still compile.
AbilityData::AbilityData(const Templete& templete)
    : IGameData{templete.id},
      IRollableItem{templete.requireItemLevel, templete.rollChanceWeight},
      IconPath(templete.iconPath),
      AbilityName(templete.name),
      Type(templete.type),
      MinValueString(templete.minValueString),
      MaxValueString(templete.maxValueString),
      AddPerLevel(templete.addPerLevel),
      Suffix(templete.suffix),
      SOPaths(templete.soPaths),
      Describtion(templete.describtion),
      RarityIDs(templete.rarityIDs),
      LevelUpFormat(templete.levelUpFormat)
{
}

void AbilityData::MapJson(JsonFields& fields)
{
    // The base structs have no mapping of their own, so inherited fields must be listed here as
    // well. Without this line a row with an "ID" column would be refused.
    fields("ID", ID);
    fields("RequireItemLevel", RequireItemLevel);
    fields("IconPath", IconPath);
    fields("AbilityName", AbilityName);
    fields("Type", Type);
    fields("MinValueString", MinValueString);
    fields("MaxValueString", MaxValueString);
    fields("FrameColor", FrameColor);
    fields("TextColor", TextColor);
    fields("AddPerLevel", AddPerLevel);
    fields("Suffix", Suffix);
    fields("SOPaths", SOPaths);
    fields("Describtion", Describtion);
    fields("RarityIDs", RarityIDs);
    fields("Rarity", Rarity);
    fields("LevelUpFormat", LevelUpFormat);
    fields("RollChanceWeight", RollChanceWeight);
}

bool AbilityData::IsMatchRarity(int id) const
{
    // Whole numbers are compared, not text: "1;13" matches 1 and 13 but not 3. Entries that are
    // not integers are skipped, and an empty cell matches no rarity.
    return std::ranges::count(LenientIntegers(RarityIDs), id) > 0;
}

Sprite AbilityData::GetIcon() const
{
    return Sprite::Find(IconPath);
}

// Fields without a parameter stay at their defaults, so `Group` is empty and `FloorReq`, both
// rates and both distances are 0. `camp` comes straight after `attack` and `defense`, and the
// compiler cannot notice if these integers change places.
CharacterData::CharacterData(int id, std::string name, int hp, std::string shield, int attack, int defense, int camp,
                             float moveSpeed, float attackSpeed, int biomass, std::string prefabPath,
                             std::string imagePath)
    : IGameData{id},
      Name(std::move(name)),
      HP(hp),
      Shield(std::move(shield)),
      Attack(attack),
      Defense(defense),
      MovementSpeed(moveSpeed),
      AttackSpeed(attackSpeed),
      Camp(camp),
      Biomass(biomass),
      PrefabPath(std::move(prefabPath)),
      CharacterImagePath(std::move(imagePath))
{
}

void CharacterData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Name", Name);
    fields("HP", HP);
    fields("Shield", Shield);
    fields("Attack", Attack);
    fields("Defense", Defense);
    fields("MovementSpeed", MovementSpeed);
    fields("AttackSpeed", AttackSpeed);
    fields("Group", Group);
    fields("FloorReq", FloorReq);
    fields("Camp", Camp);
    fields("Biomass", Biomass);
    fields("StaggerRate", StaggerRate);
    fields("JellyRate", JellyRate);
    fields("AlertDistance", AlertDistance);
    fields("GiveUpDistance", GiveUpDistance);
    fields("PrefabPath", PrefabPath);
    fields("CharacterImagePath", CharacterImagePath);
}

Sprite CharacterData::GetCharacterImage() const
{
    return Sprite::Find(CharacterImagePath);
}

// The names are part of the file format, spelling included: a row that writes "SkillMultiplier"
// instead of "SkillMutliplier" fails to load. The formulas are taken as plain text, so a mistake
// inside one is not noticed here.
void BulletData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("TickRate", TickRate);
    fields("Name", Name);
    fields("KnockbackMultiplier", KnockbackMultiplier);
    fields("PotionMultiplier", PotionMultiplier);
    fields("DamageBase", DamageBase);
    fields("DamageMultiplier", DamageMultiplier);
    fields("ElementMultiplier", ElementMultiplier);
    fields("SkillMutliplier", SkillMutliplier);
    fields("StaggerChance", StaggerChance);
    fields("GroupID", GroupID);
    fields("MaxEffectCharacterCount", MaxEffectCharacterCount);
    fields("MaxHitOneTime", MaxHitOneTime);
    fields("HitFXID", HitFXID);
    fields("BounceRate", BounceRate);
    fields("LifeTimeMutliplier", LifeTimeMutliplier);
    fields("BulletTag", BulletTag);
    fields("ProcRate", ProcRate);
}

void SpellModiferData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Name", Name);
    fields("AbilityName", AbilityName);
    fields("Event", Event);
    fields("Chance", Chance);
    fields("Tags", Tags);
}

const std::vector<std::string>& SpellModiferData::CheckTags() const
{
    // The split is done on first use and kept, so a later change to `Tags` would not show once
    // there are entries. That first call writes to the row although the method is const, which
    // matters if rows are shared between threads.
    if (splitTags.empty()) {
        splitTags = Split(Tags, ';');
    }
    return splitTags;
}

bool SpellModiferData::ContainsTag(std::string_view tag) const
{
    // `CheckTags` keeps empty entries, so "Fire;;Ice" holds an empty one that an empty `tag` would
    // match without the first test.
    return !tag.empty() && std::ranges::count(CheckTags(), tag) > 0;
}

bool SpellModiferData::ContainsTag(const std::vector<std::string>& listTags) const
{
    // One shared tag is enough, and an empty list gives false. The lambda takes a `string_view` so
    // that the call picks the overload for a single tag.
    return std::ranges::any_of(listTags, [this](std::string_view tag) { return ContainsTag(tag); });
}

void ExpData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("Require", Require);
}

void HeroAbilityData::MapJson(JsonFields& fields)
{
    fields("ID", ID);
    fields("AbilityID_1", AbilityID_1);
    fields("AbilityID_2", AbilityID_2);
    fields("AbilityID_3", AbilityID_3);
    fields("AbilityID_4", AbilityID_4);
    fields("AbilityID_5", AbilityID_5);
    fields("AbilityID_6", AbilityID_6);
    fields("AbilityID_7", AbilityID_7);
    fields("AbilityID_8", AbilityID_8);
    fields("AbilityID_9", AbilityID_9);
    // The cell is checked while the row loads, so "0;x;2" stops the load with the column's name.
    // `GetUnlock` can then parse the loaded text without throwing.
    MapStrictList(fields, "Unlock", Unlock);
}

std::vector<int> HeroAbilityData::GetDataIDs() const
{
    // The list has nine entries in column order, so index 0 is `AbilityID_1`. A card that is not
    // set appears as 0 and is not left out, which keeps the positions of the others.
    return {AbilityID_1, AbilityID_2, AbilityID_3, AbilityID_4, AbilityID_5,
            AbilityID_6, AbilityID_7, AbilityID_8, AbilityID_9};
}

} // namespace ProjectVQ::Data
