#pragma once

#include "engine/base/event.h"
#include "engine/base/slot.h"
#include "game/core/stats/combat_unit.h"

#include <string>
#include <vector>

/// The channel on which a fight reports what happens in it. It is switched off: entries are dropped.
namespace ProjectVQ::CombatLogger {

struct CombatLog {
    enum class LogType { CaculatedDamage, GainBuff, LossBuff, GainExp, BuffAddStats, HitBoxEvent };

    std::string_view GetFormat() const;
    std::string GetString() const;

    LogType logType = LogType::CaculatedDamage;
    std::vector<std::string> mparams;
};

using LogType = CombatLog::LogType;

inline engine::Slot<engine::Event<const CombatLog&>> OnLogged;

inline void Log(const CombatLog& /*log*/) {}

/// How an entry names a fighter; empty for one that is gone.
std::string NameOf(const std::shared_ptr<Pellorin::GameCore::Ingame::CombatUnit>& unit);

} // namespace ProjectVQ::CombatLogger
