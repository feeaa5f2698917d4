#pragma once

#include "engine/base/event.h"
#include "engine/base/slot.h"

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

inline engine::Slot<engine::Event<const CombatLog&>> OnLogged;

inline void Log(const CombatLog& /*log*/) {}

} // namespace ProjectVQ::CombatLogger
