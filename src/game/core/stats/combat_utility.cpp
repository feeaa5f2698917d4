/*
 * Works out a hit and takes it from the defender's shield, then health. Attack joins the two
 * halves, using the defaults here where the caller passes an empty function.
 */
#include "game/core/stats/combat_utility.h"

#include "engine/base/math.h"
#include "game/core/const.h"

namespace Pellorin::GameCore::Ingame::CombatUtility {
namespace {

// The lowest int has no positive counterpart; it wraps and stays as it is.
int Negated(int value)
{
    return engine::WrappingMultiply(value, -1);
}

} // namespace

CombatUnit::Field GetDamage(const CombatUnit& attacker, const CombatUnit& defender)
{
    const int damage =
        engine::WrappingAdd(attacker.GetValue(Const::Attack), Negated(defender.GetValue(Const::Defense)));
    return std::make_shared<Data::StatsField>(Const::Damage, damage);
}

void ApplyDamage(CombatUnit& defender, Data::StatsField& damageStorer)
{
    if (const CombatUnit::Field shield = defender.GetBaseStatsByTag(Const::Shield)) {
        // A shield of 30 hit for 50 drops to -20: the storer becomes 20, the shield 0, and health
        // loses 20. Shield handlers hear both -20 and 0. A shield left at exactly 0 has absorbed
        // everything.
        if (shield->Add(Negated(damageStorer.Value())).Value() >= 0) {
            return;
        }
        damageStorer.Set(Negated(shield->Value()));
        shield->Set(0);
    }
    defender.Base(Const::HP).Add(Negated(damageStorer.Value()));
}

void Attack(CombatUnit& attacker, CombatUnit& defender, const Formula& formula, const Application& applyDmg)
{
    const CombatUnit::Field damage = formula ? formula(attacker, defender) : GetDamage(attacker, defender);
    (applyDmg ? applyDmg : ApplyDamage)(defender, *damage);
}

} // namespace Pellorin::GameCore::Ingame::CombatUtility
