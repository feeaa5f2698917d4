/*
 * Runs the extra effects that an owner's abilities add to a spell. `SpecialMechanic` goes through
 * the modifier rows shortly after it is enabled and spawns those that pass. Each spawned
 * `SpellMechanicModifier` then tests the conditions of its parts and, if all hold, arms their
 * beams and bullets. Disabling the mechanic gives its modifiers back, so the same copy may be set
 * up more than once.
 */
#include "game/combat/hits/spell_modifiers.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/combat/ai/followers.h"
#include "game/combat/characters/character.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/hits/stretching_hit_box.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/core/data/combat_tables.h"

using namespace engine;

namespace ProjectVQ {
namespace {

/// Hands the owner on to the active components around and below `giver`.
void PassOwnerOn(const Component& giver, Ref<Character> owner)
{
    for (const Ref<IOwnerSettable>& component : giver.GetNode().FindAllInChildren<IOwnerSettable>()) {
        // The search can return the giver itself, whose `SetOwner` would call this again without
        // end.
        if (component != &giver) {
            component->SetOwner(owner);
        }
    }
}

Ref<Character> TargetOf(Ref<Character> owner, Ref<Character> otherwise)
{
    return owner && owner->target ? owner->target : otherwise;
}

void Aim(const SpellMechanicModifier::ModifierDataBullet& entry, Ref<Node> target)
{
    Node& bullet = entry.bullet->GetNode();
    if (entry.followTarget) {
        // A follower already there is reused, so a pooled bullet does not gain another at every
        // use.
        const Ref<FollowTarget> follower = bullet.Find<FollowTarget>();
        (follower ? *follower : bullet.Add<FollowTarget>()).SetTransform(target);
    }
    if (entry.spawnAtTarget && target) {
        bullet.SetPosition(target->Position());
    }
}

} // namespace

ENGINE_REGISTER(SpellMechanicModifier);
ENGINE_REGISTER(SpecialMechanic);

void SpellMechanicModifier::ModifierDataBullet::Describe(Type<ModifierDataBullet>& type)
{
    type.MainField("bullet", &ModifierDataBullet::bullet);
    type.Field("spawnAtTarget", &ModifierDataBullet::spawnAtTarget);
    type.Field("followTarget", &ModifierDataBullet::followTarget);
}

void SpellMechanicModifier::ModifierData::Describe(Type<ModifierData>& type)
{
    type.Field("bulletGameObject", &ModifierData::bulletGameObject);
    type.Field("conditions", &ModifierData::m_conditions);
    type.Field("stretchingHitBox_nullable", &ModifierData::stretchingHitBox_nullable);
    type.Field("bullet_nullable", &ModifierData::bullet_nullable);
}

void SpellMechanicModifier::Describe(Type<SpellMechanicModifier>& type)
{
    type.Field("modifierData", &SpellMechanicModifier::modifierData);
}

void SpellMechanicModifier::SetTarget(Ref<Character> character)
{
    target = character;
    // The bullets are aimed here and not again in `SetOwner`, which may still change `target` for
    // the conditions.
    for (const ModifierData& part : modifierData) {
        for (const ModifierDataBullet& entry : part.bullet_nullable) {
            Aim(entry, target ? Ref(target->GetNode()) : nullptr);
        }
    }
}

void SpellMechanicModifier::SetOwner(Ref<Character> character)
{
    owner = character;
    PassOwnerOn(*this, owner);
    target = TargetOf(owner, target);
}

// The owner must be set before this call. A missing target, or one without a unit, is replaced by
// the caster as the subject of the conditions.
void SpellMechanicModifier::DoCheck()
{
    const std::shared_ptr<CombatUnit> caster = owner->GetCombatUnit();
    const std::shared_ptr<CombatUnit> subject = target && target->GetCombatUnit() ? target->GetCombatUnit() : caster;
    for (const ModifierData& part : modifierData) {
        if (!Data::SpecialAbilityCommand::Condition::AllHold(part.m_conditions, caster, subject)) {
            // The parts before it keep the ends of their beams, but nothing is armed.
            if (part.bulletGameObject) {
                // The check stops at the first part that fails, so one reference is enough for
                // `ShowHiddenPart` to undo it.
                m_hiddenPart = part.bulletGameObject;
                m_hiddenPart->SetActive(false);
            }
            return;
        }
        Stretch(part);
    }
    // Arming waits for a second pass because a later part may still fail: if the third does, the
    // first two must not have been set off.
    for (const ModifierData& part : modifierData) {
        Arm(part);
    }
}

void SpellMechanicModifier::Stretch(const ModifierData& part) const
{
    if (const Ref<StretchingHitBox> beam = part.stretchingHitBox_nullable) {
        // A missing end leaves the beam's own setting. The beam takes these up when it next runs
        // `FindEnds`, and only for an end of kind `specifiedTransform`.
        if (startTransform_nullable) {
            beam->specifiedStartTransform = startTransform_nullable;
        }
        if (endTransform_nullable) {
            beam->specifiedEndTransform = endTransform_nullable;
        }
    }
}

void SpellMechanicModifier::Arm(const ModifierData& part) const
{
    if (const Ref<StretchingHitBox> beam = part.stretchingHitBox_nullable) {
        beam->hitBox->SetOwner(owner);
    }
    for (const ModifierDataBullet& entry : part.bullet_nullable) {
        entry.bullet->SetOwner(owner);
        entry.bullet->InitBullet();
    }
}

void SpellMechanicModifier::ShowHiddenPart()
{
    if (const Ref<Node> part = std::exchange(m_hiddenPart, nullptr)) {
        part->SetActive(true);
    }
}

bool SpellMechanicModifier::IsWhole() const
{
    const auto isHere = [this](const ModifierDataBullet& entry) {
        return entry.bullet && !entry.bullet->IsDoomed() && entry.bullet->GetNode().IsInside(GetNode());
    };
    // A modifier without bullets counts as whole, as `all_of` holds for an empty list.
    return std::ranges::all_of(
        modifierData, [&](const ModifierData& part) { return std::ranges::all_of(part.bullet_nullable, isHere); });
}

void SpecialMechanic::Describe(Type<SpecialMechanic>& type)
{
    type.Field("hitBox", &SpecialMechanic::hitBox);
    type.Field("specialTags", &SpecialMechanic::specialTags);
}

void SpecialMechanic::SetOwner(Ref<Character> character)
{
    owner = character;
    PassOwnerOn(*this, owner);
    target = TargetOf(owner, target);
}

void SpecialMechanic::OnEnable()
{
    // The row's tags are added at the first enabling only, or they would pile up with each reuse.
    // A `BulletTag` of "a;b" adds two.
    if (std::exchange(firstOnenable, false) && hitBox && !hitBox->BulletData().Name.empty()) {
        std::ranges::copy(Split(hitBox->BulletData().BulletTag, ';'), std::back_inserter(specialTags));
    }
    // The owner arrives only after this call.
    m_spawnTimer = TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this] { TrySpawnSpellModifer(target); }));
}

void SpecialMechanic::OnDisable()
{
    // A timer still waiting could otherwise spawn modifiers after `ReturnAll` has run.
    TimerManager::Cancel(m_spawnTimer);
    SpellMechanicModifierDic.ReturnAll();
}

void SpecialMechanic::TrySpawnSpellModifer(Ref<Character> spellTarget)
{
    // Each row is judged by itself, so several may spawn at once, and none do without an owner. A
    // `Chance` of 40 passes a roll of 40 but not one of 41.
    for (const Data::SpellModiferData& modifier : AllRows<Data::SpellModiferData>()) {
        if (owner && owner->GetValueFromCombatUnit(modifier.AbilityName) > 0 &&
            modifier.Chance >= Random().Int(0, 100) && modifier.ContainsTag(specialTags)) {
            SpellMechanicModifierDic.Spawn(modifier.Name, GetNode(), spellTarget, owner);
        }
    }
}

} // namespace ProjectVQ
