#pragma once

#include "engine/scene/component.h"

namespace DrommelGameCore::Static {
class StateTicker;
}

namespace DrommelGameCore::Interface {

/// A state that is ticked once a frame from its start to its stop. It is held by `shared_ptr`.
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    virtual ~StateBase() = default;

    void Start();
    void Stop(const std::shared_ptr<StateBase>& nextState = nullptr);
    void Tick();

    engine::Event<> OnStarted;
    engine::Event<> OnEnded;
    bool pause = false;

protected:
    virtual void OnStart() = 0;
    virtual void OnTick() = 0;
    virtual void OnStop() = 0;

private:
    engine::Ref<Static::StateTicker> m_ticker;
    bool m_skipTicker = false; ///< The state was stopped while it was starting.
};

} // namespace DrommelGameCore::Interface

namespace DrommelGameCore::Static {

/// Ticks one state. Inactive tickers are lent out again.
class StateTicker : public engine::Component {
public:
    static StateTicker& GetUseableTicker();

    void StartTick(std::shared_ptr<Interface::StateBase> state) { m_currentState = std::move(state); }

private:
    void OnUpdate() override;
    void OnDisable() override { m_currentState = nullptr; }

    std::shared_ptr<Interface::StateBase> m_currentState;
};

} // namespace DrommelGameCore::Static
