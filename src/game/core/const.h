#pragma once

/// The texts that several parts of the game must agree on; most are stat tags.
namespace Const {

// Health, shield and mana. Mana is held at 100 times the costs shown.
inline constexpr char HP[] = "HP";
inline constexpr char MaxHP[] = "MaxHP";
inline constexpr char Shield[] = "Shield";
inline constexpr char MaxShield[] = "MaxShield";
inline constexpr char ShieldRecovery[] = "ShieldRecovery";
inline constexpr char ShieldRecoverTime[] = "ShieldRecoverTime";
inline constexpr char ShieldRecoverMax[] = "ShieldRecoverMax";
inline constexpr char Mana[] = "Mana";
inline constexpr char MaxMana[] = "MaxMana";
inline constexpr char GainMana[] = "GainMana";
inline constexpr char LifeRegeneration[] = "LifeRegeneration";
inline constexpr char LifeOnKill[] = "LifeOnKill";
inline constexpr char ManaOnKill[] = "ManaOnKill";

// Fighting. Percentages are whole numbers.
inline constexpr char Attack[] = "Attack";
inline constexpr char Defense[] = "Defense";
inline constexpr char AttackSpeed[] = "AttackSpeed";
inline constexpr char MovementSpeed[] = "MovementSpeed";
inline constexpr char CastSpeed[] = "CastSpeed";
inline constexpr char CriticalHitChance[] = "CriticalHitChance";
inline constexpr char CriticalDamage[] = "CriticalDamage";
inline constexpr char Thorn[] = "Thorn";
inline constexpr char BulletTime[] = "BulletTime";
inline constexpr char FreeCastChance[] = "FreeCastChance";

// The tag of the field in which one hit's damage travels.
inline constexpr char Damage[] = "Damage";

// Potions.
inline constexpr char PotionCount[] = "PotionCount";
inline constexpr char PotionMaxCount[] = "PotionMaxCount";
inline constexpr char PotionRecover[] = "PotionRecover";
inline constexpr char PotionCooldown[] = "PotionCooldown";

// The chances that a hit starts the buff of that name, and what feeds on them.
inline constexpr char Poison[] = "Poison";
inline constexpr char Freeze[] = "Freeze";
inline constexpr char Chill[] = "Chill";
inline constexpr char Bleed[] = "Bleed";
inline constexpr char AddPoisonTime[] = "AddPoisonTime";
inline constexpr char AbsoluteZero[] = "AbsoluteZero";
inline constexpr char FrostCount[] = "FrostCount";

// Bonuses that hold under a condition, and the counters behind them.
inline constexpr char Frenzy[] = "Frenzy";
inline constexpr char FrenzyStack[] = "FrenzyStack";
inline constexpr char Brawler[] = "Brawler";
inline constexpr char EnemiesWithin3Meters[] = "EnemiesWithin3Meters";
inline constexpr char ChannelingAttackBoost[] = "ChannelingAttackBoost";
inline constexpr char ChannelingCount[] = "ChannelingCount";
inline constexpr char WillPower[] = "WillPower";
inline constexpr char StillWater[] = "StillWater";
inline constexpr char ManaTread[] = "ManaTread";
inline constexpr char GravityPullAmount[] = "GravityPullAmount";

// Rewards.
inline constexpr char GoldFind[] = "GoldFind";
inline constexpr char MagicFind[] = "MagicFind";
inline constexpr char MapFind[] = "MapFind";
inline constexpr char FasterLearning[] = "FasterLearning";

// The keys of the stored sign-in.
inline constexpr char Account[] = "Account";
inline constexpr char Password[] = "Password";

// Preferences that a return to town deletes.
inline constexpr char TEMPSAVE_HP[] = "TEMPSAVE_HP";
inline constexpr char TEMPSAVE_POTION[] = "TEMPSAVE_POTION";
inline constexpr char TEMPSAVE_SHIELD[] = "TEMPSAVE_SHIELD";

// What the paths and terms of a kind begin with.
inline constexpr char EquipmentsPrefix[] = "Equipments/";
inline constexpr char AbilitiesPrefix[] = "Abilities/";
inline constexpr char CharacterStatsPrefix[] = "CharacterStats/";

} // namespace Const
