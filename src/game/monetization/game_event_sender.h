#pragma once

#include <memory>
#include <string>
#include <vector>

namespace SARVIKMonetization::Event {

class IGameEventSendable;

/// Takes free-form events for an SDK.
class IEventSendable {
public:
    virtual ~IEventSendable() = default;

    virtual void Send(const std::string& msg) = 0;
};

/// Hands the game's events to every SDK that has registered. Sending throws while the SDKs are starting.
class GameEventSender {
public:
    struct GameEventArgs {
        int level = 0;
        int scroe = 0;
    };

    void RegisterCustomEventSender(std::shared_ptr<IEventSendable> sender);
    void RegisterGameEventSender(std::shared_ptr<IGameEventSendable> sender);
    /// Removes the sender from whichever of the two lists hold it, whichever of the two kinds it is.
    template <class Sender>
    void Unregister(const std::shared_ptr<Sender>& sender)
    {
        if (sender) {
            Remove(std::dynamic_pointer_cast<IEventSendable>(sender),
                   std::dynamic_pointer_cast<IGameEventSendable>(sender));
        }
    }

    /// Throws unless the message is all ASCII letters, digits and "_".
    void SendCustomEvent(const std::string& msg) const;
    void SendGameStartEvent(int level) const;
    void SendGameWinEvent(int score) const;
    void SendGameWinEvent(GameEventArgs args) const;
    void SendGameLoseEvent(int score) const;
    void SendGameLoseEvent(GameEventArgs args) const;

private:
    void Remove(const std::shared_ptr<IEventSendable>& eventSender,
                const std::shared_ptr<IGameEventSendable>& gameEventSender);
    template <class Argument>
    void SendToAll(void (IGameEventSendable::*send)(Argument), Argument argument) const;

    std::vector<std::shared_ptr<IEventSendable>> m_eventSenders;
    std::vector<std::shared_ptr<IGameEventSendable>> m_gameEventSenders;
};

/// Takes the start and end of a game for an SDK.
class IGameEventSendable {
public:
    virtual ~IGameEventSendable() = default;

    virtual void SendGameStartEvent(int level) = 0;
    virtual void SendGameStartEvent(GameEventSender::GameEventArgs agrs) = 0;
    virtual void SendGameWinEvent(int level) = 0;
    virtual void SendGameWinEvent(GameEventSender::GameEventArgs agrs) = 0;
    virtual void SendGameLoseEvent(int level) = 0;
    virtual void SendGameLoseEvent(GameEventSender::GameEventArgs agrs) = 0;
};

} // namespace SARVIKMonetization::Event
