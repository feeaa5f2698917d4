/*
 * Computes the numbers of a hit from stats and table rows, changing nothing. For a normal hit the
 * results chain: BaseDamage evaluates the row's formula texts, ExpectedDamage applies defence and
 * bonuses, and FinalDamage takes the value the caller has rolled and adds the critical. Thorn
 * damage has its own short path.
 */
#include "game/combat/hits/damage_rules.h"

#include "engine/base/text.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"

using namespace engine;

namespace ProjectVQ::DamageRules {
namespace {

/// A defence of this number squared halves the damage.
constexpr float kHalvingDefenseRoot = 25;
constexpr float kManaPerBlock = 100;

float Stat(const CombatUnit& unit, std::string_view tag)
{
    return static_cast<float>(unit.GetValue(tag));
}

float Bonus(float percent)
{
    // Turns percent into a factor: 20 gives 1.2, and 0 leaves the damage as it is.
    return 1 + percent / 100;
}

float FactorValue(std::string_view factor, const CombatUnit& unit, std::optional<float> levelBase)
{
    // A number is tried first, so only text that does not parse as one is looked up as a stat.
    if (const std::optional<float> number = ParseFloat(factor)) {
        return *number;
    }
    return levelBase && factor == "LevelBase" ? *levelBase : Stat(unit, factor);
}

} // namespace

float EvaluateFormula(std::string_view text, const CombatUnit& unit, std::optional<float> levelBase)
{
    // With an Attack of 20, "Attack*1.5;10" gives 30 for the first term and 10 for the second, 40
    // in all.
    float sum = 0;
    for (const std::string& term : Split(text, ';')) {
        float product = 1;
        for (const std::string& factor : Split(term, '*')) {
            product *= FactorValue(factor, unit, levelBase);
        }
        sum += product;
    }
    return sum;
}

float BaseDamage(const Data::BulletData& row, const CombatUnit& attacker, std::optional<float> levelBase)
{
    const auto value = [&](std::string_view text) { return EvaluateFormula(text, attacker, levelBase); };
    return value(row.DamageBase) * value(row.DamageMultiplier) * value(row.ElementMultiplier) *
           value(row.SkillMutliplier);
}

float ExpectedDamage(float baseDamage, const CombatUnit& attacker, const CombatUnit& defender)
{
    // A negative defence counts as 0, which keeps the square root defined. A defence of 625 has
    // the root 25, and 1 - 25 / 50 leaves half the damage.
    const float defenseRoot = std::sqrt(std::max(Stat(defender, Const::Defense), 0.0F));
    return baseDamage * (1 - defenseRoot / (defenseRoot + kHalvingDefenseRoot)) *
           Bonus(Stat(attacker, Const::EnemiesWithin3Meters) * Stat(attacker, Const::Brawler)) *
           Bonus(Stat(attacker, Const::ChannelingAttackBoost) * Stat(attacker, Const::ChannelingCount)) *
           Bonus(Stat(attacker, Const::Mana) / kManaPerBlock * Stat(attacker, Const::WillPower)) *
           Bonus(Stat(attacker, Const::StillWater));
}

int FinalDamage(float rolled, bool isCritical, const CombatUnit& attacker)
{
    // A CriticalDamage of 50 turns 100 into 150.
    const float damage = isCritical ? rolled * (1 + Stat(attacker, Const::CriticalDamage) * 0.01F) : rolled;
    return std::max(RoundToInt(damage), 1);
}

int ThornDamage(const CombatUnit& struck, const CombatUnit& striker)
{
    // The striker's own Attack sets the size: an Attack of 150 against a Thorn of 10 gives 1500 *
    // 0.01 = 15.
    return std::max(Truncate(WrappingMultiply(striker.GetValue(Const::Attack), struck.GetValue(Const::Thorn)) * 0.01),
                    1);
}

float LifeTimeFactor(const CombatUnit& unit)
{
    return 1 + Stat(unit, Const::BulletTime) * 0.01F;
}

const Data::BulletData* FindBulletData(std::string_view name)
{
    const std::span<const Data::BulletData> rows = AllRows<Data::BulletData>();
    const auto row = std::ranges::find(rows, name, &Data::BulletData::Name);
    // Points into the table itself, so the row must not be moved or freed while a caller keeps the
    // pointer.
    return row == rows.end() ? nullptr : &*row;
}

} // namespace ProjectVQ::DamageRules
