/*
 * Passes game events on to the registered SDK senders, kept in one list for free-form messages and
 * one for typed game events. Each send first checks the state of `MonetizeCenter`, then calls the
 * senders in the order they were registered. The typed methods all go through `SendToAll`, which
 * takes the interface method to call as a parameter.
 */
#include "game/monetization/game_event_sender.h"

#include "engine/base/pattern.h"
#include "game/monetization/monetize_center.h"

namespace SARVIKMonetization::Event {
namespace {

template <class Sender>
void AddOnce(std::vector<Sender>& senders, Sender sender)
{
    // Shared pointers compare by address, so registering the same object twice does not double its
    // events, while two objects of one class both get in.
    if (std::ranges::find(senders, sender) == senders.end()) {
        senders.push_back(std::move(sender));
    }
}

void RefuseWhileInitializing()
{
    // Only this state refuses; in `None` the events go to whichever senders are registered.
    if (MonetizeCenter::Instance().CurrentState() == MonetizeCenter::State::Initializing) {
        throw engine::Error("[TolvashEventSender][Send] SDKs are not initialized not. Please use "
                            "TolvashCenter.Instance.Initialize first.");
    }
}

} // namespace

void GameEventSender::RegisterCustomEventSender(std::shared_ptr<IEventSendable> sender)
{
    AddOnce(m_eventSenders, std::move(sender));
}

void GameEventSender::RegisterGameEventSender(std::shared_ptr<IGameEventSendable> sender)
{
    AddOnce(m_gameEventSenders, std::move(sender));
}

void GameEventSender::Remove(const std::shared_ptr<IEventSendable>& eventSender,
                             const std::shared_ptr<IGameEventSendable>& gameEventSender)
{
    // A sender that implements just one of the interfaces arrives as null for the other, and that
    // list is then left alone.
    if (eventSender) {
        std::erase(m_eventSenders, eventSender);
    }
    if (gameEventSender) {
        std::erase(m_gameEventSenders, gameEventSender);
    }
}

void GameEventSender::SendCustomEvent(const std::string& msg) const
{
    // Searches for a single character outside the set: "level_3" passes, "level 3" fails on its
    // space, and an empty message passes because there is nothing to find. This comes before the
    // state check, so a bad message is reported even during start-up.
    if (engine::Pattern("[^A-Za-z0-9_]").IsFoundIn(msg)) {
        throw engine::Error(
            R"([TolvashEventSender][SendCutsomEvent] Message can ONLY contain character and "_". msg={})", msg);
    }
    RefuseWhileInitializing();
    for (const auto& sender : m_eventSenders) {
        sender->Send(msg);
    }
}

// The type of `argument` picks the overload of the interface method: an `int` selects the `int`
// version, a `GameEventArgs` the struct version.
template <class Argument>
void GameEventSender::SendToAll(void (IGameEventSendable::*send)(Argument), Argument argument) const
{
    RefuseWhileInitializing();
    for (const auto& sender : m_gameEventSenders) {
        std::invoke(send, sender, argument);
    }
}

void GameEventSender::SendGameStartEvent(int level) const
{
    SendToAll(&IGameEventSendable::SendGameStartEvent, level);
}

void GameEventSender::SendGameWinEvent(int score) const
{
    SendToAll(&IGameEventSendable::SendGameWinEvent, score);
}

void GameEventSender::SendGameWinEvent(GameEventArgs args) const
{
    SendToAll(&IGameEventSendable::SendGameWinEvent, args);
}

void GameEventSender::SendGameLoseEvent(int score) const
{
    SendToAll(&IGameEventSendable::SendGameLoseEvent, score);
}

void GameEventSender::SendGameLoseEvent(GameEventArgs args) const
{
    SendToAll(&IGameEventSendable::SendGameLoseEvent, args);
}

} // namespace SARVIKMonetization::Event
