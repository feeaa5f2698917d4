#pragma once

#include "game/combat/abilities/calculator.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/statuses/status_giver.h"

namespace ProjectVQ::Buff {

/// What a stat buff changes, and how.
struct StatChange {
    std::string m_tag;
    std::string m_maxValueTag; ///< The stat that caps a lasting change; empty for none.
    std::shared_ptr<Calculator::CalculatorContainer> m_valueContainer;
    StatusGiver::StatusType m_statusEffect = StatusGiver::StatusType::None;
    bool m_isTemp = false;           ///< The change ends with the buff.
    bool m_removeBeforeTick = false; ///< A tick first takes back the previous amount.
};

/// Changes a stat when it starts and on every tick.
class Buff_AddStats : public BuffBase, public StatChange {
public:
    static void Describe(engine::Type<Buff_AddStats>& type);

    std::shared_ptr<BuffInstanceBase> CreateInstance(Unit from, Unit target) const override;
    void OnLoaded() override;

    bool m_overrideTempOnTick = false; ///< A tick sets the stat instead of adding to it.
};

class BuffInstance_AddStats : public BuffInstanceBase, private StatChange {
public:
    BuffInstance_AddStats(const Buff_AddStats& asset, Unit from, Unit target);

private:
    void OnActive() override;
    void OnDeactive() override;
    void OnTrigger() override;

    int ComputeAmount() const;
    int Cap() const;

    bool m_overrideTemp; ///< The asset's `m_overrideTempOnTick`.
    StatusGiver m_giver;
    std::string m_guid; ///< Of the temporary field.
    int m_lastTimeValue = 0;
};

} // namespace ProjectVQ::Buff
