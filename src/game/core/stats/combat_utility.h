#pragma once

#include "game/core/stats/combat_unit.h"

/// The two halves of an attack, each of which a caller may replace.
namespace Pellorin::GameCore::Ingame::CombatUtility {

using Formula = std::function<CombatUnit::Field(CombatUnit& attacker, CombatUnit& defender)>;
using Application = std::function<void(CombatUnit& defender, Data::StatsField& damageStorer)>;

/// Attack minus defence, which may be negative.
CombatUnit::Field GetDamage(const CombatUnit& attacker, const CombatUnit& defender);

/// The shield absorbs first. When it breaks, `damageStorer` is left with the part that reached the health.
void ApplyDamage(CombatUnit& defender, Data::StatsField& damageStorer);

void Attack(CombatUnit& attacker, CombatUnit& defender, const Formula& formula = {}, const Application& applyDmg = {});

} // namespace Pellorin::GameCore::Ingame::CombatUtility
