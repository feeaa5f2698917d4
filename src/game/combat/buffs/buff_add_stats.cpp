/*
 * Changes one stat of a unit, either through a temporary entry that goes away with the buff or
 * directly on the base value, where the change stays. OnActive applies the first amount and stores
 * it with the entry's id. OnTrigger computes a fresh amount on each tick and uses the stored one
 * to take back the previous change where the asset asks for that. OnDeactive removes the status
 * and the temporary entry.
 */
#include "game/combat/buffs/buff_add_stats.h"

#include "game/combat/characters/character.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/feedback/combat_logger.h"

using namespace engine;

namespace ProjectVQ::Buff {

using StatusType = StatusGiver::StatusType;

ENGINE_REGISTER(Buff_AddStats);

void Buff_AddStats::Describe(Type<Buff_AddStats>& type)
{
    type.Extends<BuffBase>();
    type.Field("tag", &Buff_AddStats::m_tag);
    type.Field("maxValueTag", &Buff_AddStats::m_maxValueTag);
    type.Field("valueContainer", &Buff_AddStats::m_valueContainer);
    type.Field("statusEffect", &Buff_AddStats::m_statusEffect);
    type.Field("isTemp", &Buff_AddStats::m_isTemp);
    type.Field("overrideTempOnTick", &Buff_AddStats::m_overrideTempOnTick);
    type.Field("removeBeforeTick", &Buff_AddStats::m_removeBeforeTick);
}

void Buff_AddStats::OnLoaded()
{
    // Both are needed later without a further test: the tag selects the stat, and ComputeAmount
    // calls through the container.
    if (m_tag.empty() || !m_valueContainer) {
        throw Error("a stat buff needs its tag and its valueContainer");
    }
}

std::shared_ptr<BuffInstanceBase> Buff_AddStats::CreateInstance(Unit from, Unit target) const
{
    return std::make_shared<BuffInstance_AddStats>(*this, std::move(from), std::move(target));
}

BuffInstance_AddStats::BuffInstance_AddStats(const Buff_AddStats& asset, Unit from, Unit target)
    : BuffInstanceBase(asset, std::move(from), std::move(target)),
      StatChange(asset),
      m_overrideTemp(asset.m_overrideTempOnTick)
{
}

void BuffInstance_AddStats::OnActive()
{
    // A target that is not a Character gets no status and no bleed number, but its stat still
    // changes.
    const Ref<Character> character = ActorOf(m_target).As<Character>();
    if (character) {
        m_giver = StatusGiver(character->GetStatusEffect());
        m_giver.Give(m_statusEffect);
    }
    m_lastTimeValue = ComputeAmount();
    if (character && m_statusEffect == StatusType::Bleed) {
        CombatFeedbackManager::Instance->CreateNumber(std::abs(static_cast<float>(m_lastTimeValue)),
                                                      character->Position(), character->GetNode(), false);
    }
    if (m_isTemp) {
        // The id is the only link to the entry; OnTrigger and OnDeactive find it again by this.
        m_guid = m_target->AddTempStats(m_tag, m_lastTimeValue);
    } else {
        m_target->Base(m_tag).Add(m_lastTimeValue, Cap());
    }
}

void BuffInstance_AddStats::OnTrigger()
{
    const CombatUnit::Field temporary = m_target->GetTempStatsByUID(m_guid);
    // A tick does nothing once HP is below 1 or the temporary entry has gone. The second test must
    // come before `temporary` is dereferenced below.
    if (m_target->GetValue(Const::HP) < 1 || (m_isTemp && !temporary)) {
        return;
    }
    StatsField& field = m_isTemp ? *temporary : m_target->Base(m_tag);
    // Must run before the amount is recomputed, as it needs the old one. If a temporary entry
    // holds 5 and the new amount is 7, it ends at 7 with this option and at 12 without it, unless
    // the override replaces the value.
    if (m_removeBeforeTick) {
        field.Add(-m_lastTimeValue);
    }
    m_lastTimeValue = ComputeAmount();
    if (const Ref<Actor> actor = ActorOf(m_target); actor && m_statusEffect == StatusType::Poision) {
        CombatFeedbackManager::Instance->CreatePoisonNumber(std::abs(static_cast<float>(m_lastTimeValue)),
                                                            actor->GetNode().Position(), actor->GetNode());
    }
    if (m_overrideTemp) {
        field.Set(m_lastTimeValue);
    } else {
        field.Add(m_lastTimeValue, Cap());
    }
}

void BuffInstance_AddStats::OnDeactive()
{
    m_giver.Remove(m_statusEffect);
    if (m_isTemp) {
        m_target->RemoveTempStatsByUID(m_guid);
    }
}

int BuffInstance_AddStats::ComputeAmount() const
{
    // A fraction counts as a whole point, so that a weak buff still does something.
    const float value = m_valueContainer->Process(*m_from, *m_target);
    // So 0.3 becomes 1 and -0.3 becomes -1, while an exact 0 stays 0.
    const int amount = Truncate(value != 0 && std::abs(value) < 1 ? std::copysign(1.0F, value) : value);
    CombatLogger::Log(
        {CombatLogger::LogType::BuffAddStats, {CombatLogger::NameOf(m_target), std::to_string(amount), m_tag}});
    return amount;
}

int BuffInstance_AddStats::Cap() const
{
    // Temporary entries have no upper limit. For a base value the limit is read afresh on each
    // call, so it follows changes to the maximum stat.
    return m_isTemp || m_maxValueTag.empty() ? StatsField::kNoMax : m_target->GetValue(m_maxValueTag);
}

} // namespace ProjectVQ::Buff
