#pragma once

#include "game/core/stats/combat_unit.h"

#include <optional>

namespace ProjectVQ::Data {
struct BulletData;
}

/// The arithmetic of a hit, without a scene and without chance.
namespace ProjectVQ::DamageRules {

using Pellorin::GameCore::Ingame::CombatUnit;

/// A hit deals between these shares of its expected damage.
inline constexpr float kLowestSpread = 0.7F;
inline constexpr float kHighestSpread = 1.3F;

/// The value of a text such as "Attack*1.5;10": terms joined by ";" are summed, and factors joined by "*" multiplied. A
/// factor is a number or a stat of the unit; where `levelBase` is given, the word "LevelBase" stands for it.
float EvaluateFormula(std::string_view text, const CombatUnit& unit, std::optional<float> levelBase = {});

/// The product of the row's four damage formulas.
float BaseDamage(const Data::BulletData& row, const CombatUnit& attacker, std::optional<float> levelBase = {});

/// The base damage after the defender's defence and the attacker's situational bonuses.
float ExpectedDamage(float baseDamage, const CombatUnit& attacker, const CombatUnit& defender);

/// What a hit that rolled `rolled` deals: at least 1.
int FinalDamage(float rolled, bool isCritical, const CombatUnit& attacker);

/// What `striker` takes back from the thorns of `struck`: at least 1.
int ThornDamage(const CombatUnit& struck, const CombatUnit& striker);

/// By how much the unit's "BulletTime" stretches the life of its projectiles.
float LifeTimeFactor(const CombatUnit& unit);

/// The first row of that name, or null.
const Data::BulletData* FindBulletData(std::string_view name);

} // namespace ProjectVQ::DamageRules
