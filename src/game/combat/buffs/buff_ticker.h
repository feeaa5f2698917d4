#pragma once

#include "game/combat/buffs/buff_base.h"

namespace ProjectVQ::Buff {

/// Runs one buff for its time, and is then free for another. Stopping its ticker is the one way to end a buff.
class BuffTicker : public engine::Component {
public:
    static BuffTicker& GetUseableTicker();
    static engine::Ref<BuffTicker> GetTickerByBuffInstance(const std::shared_ptr<BuffInstanceBase>& buff);
    static void StopAllTickers();

    /// Does not start a buff of which the target carries as many as it may.
    void StartTick(const std::shared_ptr<BuffInstanceBase>& buff, float aliveTime);
    void Stop();
    void AddTime(float seconds);

    float RemainingTime = 0; ///< Seconds; negative: until it is stopped.

private:
    static inline engine::Slot<std::vector<engine::Ref<BuffTicker>>> m_allTickers;

    void OnUpdate() override;

    std::shared_ptr<BuffInstanceBase> m_buff;
};

} // namespace ProjectVQ::Buff
