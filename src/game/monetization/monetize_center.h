#pragma once

#include "game/monetization/advertisement_manager.h"
#include "game/monetization/game_event_sender.h"
#include "game/monetization/initializer_runner.h"

namespace SARVIKMonetization {

/// Starts the outside SDKs and holds what the game uses of them.
class MonetizeCenter {
public:
    enum class State { None, Initializing, Normal, WaitingCallback };

    static MonetizeCenter& Instance();

    /// Once only: throws the second time.
    void Initialize(Init::Initializers initializers, std::function<void()> onInitialized);
    State CurrentState() const { return m_state; }

    // These three throw before `Initialize`.
    Init::InitializerRunner::InitizerInfo GetCurrentInitizeProcessInfo() const;
    engine::Event<const std::string&>& OnAnyInitializerReadyToStart() { return Runner().OnAnyInitializerReadyToStart; }
    engine::Event<const std::string&>& OnAnyInitializerDone() { return Runner().OnAnyInitializerDone; }

    Advertisement::AdvertisementManager AdManager;
    Event::GameEventSender EventSender;

private:
    Init::InitializerRunner& Runner() const;

    State m_state = State::None;
    std::shared_ptr<Init::InitializerRunner> m_initRunner;
    std::function<void()> m_onInitialized;
};

} // namespace SARVIKMonetization
