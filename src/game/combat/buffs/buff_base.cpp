/*
 * Starts buffs, keeps the registry of running ones by fighter and turns frame time into ticks.
 * Start makes an instance and hands it to a free BuffTicker, which calls Active, then Tick each
 * frame, and finally Deactive through Stop. Active enters the instance in the registry and
 * Deactive takes it out, so the lookups see running buffs.
 */
#include "game/combat/buffs/buff_base.h"

#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/feedback/combat_logger.h"

using namespace engine;

namespace ProjectVQ::Buff {

using CombatLogger::LogType;
using CombatLogger::NameOf;

void BuffBase::Describe(Type<BuffBase>& type)
{
    type.Field("triggerTimeGap", &BuffBase::m_triggerTimeGap);
    type.Field("icon", &BuffBase::icon);
    type.Field("stacckMaxCount", &BuffBase::m_stacckMaxCount);
}

void BuffBase::Start(Unit from, Unit target, float aliveTime) const
{
    const std::shared_ptr<BuffInstanceBase> buff = CreateInstance(std::move(from), std::move(target));
    // The ticker may refuse the buff at its stack limit; the instance then dies with this local
    // pointer.
    BuffTicker::GetUseableTicker().StartTick(buff, aliveTime);
}

std::shared_ptr<BuffInstanceBase> BuffInstanceBase::Find(std::string_view name, const Unit& unit)
{
    const List buffs = GetAll(unit);
    const auto buff = std::ranges::find(buffs, name, &BuffInstanceBase::buffName);
    return buff == buffs.end() ? nullptr : *buff;
}

Ref<BuffTicker> BuffInstanceBase::GetTicker(std::string_view name, const Unit& unit)
{
    return BuffTicker::GetTickerByBuffInstance(Find(name, unit));
}

bool BuffInstanceBase::Remove(std::string_view name, const Unit& unit)
{
    const Ref<BuffTicker> ticker = GetTicker(name, unit);
    if (!ticker) {
        return false;
    }
    ticker->Stop();
    return true;
}

BuffInstanceBase::List BuffInstanceBase::GetAll(const Unit& target)
{
    const auto entry = m_unitToBuffs->find(target);
    return entry == m_unitToBuffs->end() ? List() : entry->second;
}

void BuffInstanceBase::RemoveTargetAllBuff(const Unit& target)
{
    // GetAll returns a copy, which keeps the loop valid while each Stop erases a buff from the
    // registry.
    for (const std::shared_ptr<BuffInstanceBase>& buff : GetAll(target)) {
        if (const Ref<BuffTicker> ticker = BuffTicker::GetTickerByBuffInstance(buff)) {
            ticker->Stop();
        }
    }
}

BuffInstanceBase::BuffInstanceBase(const BuffBase& asset, Unit from, Unit target)
    : buffName(asset.AssetName()),
      maxStack(asset.StackMaxCount()),
      icon(asset.icon),
      m_from(std::move(from)),
      m_target(std::move(target)),
      m_triggerTimeGap(asset.TriggerTimeGap())
{
}

void BuffInstanceBase::Active()
{
    const std::shared_ptr<BuffInstanceBase> self = shared_from_this(); // It may kill its target, which ends it.
    // A repeated call does not register the buff twice.
    if (!std::exchange(m_running, true)) {
        (*m_unitToBuffs)[m_target].push_back(self);
    }
    CombatLogger::Log({LogType::GainBuff, {NameOf(m_from), NameOf(m_target), buffName}});
    OnActive();
}

void BuffInstanceBase::Deactive()
{
    const std::shared_ptr<BuffInstanceBase> self = shared_from_this();
    m_running = false;
    List& buffs = (*m_unitToBuffs)[m_target];
    std::erase(buffs, self);
    if (buffs.empty()) {
        // The key is a shared pointer, so an entry left empty would keep the fighter's unit alive.
        m_unitToBuffs->erase(m_target);
    }
    CombatLogger::Log({LogType::LossBuff, {NameOf(m_from), NameOf(m_target), buffName}});
    OnDeactive();
}

void BuffInstanceBase::Tick(float delta)
{
    if (m_triggerTimeGap <= 0) {
        return;
    }
    m_timer += delta;
    // A long frame can trigger several times: a gap of 0.5 and a delta of 1.2 give two ticks and
    // leave 0.2. The m_running check stops the loop when a tick ends the buff.
    while (m_running && m_timer >= m_triggerTimeGap) {
        m_timer -= m_triggerTimeGap;
        OnTrigger();
    }
}

} // namespace ProjectVQ::Buff
