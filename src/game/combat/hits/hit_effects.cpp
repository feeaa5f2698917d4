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
constexpr float kPoisonSeconds = 3;
constexpr float kFreezeSeconds = 1;
constexpr float kChillSeconds = 3;
constexpr float kBleedSeconds = 5;

bool RollReward(const Character& victim)
{
    return static_cast<float>(victim.GetSource()->Biomass) / kSureRewardBiomass > Random().Float();
}

float ExtraPoisonSeconds(const CombatUnit& attacker)
{
    return static_cast<float>(attacker.GetValue(Const::AddPoisonTime));
}

/// `element` names both the stat that is the chance in percent, and the buff.
void RollHitEffect(const HitBox::Unit& attacker, const HitBox::Unit& target, std::string_view element, float seconds)
{
    if (attacker->GetValue(element) < Random().Int(1, 100)) {
        return;
    }
    const std::string path = fmt::format("Buffs/{0}/{0}", element);
    const auto buff = Content::Load<Buff::BuffBase>(path);
    if (!buff) {
        throw Error("there is no buff {}", path);
    }
    buff->Start(attacker, target, seconds);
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
    if (mana > 0 && RollReward(victim) && unit->GetValue(Const::Mana) < unit->GetValue(Const::MaxMana)) {
        feedback.CreateManaNumber(mana, killer.Position(), killer.GetNode());
        Hero::Instance->SetMana(mana);
    }
}

void ProlongPoison(const HitBox::Unit& attacker, const HitBox::Unit& target)
{
    if (const Ref<Buff::BuffTicker> poison = Buff::BuffInstanceBase::GetTicker(Const::Poison, target)) {
        poison->AddTime(ExtraPoisonSeconds(*attacker));
    }
}

void RollElements(const HitBox::Unit& attacker, const HitBox::Unit& target)
{
    RollHitEffect(attacker, target, Const::Poison, kPoisonSeconds + ExtraPoisonSeconds(*attacker));
    RollHitEffect(attacker, target, Const::Freeze, kFreezeSeconds);
    RollHitEffect(attacker, target, Const::Chill, kChillSeconds);
    RollHitEffect(attacker, target, Const::Bleed, kBleedSeconds);
}

} // namespace ProjectVQ::HitEffects
