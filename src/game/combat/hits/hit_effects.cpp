/*
 * Works out what a hit or a kill brings besides damage, from the stats of the units involved:
 * numbers on screen, life and mana for a kill, and elemental buffs on the target. Rewards are
 * rolled against the victim's biomass, elements against the attacker's own percentages. The
 * functions keep no state between calls.
 */
#include "game/combat/hits/hit_effects.h"

#include "engine/assets/content.h"
#include "engine/base/random.h"
#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/statuses/status_giver.h"
#include "game/core/data/combat_tables.h"

using namespace engine;

namespace ProjectVQ::HitEffects {
namespace {

constexpr float kSureRewardBiomass = 25;

struct Element {
    const char* chance; ///< The stat, in percent.
    const char* buff;
    float seconds;
};

constexpr Element kPoison{Const::Poison, "Buffs/Poison/Poison", 3};
constexpr Element kFreeze{Const::Freeze, "Buffs/Freeze/Freeze", 1};
constexpr Element kChill{Const::Chill, "Buffs/Chill/Chill", 3};
constexpr Element kBleed{Const::Bleed, "Buffs/Bleed/Bleed", 5};

// A biomass of 10 gives 10 / 25 = 0.4, so the roll must fall below 0.4; from 25 up the ratio is at
// least 1. The victim must have a row.
bool RollReward(const Character& victim)
{
    return static_cast<float>(victim.GetSource()->Biomass) / kSureRewardBiomass > Random().Float();
}

float ExtraPoisonSeconds(const CombatUnit& attacker)
{
    return static_cast<float>(attacker.GetValue(Const::AddPoisonTime));
}

void RollHitEffect(const HitBox::Unit& attacker, const HitBox::Unit& target, const Element& element,
                   float extraSeconds = 0)
{
    // A stat of 30 lets rolls of 1 to 30 through, and a stat of 0 lets none through.
    if (attacker->GetValue(element.chance) < Random().Int(1, 100)) {
        return;
    }
    const auto buff = Content::Load<Buff::BuffBase>(element.buff);
    // Reached only after a successful roll, so a wrong path goes unnoticed while the stat is 0.
    if (!buff) {
        throw Error("there is no buff {}", element.buff);
    }
    buff->Start(attacker, target, element.seconds + extraSeconds);
}

} // namespace

void ShowDamageNumber(const HitBox::HitInfo& hit, const Character& defender)
{
    const auto damage = static_cast<float>(hit.dmgStorer->Value());
    CombatFeedbackManager& feedback = *CombatFeedbackManager::Instance;
    if (Hero::Instance == &defender) {
        feedback.HeroHurtNumber(damage, defender.Position(), defender.GetNode(), hit.IsCritical());
    } else {
        feedback.CreateNumber(damage, defender.Position(), defender.GetNode(), hit.IsCritical());
    }
}

// Life and mana are rolled apart, so one kill may bring both, either or neither.
void RewardKill(Character& killer, const Character& victim)
{
    const HitBox::Unit unit = killer.GetCombatUnit();
    CombatFeedbackManager& feedback = *CombatFeedbackManager::Instance;

    // A shot may land after its owner has died, and must not bring the health back.
    const int life = killer.GetStatus() == Character::Status::dead ? 0 : unit->GetValue(Const::LifeOnKill);
    if (life > 0 && RollReward(victim)) {
        feedback.CreateHealNumber(static_cast<float>(life), killer.Position(), killer.GetNode());
        unit->Base(Const::HP).Add(life, unit->GetValue(Const::MaxHP));
        StatusGiver(killer.GetStatusEffect()).Give(StatusGiver::StatusType::LifeLeech);
    }

    const auto mana = static_cast<float>(unit->GetValue(Const::ManaOnKill));
    // A unit whose mana is already full gets neither mana nor number.
    if (mana > 0 && RollReward(victim) && unit->GetValue(Const::Mana) < unit->GetValue(Const::MaxMana)) {
        feedback.CreateManaNumber(mana, killer.Position(), killer.GetNode());
        Hero::Instance->SetMana(mana);
    }
}

// Adds the same stat by which `RollElements` lengthens a new poison. Without a poison ticker on
// the target nothing happens.
void ProlongPoison(const HitBox::Unit& attacker, const HitBox::Unit& target)
{
    if (const Ref<Buff::BuffTicker> poison = Buff::BuffInstanceBase::GetTicker(Const::Poison, target)) {
        poison->AddTime(ExtraPoisonSeconds(*attacker));
    }
}

// Each element has a roll of its own, so one hit may give several. Poison alone gets extra
// seconds: its 3 plus a stat of 2 makes 5.
void RollElements(const HitBox::Unit& attacker, const HitBox::Unit& target)
{
    RollHitEffect(attacker, target, kPoison, ExtraPoisonSeconds(*attacker));
    RollHitEffect(attacker, target, kFreeze);
    RollHitEffect(attacker, target, kChill);
    RollHitEffect(attacker, target, kBleed);
}

} // namespace ProjectVQ::HitEffects
