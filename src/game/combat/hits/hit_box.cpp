/*
 * Carries a hit from contact to consequence. DealDamageToTarget checks whether the hit is allowed,
 * then Strike passes a damage formula and ApplyDamage to the shared Attack routine. The formula
 * raises the start events and computes the number; ApplyDamage takes it from shield and health and
 * raises the end events. Critical rolls, knockback, damage numbers, kill rewards and thorns happen
 * in the box's own listeners, which recognise their hit by box, Owner and
 * currentAttackTargetActor, so these must be set before Strike. The group hit lists and the
 * modifier table are shared between boxes.
 */
#include "game/combat/hits/hit_box.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_potion_button.h"
#include "game/combat/effects/nt_event_base.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/feedback/combat_logger.h"
#include "game/combat/hits/damage_rules.h"
#include "game/combat/hits/hit_effects.h"
#include "game/core/data/combat_tables.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/stats/combat_utility.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/level_select_data.h"

using namespace engine;
namespace CombatUtility = Pellorin::GameCore::Ingame::CombatUtility;

namespace ProjectVQ {
namespace {

using CombatLogger::LogType;
using CombatLogger::NameOf;

// Hits of a row with this GroupID are not recorded, so only the box's own count limits them.
constexpr int kNoGroup = -1;
// As a row's MaxHitOneTime this value means no limit, not 99 hits.
constexpr int kUnlimitedHits = 99;
constexpr float kKnockBackUnit = 0.25F; ///< Metres.
constexpr float kThornBoxSeconds = 0.5F;

/// How much stronger than their rows the monsters of the latest run are.
float LevelBase()
{
    // An enhancement of 150 gives 1.5. Without a run or its level data the factor is 1, which
    // leaves formulas that multiply by it unchanged.
    const Ref<DungeonManager> run = DungeonManager::instance;
    return run && run->levelSelectData ? static_cast<float>(run->levelSelectData->FinalMonsterEnhancePercentage) * 0.01F
                                       : 1;
}

Vec3 Direction(const Character& from, const Character& to)
{
    return Normalized(to.Position() - from.Position());
}

void LogDamage(const HitBox::HitInfo& hit)
{
    CombatLogger::Log({LogType::CaculatedDamage,
                       {NameOf(hit.attacker), NameOf(hit.defender), std::to_string(hit.dmgStorer->Value())}});
}

} // namespace

ENGINE_REGISTER(HitBox);

Slot<std::optional<std::vector<Data::SpellModiferData>>> HitBox::allSpellModiferData;

void HitBox::Describe(Type<HitBox>& type)
{
    type.Field("sourceName", &HitBox::sourceName);
    type.Field("useDummyEnemyAsOwner", &HitBox::m_useDummyEnemyAsOwner);
    type.Field("forceUseHeroStats", &HitBox::m_forceUseHeroStats);
    type.Field("hitAnimEvents", &HitBox::hitAnimEvents);
    type.Field("critAnimEvents", &HitBox::critAnimEvents);
    type.Action("ResetThis", &HitBox::ResetThis);
}

bool HitBox::HitInfo::IsCritical() const
{
    // A hit on which no critical was rolled counts as not critical. The entry must hold a bool, as
    // any_cast throws on another type.
    const auto entry = otherParams.find(kIsCritical);
    return entry != otherParams.end() && std::any_cast<bool>(entry->second);
}

void HitBox::ForceTrigger(HitInfo& info, int timing)
{
    // The position in this array is the timing number: 0 is OnStartToAttack, 3 is OnGotHit.
    // OnStartToPotion cannot join them, as its handlers take a second argument.
    const std::array events{&OnStartToAttack, &OnStartToGetHit, &OnAttacked, &OnGotHit};
    if (timing >= 0 && timing < Count(events)) {
        (*At(events, timing))->Raise(info);
    }
}

float HitBox::ApplyMutiplier(std::string_view text, const CombatUnit& attacker)
{
    return DamageRules::EvaluateFormula(text, attacker, LevelBase());
}

void HitBox::OnWake()
{
    // A box's count and its group's list are cleared whenever this event is raised, whichever
    // animation state it was raised for.
    NormalizeEvent::NTEventBase::OnEventStateEnded->Add(*this, &HitBox::ResetThis);
    OnStartToAttack->Add(*this, &HitBox::Instance_OnStartToAttack);
    OnStartToGetHit->Add(*this, &HitBox::Instance_OnStartToGetHit);
    OnAttacked->Add(*this, &HitBox::Instance_OnAttackEnded);
    OnStartToPotion->Add(*this, &HitBox::Instance_OnStartToPotion);
    if (m_useDummyEnemyAsOwner) {
        SetOwner(Character::EmptyDummy);
    }
}

/// The events are shared by every box of the process: a box leaves them, or each one that ever woke would stay in
/// their lists until the lists next fill. An event that is not there (the runtime has ended) holds nothing.
void HitBox::OnDestroy()
{
    const auto leave = [this](auto& event) {
        if (auto* handlers = event.Peek()) {
            handlers->Remove(*this);
        }
    };
    leave(NormalizeEvent::NTEventBase::OnEventStateEnded);
    leave(OnStartToAttack);
    leave(OnStartToGetHit);
    leave(OnAttacked);
    leave(OnStartToPotion);
}

void HitBox::OnDisable()
{
    SpellMechanicModifierDic.ReturnAll();
}

void HitBox::SetOwner(Ref<Character> character)
{
    // Set before the spawn, which reads Owner and does nothing without one. Each call tries the
    // "OnSpawn" modifiers again, not just the first.
    Owner = character;
    TrySpawnSpellModifer(Owner, "OnSpawn");
}

const Data::BulletData& HitBox::BulletData()
{
    // The row is looked up on first use and then kept, so a later change of sourceName takes
    // effect only after another Init.
    if (!m_referenceData) {
        Init();
    }
    return *m_referenceData;
}

void HitBox::Init()
{
    static const Data::BulletData kEmptyRow;
    const Data::BulletData* row = DamageRules::FindBulletData(sourceName);
    // The empty row stands in for a missing one, so the pointer is never null after Init and the
    // search is not repeated on each call. Being static, it outlives the boxes that point to it.
    m_referenceData = row ? row : &kEmptyRow;
}

// Striking

void HitBox::DealDamageToTarget(Ref<Character> target)
{
    if (!CanHit(target)) {
        return;
    }
    currentAttackTargetActor = target;
    TrySpawnSpellModifer(target, "OnHit");
    ShowImpact(*target);
    DoEvents(hitAnimEvents);
    if (m_forceUseHeroStats) {
        SetOwner(Hero::Instance);
    }
    HitEffects::ProlongPoison(Owner->GetCombatUnit(), target->GetCombatUnit());
    // Counted before the damage is dealt, so that a listener striking again with this box during
    // Strike already meets the updated limits.
    CountHit(target);

    currentAttackTargetActor = target; // The steps above may have struck others with this very box.
    Strike(Owner->GetCombatUnit(), target->GetCombatUnit(), &HitBox::DamageFormula);
}

bool HitBox::CanHit(Ref<Character> target)
{
    const auto canFight = [](Ref<Character> fighter) { return fighter && fighter->GetCombatUnit(); };
    // The order matters: both fighters are checked for a combat unit before their camps and health
    // are read.
    return GameManager::Instance().IsPlaying() && canFight(target) && canFight(Owner) &&
           target->GetSource()->Camp != Owner->GetSource()->Camp && IsWithinLimits() &&
           target->GetValueFromCombatUnit(Const::HP) > 0;
}

bool HitBox::IsWithinLimits()
{
    const Data::BulletData& row = BulletData();
    // Looked up with find, as indexing would add an empty list for each group merely asked about.
    // The limit covers the different fighters struck by all boxes of the group together.
    const auto group = m_idToHits->find(row.GroupID);
    if (group != m_idToHits->end() && Count(group->second) >= row.MaxEffectCharacterCount) {
        return false;
    }
    // With a MaxHitOneTime of 2, the counts 0 and 1 pass and the third hit is refused.
    return row.MaxHitOneTime == kUnlimitedHits || m_hitsOneTime < row.MaxHitOneTime;
}

void HitBox::CountHit(Ref<Character> target)
{
    ++m_hitsOneTime;
    if (const int group = BulletData().GroupID; group != kNoGroup) {
        std::vector<Ref<Character>>& struck = (*m_idToHits)[group];
        // A fighter struck twice takes one place in the group's list, though both hits count
        // towards the box's own limit.
        if (std::ranges::find(struck, target) == struck.end()) {
            struck.push_back(target);
        }
    }
}

void HitBox::ResetThis()
{
    // The list belongs to the whole group, so this also frees the other boxes of the group to hit
    // again; their own hit counts stay.
    m_idToHits->erase(BulletData().GroupID);
    m_hitsOneTime = 0;
}

Ref<Character> HitBox::FighterOf(const Collider& body)
{
    const Node& node = body.GetNode();
    return node.HasTag("Player") || node.HasTag("Enemy") ? node.Find<Character>() : nullptr;
}

void HitBox::Touch(const Collider& body, bool sparkOnWorld)
{
    if (const Ref<Character> fighter = FighterOf(body)) {
        DealDamageToTarget(fighter);
    } else if (sparkOnWorld && body.GetNode().Layer() == LayerNamed("World")) {
        ShowHitEffect(GetNode().Position());
    }
}

void HitBox::ShowHitEffect(const Vec3& position)
{
    PoolingManager::instance->GetPoolInstance(BulletData().HitFXID).SetPosition(position);
}

void HitBox::ShowImpact(const Character& target)
{
    const CapsuleCollider& body = *target.BodyCollider();
    // The point on the body's surface that faces the owner: with the owner at x = 0, the target at
    // x = 4 and a radius of 0.5, it lies at x = 3.5.
    const Vec3 nearSide = target.Position() - Direction(*Owner, target) * body.Radius();
    ShowHitEffect({nearSide.x, body.Height() / 3, nearSide.z});
}

// The damage. The units are held by value, as a hit may destroy either fighter.

void HitBox::Strike(Unit attacker, Unit defender, Formula formula)
{
    // The formula leaves its hit in m_currentHitInfo, where ApplyDamage picks it up, so the two
    // must run in this order.
    CombatUtility::Attack(
        *attacker, *defender, [&](CombatUnit&, CombatUnit&) { return (this->*formula)(attacker, defender); },
        [&](CombatUnit&, StatsField& damage) { ApplyDamage(defender, damage); });
}

std::shared_ptr<HitBox::HitInfo> HitBox::BeginHit(const Unit& attacker, const Unit& defender, int damage)
{
    auto hit = std::make_shared<HitInfo>(
        HitInfo{attacker, defender, std::make_shared<StatsField>(Const::Damage, damage), InstanceId(), {}});
    OnStartToAttack->Raise(*hit);
    OnStartToGetHit->Raise(*hit);
    m_currentHitInfo = hit; // Only now, as a listener may have dealt a hit of its own with this box.
    return hit;
}

CombatUnit::Field HitBox::DamageFormula(const Unit& attacker, const Unit& defender)
{
    using namespace DamageRules;

    // Starts at 0 because the critical must be known first: BeginHit raises OnStartToAttack, whose
    // listener rolls it, and FinalDamage reads it below.
    const std::shared_ptr<HitInfo> hit = BeginHit(attacker, defender, 0);
    const float expected = ExpectedDamage(BaseDamage(BulletData(), *attacker, LevelBase()), *attacker, *defender);
    // An expected damage of 100 rolls between 70 and 130.
    const float rolled = Random().Float(expected * kLowestSpread, expected * kHighestSpread);
    hit->dmgStorer->Set(FinalDamage(rolled, hit->IsCritical(), *attacker));
    LogDamage(*hit);
    OnStartToPotion->Raise(*hit, BulletData().PotionMultiplier);
    return hit->dmgStorer;
}

CombatUnit::Field HitBox::ThornFormula(const Unit& attacker, const Unit& defender)
{
    // The amount is fixed before the events are raised. A critical rolled by the listener does not
    // enlarge it, there is no random spread, and no potion event follows.
    const std::shared_ptr<HitInfo> hit = BeginHit(attacker, defender, DamageRules::ThornDamage(*attacker, *defender));
    LogDamage(*hit);
    return hit->dmgStorer;
}

void HitBox::ApplyDamage(const Unit& target, StatsField& dmg)
{
    // A copy of the handle keeps this hit alive and in hand when a listener below deals another
    // hit with this box and replaces the member.
    const std::shared_ptr<HitInfo> hit = m_currentHitInfo;
    if (!hit) {
        throw Error("{} has computed no damage to apply", sourceName);
    }
    if (const int shield = target->GetValue(Const::Shield); shield > 0) {
        StatsField& ownShield = target->Base(Const::Shield);
        // The shield must be lowered before the damage is. A damage of 30 against a shield of 50
        // takes 30 off the shield and leaves 0 for the health; 80 against 50 empties the shield
        // and leaves 30.
        ownShield.Set(dmg.Value() < shield ? ownShield.Value() - dmg.Value() : 0);
        dmg.Add(-shield, StatsField::kNoMax, 0);
    }
    target->Base(Const::HP).Add(-dmg.Value());

    CombatLogger::Log({LogType::HitBoxEvent, {"OnAttacked", sourceName, NameOf(hit->attacker), NameOf(target)}});
    // Raised after the health has dropped, as Instance_OnAttackEnded tells a kill by the health
    // that is left.
    OnAttacked->Raise(*hit);
    OnGotHit->Raise(*hit);
    HitEffects::RollElements(hit->attacker, target);
}

// Every box hears of every hit, and reacts to its own.

bool HitBox::IsOwnAttack(const HitInfo& info) const
{
    // The box's id alone is not enough: the owner may have changed since the hit began, and the
    // callers go on to use both fighters.
    return info.hitboxID == InstanceId() && currentAttackTargetActor && Owner &&
           info.attacker == Owner->GetCombatUnit();
}

bool HitBox::IsOwnHit(const HitInfo& info) const
{
    // Comparing the defender too leaves out a hit whose target is no longer the one this box has
    // noted.
    return IsOwnAttack(info) && info.defender == currentAttackTargetActor->GetCombatUnit();
}

void HitBox::Instance_OnStartToAttack(HitInfo& info)
{
    if (IsOwnHit(info)) {
        RollCritical(info);
        currentAttackTargetActor->OnHurt(BulletData().StaggerChance, BulletData().BounceRate);
    }
}

void HitBox::RollCritical(HitInfo& info)
{
    const bool isCritical = Random().Int(0, 100) < info.attacker->GetValue(Const::CriticalHitChance);
    // Stored in the hit itself, where HitInfo::IsCritical finds it when the damage is computed. A
    // chance of 0 never passes, as the roll is not below 0.
    info.otherParams[HitInfo::kIsCritical] = isCritical;
    if (!isCritical) {
        return;
    }
    TrySpawnSpellModifer(currentAttackTargetActor, "OnCriticalHit");
    if (Owner == Hero::Instance) {
        CombatFeedbackManager::Instance->CritcalHitFeedback(1, currentAttackTargetActor->GetNode());
    }
}

void HitBox::Instance_OnStartToGetHit(HitInfo& info)
{
    if (IsOwnHit(info)) {
        Character& target = *currentAttackTargetActor;
        // A multiplier of 4 pushes the target 1 metre, straight away from the owner.
        const float metres = static_cast<float>(BulletData().KnockbackMultiplier) * kKnockBackUnit;
        target.KnockBack(target.Position(), target.Position() + Direction(*Owner, target) * metres);
    }
}

void HitBox::Instance_OnStartToPotion(HitInfo& info, int potionMultiplier)
{
    if (IsOwnAttack(info) && Owner == Hero::Instance && InputPotionButton::instance) {
        InputPotionButton::instance->UpdateDamageMultiplier(static_cast<float>(potionMultiplier),
                                                            currentAttackTargetActor->Position());
    }
}

void HitBox::Instance_OnAttackEnded(HitInfo& info)
{
    // A hit that the shield took whole has 0 left here, so it shows no number and sets off no
    // thorns.
    if (!IsOwnHit(info) || info.dmgStorer->Value() <= 0) {
        return;
    }
    // Kept in a local, as the modifiers spawned below might strike with this box and change the
    // member before the kill is rewarded.
    const Ref<Character> target = currentAttackTargetActor;
    HitEffects::ShowDamageNumber(info, *target);
    if (info.defender->GetValue(Const::HP) <= 0) {
        TrySpawnSpellModifer(target, "OnKill");
        HitEffects::RewardKill(*Owner, *target);
    } else if (!m_isThorn && info.defender->GetValue(Const::Thorn) > 0) {
        ReflectThorns(info);
    }
}

void HitBox::ReflectThorns(const HitInfo& info)
{
    Node& node = Node::Create("[TempThornHitBox]");
    node.DestroyAfter(kThornBoxSeconds);
    tempThornHitBox = node.Add<HitBox>();
    // The flag, the target and the owner are all set before Strike, as the listeners read them
    // during it. The roles are swapped: the fighter just struck owns the new box, and the attacker
    // is its target. Calling Strike directly skips the checks and limits of DealDamageToTarget.
    tempThornHitBox->m_isThorn = true;
    tempThornHitBox->currentAttackTargetActor = Owner;
    tempThornHitBox->SetOwner(currentAttackTargetActor);
    tempThornHitBox->Strike(info.defender, info.attacker, &HitBox::ThornFormula);
}

void HitBox::TrySpawnSpellModifer(Ref<Character> target, std::string_view onEvent)
{
    if (!Owner || BulletData().BulletTag.empty()) {
        return;
    }
    const auto procs = [&](const Data::SpellModiferData& modifier) {
        // The owner must have the ability, that is, a value above 0 in the stat of that name. A
        // ProcRate of 0.5 and a Chance of 60 give 30 to compare with the roll, which is drawn only
        // once the other two conditions hold.
        return Owner->GetValueFromCombatUnit(modifier.AbilityName) > 0 && modifier.Event == onEvent &&
               BulletData().ProcRate * static_cast<float>(modifier.Chance) >= static_cast<float>(Random().Int(0, 100));
    };
    // Copied once for all boxes; later calls use the copy and do not see changes to the table.
    if (!allSpellModiferData->has_value()) {
        const std::span<const Data::SpellModiferData> rows = AllRows<Data::SpellModiferData>();
        allSpellModiferData->emplace(rows.begin(), rows.end());
    }
    for (const std::string& tag : Split(BulletData().BulletTag, ';')) {
        for (const Data::SpellModiferData& modifier : **allSpellModiferData) {
            // A modifier that matches two of the row's tags gets a separate roll for each and may
            // spawn twice. Empty pieces between separators are skipped.
            if (!tag.empty() && modifier.ContainsTag(tag) && procs(modifier)) {
                SpellMechanicModifierDic.Spawn(modifier.Name, GetNode(), target, Owner);
            }
        }
    }
}

} // namespace ProjectVQ
