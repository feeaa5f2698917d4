#pragma once

#include "game/core/data/game_data.h"

namespace ProjectVQ::Data {

/// An ability that a rune cell or a hero's stat card grants.
struct AbilityData : IGameData, IRollableItem {
    /// An ability without its colours and rarity digit, for tools.
    struct Templete {
        Templete() = default;
        explicit Templete(const AbilityData& data);

        int id = 0;
        std::string iconPath;
        int requireItemLevel = 0;
        std::string name;
        std::string type;
        std::string minValueString;
        std::string maxValueString;
        int addPerLevel = 0;
        std::string suffix;
        std::string soPaths;
        std::string describtion;
        std::string rarityIDs;
        int rollChanceWeight = 0;
        std::string levelUpFormat;
    };

    AbilityData() = default;
    explicit AbilityData(const Templete& templete);

    void MapJson(engine::JsonFields& fields);

    bool IsSpecial() const { return Type == "Special"; }
    bool IsMatchRarity(int id) const;
    engine::Sprite GetIcon() const;
    std::vector<std::string> GetLevelUpFormatArray() const { return NonEmptyTexts(LevelUpFormat); }

    std::string IconPath;
    std::string AbilityName; ///< Ends its name's term; for a "Special" ability also the stat that gets its value.
    std::string Type;        ///< The stat it adds to, or "Special" for one that works through `SOPaths`.
    std::string MinValueString;
    std::string MaxValueString;
    std::string FrameColor; ///< Six hexadecimal digits.
    std::string TextColor;
    int AddPerLevel = 0;
    std::string Suffix;
    std::string SOPaths; ///< The paths of its ability command containers.
    std::string Describtion;
    std::string RarityIDs;     ///< The rarities on whose runes it may appear.
    int Rarity = 0;            ///< The digit that a place in a rune can ask for.
    std::string LevelUpFormat; ///< The stats whose values fill the description on a hero's card.
};

/// A hero, ally or enemy.
struct CharacterData : IGameData {
    CharacterData() = default;
    CharacterData(int id, std::string name, int hp, std::string shield, int attack, int defense, int camp,
                  float moveSpeed, float attackSpeed, int biomass, std::string prefabPath, std::string imagePath);

    void MapJson(engine::JsonFields& fields);

    engine::Sprite GetCharacterImage() const;

    std::string Name;
    int HP = 0;
    std::string Shield; ///< Empty, a number, or a percentage of the maximum health such as "30%".
    int Attack = 0;
    int Defense = 0;
    float MovementSpeed = 0;
    float AttackSpeed = 0;
    std::string Group;
    int FloorReq = 0;       ///< Above 0, it may be spawned on floors.
    int Camp = 0;           ///< 0 is the hero's side.
    int Biomass = 0;        ///< Its worth in souls, experience and loot.
    int StaggerRate = 0;    ///< Percent of a hit's stagger chance.
    int JellyRate = 0;      ///< Percent of a hit's shake.
    int AlertDistance = 0;  ///< Centimetres.
    int GiveUpDistance = 0; ///< Centimetres.
    std::string PrefabPath;
    std::string CharacterImagePath;
};

/// What a hit box deals. Formulas are terms joined by ";", each of factors joined by "*".
struct BulletData : IGameData {
    void MapJson(engine::JsonFields& fields);

    int TickRate = 0; ///< Fifths of a second between the ticks of damage over time.
    std::string Name;
    int KnockbackMultiplier = 0; ///< Quarters of a metre.
    int PotionMultiplier = 0;
    std::string DamageBase; ///< The damage is the product of these four formulas.
    std::string DamageMultiplier;
    std::string ElementMultiplier;
    std::string SkillMutliplier;
    int StaggerChance = 0;           ///< Percent.
    int GroupID = 0;                 ///< The boxes of a group share the list of whom they hit; -1 for none.
    int MaxEffectCharacterCount = 0; ///< For the whole group.
    int MaxHitOneTime = 0;           ///< Until the box is reset; 99 for no limit.
    int HitFXID = 0;
    int BounceRate = 0;             ///< Percent.
    std::string LifeTimeMutliplier; ///< A formula for a projectile's seconds.
    std::string BulletTag;
    float ProcRate = 0; ///< Scales the chance of spell modifiers.
};

/// An effect that may attach to a hit.
struct SpellModiferData : IGameData {
    void MapJson(engine::JsonFields& fields);

    /// The entries of `Tags`, empty ones included.
    const std::vector<std::string>& CheckTags() const;
    bool ContainsTag(std::string_view tag) const;
    bool ContainsTag(const std::vector<std::string>& listTags) const;

    std::string Name;        ///< The path of its template.
    std::string AbilityName; ///< It applies while the owner has some of this stat.
    std::string Event;       ///< "OnSpawn", "OnHit", "OnCriticalHit" or "OnKill".
    int Chance = 0;          ///< Percent.
    std::string Tags;

private:
    mutable std::vector<std::string> splitTags;
};

/// The experience that the level `ID` needs to reach the next.
struct ExpData : IGameData {
    void MapJson(engine::JsonFields& fields);

    int Require = 0;
};

/// The nine stat cards of the hero `ID`; row 0 serves heroes without their own.
struct HeroAbilityData : IGameData {
    void MapJson(engine::JsonFields& fields);

    std::vector<int> GetDataIDs() const;
    std::vector<int> GetUnlock() const { return StrictIntegers(Unlock); }

    int AbilityID_1 = 0;
    int AbilityID_2 = 0;
    int AbilityID_3 = 0;
    int AbilityID_4 = 0;
    int AbilityID_5 = 0;
    int AbilityID_6 = 0;
    int AbilityID_7 = 0;
    int AbilityID_8 = 0;
    int AbilityID_9 = 0;
    std::string Unlock; ///< For each card, the hero cards that opening it costs; 0 when it starts open.
};

/// How one camp stands to the camps 0 and 1.
struct CampData : IGameData {
    int GetResult(int to) const { return to == 0 ? To_0 : to == 1 ? To_1 : -1; }

    int To_0 = 0;
    int To_1 = 0;
};

/// A character's fighting numbers on their own.
struct CharacterStats {
    int SourceID = 0;
    int Attack = 0;
    int Defense = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
};

} // namespace ProjectVQ::Data
