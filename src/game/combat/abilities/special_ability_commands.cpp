/*
 * Carries out the single effects that make up an ability. The shared Process calls the private
 * Apply of the concrete class and then the callback, so a new command only has to supply Apply.
 * Describe ties content fields to members, and OnLoaded, in the classes that have it, rejects an
 * asset whose required field is empty before Apply can dereference it. Apply is const and stores
 * nothing about a run in the command.
 */
#include "game/combat/abilities/special_ability_commands.h"

#include "game/combat/buffs/buff_base.h"
#include "game/combat/characters/character.h"
#include "game/combat/feedback/combat_logger.h"
#include "game/combat/projectiles/bullet_manager.h"

using namespace engine;

namespace ProjectVQ::Data {
namespace {

constexpr int kLethalDamage = 999999;

void Require(const std::shared_ptr<const Asset>& field, std::string_view name)
{
    // Throwing at load names the missing field, where a null pointer would otherwise surface only
    // once the ability fires in a fight.
    if (!field) {
        throw Error("the command needs its {}", name);
    }
}

} // namespace

void SpecialAbilityCommandData::Process(const Unit& caster, const Unit& target,
                                        const std::function<void()>& onEnded) const
{
    Apply(caster, target);
    // The default callback is empty, and calling an empty std::function throws.
    if (onEnded) {
        onEnded();
    }
}

ENGINE_REGISTER(SpecialAbilityCommand_RemoveBuff);

void SpecialAbilityCommand_RemoveBuff::Describe(Type<SpecialAbilityCommand_RemoveBuff>& type)
{
    type.MainField("buff", &SpecialAbilityCommand_RemoveBuff::m_buff);
    type.Field("removeCaster", &SpecialAbilityCommand_RemoveBuff::m_removeCaster);
}

void SpecialAbilityCommand_RemoveBuff::OnLoaded()
{
    Require(m_buff, "buff");
}

void SpecialAbilityCommand_RemoveBuff::Apply(const Unit& caster, const Unit& target) const
{
    // The buff is matched by its asset name; the asset held here serves only to supply that name.
    Buff::BuffInstanceBase::Remove(m_buff->AssetName(), m_removeCaster ? caster : target);
}

namespace SpecialAbilityCommand {

ENGINE_REGISTER(SpecialAbilityCommand_AddToBaseStats);
ENGINE_REGISTER(SpecialAbilityCommand_ForceKill);
ENGINE_REGISTER(SpecialAbilityCommand_GainBuff);
ENGINE_REGISTER(SpecialAbilityCommand_ShootBullet);
ENGINE_REGISTER(SpecialAbilityCommand_ShowVFX);

void SpecialAbilityCommand_AddToBaseStats::Describe(Type<SpecialAbilityCommand_AddToBaseStats>& type)
{
    type.Field("tag", &SpecialAbilityCommand_AddToBaseStats::m_tag);
    type.Field("value", &SpecialAbilityCommand_AddToBaseStats::m_value);
}

void SpecialAbilityCommand_AddToBaseStats::OnLoaded()
{
    Require(m_value, "value");
}

void SpecialAbilityCommand_AddToBaseStats::Apply(const Unit& caster, const Unit& target) const
{
    // The sum is a float but the stat takes a whole number. Converting once gives the log and the
    // stat the same amount. A negative sum lowers the stat.
    const int amount = Truncate(m_value->Process(*caster, *target));
    // Logged before the stat changes, so this entry precedes any that the change itself sets off.
    CombatLogger::Log(
        {CombatLogger::LogType::BuffAddStats, {CombatLogger::NameOf(target), std::to_string(amount), m_tag}});
    target->Base(m_tag).Add(amount);
}

void SpecialAbilityCommand_ForceKill::Apply(const Unit& /*caster*/, const Unit& target) const
{
    // This subtracts instead of setting HP to 0, so the constant must stay above any HP a unit can
    // have.
    target->Base(Const::HP).Add(-kLethalDamage);
}

void SpecialAbilityCommand_GainBuff::Describe(Type<SpecialAbilityCommand_GainBuff>& type)
{
    type.Field("buff", &SpecialAbilityCommand_GainBuff::m_buff);
    type.Field("aliveTime", &SpecialAbilityCommand_GainBuff::m_aliveTime);
    type.Field("toCaster", &SpecialAbilityCommand_GainBuff::m_toCaster);
}

void SpecialAbilityCommand_GainBuff::OnLoaded()
{
    Require(m_buff, "buff");
}

void SpecialAbilityCommand_GainBuff::Apply(const Unit& caster, const Unit& target) const
{
    // The caster is passed as the source in both cases; m_toCaster only changes who receives the
    // buff.
    m_buff->Start(caster, m_toCaster ? caster : target, m_aliveTime);
}

void SpecialAbilityCommand_ShootBullet::Describe(Type<SpecialAbilityCommand_ShootBullet>& type)
{
    type.Field("bulletPrefab", &SpecialAbilityCommand_ShootBullet::m_bulletPrefab);
    type.Field("offset", &SpecialAbilityCommand_ShootBullet::m_offset);
    type.Field("setOwnerToTarget", &SpecialAbilityCommand_ShootBullet::m_setOwnerToTarget);
}

void SpecialAbilityCommand_ShootBullet::Apply(const Unit& caster, const Unit& target) const
{
    // No shot is fired when the unit has no actor or its actor is not a Character.
    if (const Ref<Character> shooter = ActorOf(m_setOwnerToTarget ? target : caster).As<Character>()) {
        Node& bullet = Bullet::BulletManager::Instantiate(m_bulletPrefab, shooter, shooter->GetNode());
        // The offset is added without turning it: a shooter at (10, 0, 5) with offset (0, 1, 2)
        // fires from (10, 1, 7) whichever way he faces. Only the rotation below follows his
        // facing.
        bullet.SetPosition(shooter->Position() + m_offset);
        bullet.SetRotation(shooter->GetNode().Rotation());
    }
}

void SpecialAbilityCommand_ShowVFX::Describe(Type<SpecialAbilityCommand_ShowVFX>& type)
{
    type.Field("prefab", &SpecialAbilityCommand_ShowVFX::m_prefab);
    type.Field("existTime", &SpecialAbilityCommand_ShowVFX::m_existTime);
    type.Field("followTarget", &SpecialAbilityCommand_ShowVFX::m_followTarget);
}

void SpecialAbilityCommand_ShowVFX::Apply(const Unit& /*caster*/, const Unit& target) const
{
    const Ref<Actor> actor = ActorOf(target);
    // A target without an actor has no position to show the effect at.
    if (!actor) {
        return;
    }
    Node& effect = m_prefab->Copy({.position = actor->GetNode().Position()});
    // Without a parent the effect stays where the target stood when it was made.
    if (m_followTarget) {
        effect.SetParent(actor->GetNode());
    }
    if (m_existTime > 0) {
        effect.DestroyAfter(m_existTime);
    }
}

} // namespace SpecialAbilityCommand
} // namespace ProjectVQ::Data
