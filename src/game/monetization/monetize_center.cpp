/*
 * Holds the single centre and tracks its start: `Initialize` creates the runner, hands it the
 * initializers and moves the state to `Normal` when the chain ends. Progress queries are answered
 * from that runner, which is why they need `Initialize` first.
 */
#include "game/monetization/monetize_center.h"

namespace SARVIKMonetization {

MonetizeCenter& MonetizeCenter::Instance()
{
    static engine::Slot<MonetizeCenter> instance;
    return *instance;
}

void MonetizeCenter::Initialize(Init::Initializers initializers, std::function<void()> onInitialized)
{
    // The state never goes back to `None`, so a start that failed also rules out another one.
    if (m_state != State::None) {
        throw engine::Error("[TolvashCenter][Initialize] Is trying to initialize TolvashCenter but it is initialized.");
    }
    m_onInitialized = std::move(onInitialized);
    // Set before the runner starts, because a chain may finish inside `Start`; setting it
    // afterwards would overwrite `Normal`.
    m_state = State::Initializing;
    m_initRunner = std::make_shared<Init::InitializerRunner>(std::move(initializers));
    m_initRunner->Start([this] {
        m_state = State::Normal;
        if (m_onInitialized) {
            m_onInitialized();
        }
    });
}

Init::InitializerRunner::InitizerInfo MonetizeCenter::GetCurrentInitizeProcessInfo() const
{
    const Init::InitializerRunner& runner = Runner();
    std::vector<std::string> names;
    names.reserve(runner.InitializerCount());
    for (int index = 0; index < runner.InitializerCount(); ++index) {
        names.push_back(runner.GetInitializer(index)->GetPluginName());
    }
    // Turns the index from 0 into a step from 1: index 1 of three initializers is step 2 of 3.
    return {runner.InitializerCount(), runner.CurrnetRunningIndex() + 1, std::move(names)};
}

Init::InitializerRunner& MonetizeCenter::Runner() const
{
    if (!m_initRunner) {
        throw engine::Error("MonetizeCenter::Initialize has not been called");
    }
    return *m_initRunner;
}

} // namespace SARVIKMonetization
