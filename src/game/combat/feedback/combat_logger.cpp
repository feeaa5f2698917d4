/*
 * Turns a log entry into text: the entry's kind picks a template with numbered slots, and its
 * parameters fill them by position, so whoever builds an entry must list them in the order that
 * kind expects.
 */
#include "game/combat/feedback/combat_logger.h"

#include "engine/base/text.h"
#include "game/core/framework.h"

namespace ProjectVQ::CombatLogger {

std::string_view CombatLog::GetFormat() const
{
    switch (logType) {
    case LogType::CaculatedDamage:
        return "[DealDamage] attacker={0}, defender={1}, damage={2}";
    case LogType::GainBuff:
        return "[GainBuff] caster={0}, target={1}, buffName={2}";
    case LogType::LossBuff:
        return "[LossBuff] caster={0}, target={1}, buffName={2}";
    case LogType::GainExp:
        return "[GainExp] gain {0}";
    case LogType::BuffAddStats:
        return "[BuffAddStats] target={0}, add {1} {2} point(s)";
    // ApplyDamage fills the four slots with the event's name, the box's sourceName, the attacker
    // and the defender.
    case LogType::HitBoxEvent:
        return "[HitBoxEvent] Event={0}, name={1}, attacker={2}, defender={3}";
    }
    return "[Unknow]";
}

std::string CombatLog::GetString() const
{
    const std::vector<engine::FormatArgument> arguments(mparams.begin(), mparams.end());
    return engine::FormatList(GetFormat(), arguments);
}

std::string NameOf(const std::shared_ptr<CombatUnit>& unit)
{
    const engine::Ref<Actor> actor = ActorOf(unit);
    return actor ? actor->GetNode().Name() : "";
}

} // namespace ProjectVQ::CombatLogger
