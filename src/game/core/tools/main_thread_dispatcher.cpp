/*
 * Carries actions from any thread to the main thread through one locked queue. Do pushes them, and
 * OnUpdate takes the whole batch and runs it. The queue belongs to the file, not to the component,
 * so it accepts actions while no dispatcher exists.
 */
#include "game/core/tools/main_thread_dispatcher.h"

#include "game/core/tools/persistent_singleton.h"

#include <atomic>
#include <mutex>

namespace ProjectZK::Network {
namespace {

using Actions = std::vector<std::function<void()>>;

/// Not a slot, as only the main thread may fill one.
class Queue {
public:
    void Push(std::function<void()> action)
    {
        const std::lock_guard lock(m_mutex);
        m_actions.push_back(std::move(action));
        m_do = true;
    }

    Actions TakeAll()
    {
        // The flag spares idle frames the lock. A push between this line and the lock is taken now
        // and leaves the flag set, so the next call just finds an empty list.
        if (!m_do.exchange(false)) {
            return {};
        }
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_actions, {});
    }

private:
    std::mutex m_mutex;
    Actions m_actions;
    std::atomic<bool> m_do = false;
};

Queue queue;

} // namespace

ENGINE_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::Do(std::function<void()> action)
{
    if (action) {
        queue.Push(std::move(action));
    }
}

void MainThreadDispatcher::OnWake()
{
    BecomePersistentInstance(Instance, *this);
}

void MainThreadDispatcher::OnUpdate()
{
    // The batch runs outside the lock, so an action may call Do itself; what it queues waits for
    // the next frame.
    for (const auto& action : queue.TakeAll()) {
        engine::Contain("An action for the main thread", action);
    }
}

void MainThreadDispatcher::OnDestroy()
{
    // A surplus dispatcher, destroyed by BecomePersistentInstance, must not discard actions that
    // the real one has yet to run.
    if (Instance == this) {
        queue.TakeAll();
    }
}

} // namespace ProjectZK::Network
