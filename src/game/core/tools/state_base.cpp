/*
 * Drives a state's life and lends it a ticker while it runs. Start takes a ticker from a shared
 * pool, whose OnUpdate calls Tick each frame; Stop gives it back by deactivating its node, which
 * also drops the ticker's hold on the state. Start and Stop both call shared_from_this, so a
 * shared_ptr must already own the state.
 */
#include "game/core/tools/state_base.h"

#include "engine/base/slot.h"

namespace DrommelGameCore {

void Interface::StateBase::Start()
{
    m_skipTicker = false;
    OnStart();
    OnStarted.Raise();
    // OnStart or a handler of OnStarted may already have called Stop. It found no ticker to return
    // and set the flag, so none is taken here.
    if (!m_skipTicker) {
        m_ticker = Static::StateTicker::GetUseableTicker();
        m_ticker->StartTick(shared_from_this());
    }
}

void Interface::StateBase::Stop(const std::shared_ptr<StateBase>& nextState)
{
    const auto self = shared_from_this(); // The ticker may be the last owner.
    OnStop();
    if (const auto ticker = std::exchange(m_ticker, nullptr)) {
        // Released before the next state starts, so that state can borrow this same ticker.
        ticker->GetNode().SetActive(false);
    } else {
        m_skipTicker = true;
    }
    OnEnded.Raise();
    if (nextState) {
        nextState->Start();
    }
}

void Interface::StateBase::Tick()
{
    if (!pause) {
        OnTick();
    }
}

Static::StateTicker& Static::StateTicker::GetUseableTicker()
{
    static engine::Slot<std::vector<engine::Ref<StateTicker>>> m_allStateTickers;
    // Tickers whose nodes were destroyed compare equal to null and leave the pool before it is
    // searched.
    std::erase(*m_allStateTickers, nullptr);
    for (const auto& ticker : *m_allStateTickers) {
        if (!ticker->GetNode().IsActiveSelf()) {
            ticker->GetNode().SetActive(true);
            return *ticker;
        }
    }
    return *m_allStateTickers->emplace_back(engine::Node::Create("[State Ticker]").Add<StateTicker>());
}

void Static::StateTicker::OnUpdate()
{
    // The copy keeps the state alive when its own tick stops it and OnDisable clears
    // m_currentState.
    if (const auto state = m_currentState) {
        state->Tick();
    }
}

} // namespace DrommelGameCore
