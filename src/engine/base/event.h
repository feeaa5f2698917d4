#pragma once

#include "engine/base/error.h"
#include "engine/base/object.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

namespace detail {

/// Counts the handlers that events hold, for the census: one for each stored handler, wherever the event lives.
class HandlerTally {
public:
    HandlerTally() noexcept { Adjust(1); }
    HandlerTally(const HandlerTally& /*other*/) noexcept { Adjust(1); }
    HandlerTally& operator=(const HandlerTally& /*other*/) noexcept = default;
    ~HandlerTally() { Adjust(-1); }

private:
    static void Adjust(int change) noexcept;
};

/// Handlers held by every event at this moment, those of owners that are gone but not yet swept out included.
int CountHandlers();

} // namespace detail

/// Names one handler of one event, for removing it.
enum class Subscription : std::uint64_t { None = 0 };

/// Whose life a handler is bound to: nobody's, a scene object's, or that of a plain object held by `shared_ptr`.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Object& object) : m_owner(object.GetIdentity()) {}

    template <class T>
        requires(!std::derived_from<T, Object>)
    Subscriber(const std::enable_shared_from_this<T>& object)
        : m_owner(std::weak_ptr<const void>(object.shared_from_this()))
    {
    }

    bool IsAlive() const;
    bool operator==(const Subscriber& other) const;

    /// Keeps a shared owner in memory while its handler runs.
    std::shared_ptr<const void> Pin() const;

private:
    std::variant<std::monostate, Identity, std::weak_ptr<const void>> m_owner;
};

/// A multicast event. Raising it calls a snapshot of the handlers in the order added, so a handler may add, remove
/// and raise. A handler whose owner is gone is skipped, and one that fails is logged without stopping the others.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    /// Subscribers belong to one object: a copy starts without any, and assigning keeps its own.
    Event(const Event& /*other*/) {}
    Event& operator=(const Event& /*other*/) { return *this; }

    /// Adds a handler that lapses with `owner`, so it may capture the owner's `this`. An empty one is ignored.
    Subscription Add(Subscriber owner, Handler handler)
    {
        if (!handler) {
            return Subscription::None;
        }
        const auto id = static_cast<Subscription>(++m_lastId);
        Entries& entries = Edit();
        if (entries.size() == entries.capacity()) {
            std::erase_if(entries, IsOrphan);
        }
        entries.push_back({id, std::move(owner), std::move(handler)});
        return id;
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Add(Owner& owner, Method method)
    {
        return Add(Subscriber(owner), [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Adds a handler that stays until it is removed.
    Subscription Add(Handler handler) { return Add(Subscriber(), std::move(handler)); }

    void Remove(Subscription id)
    {
        std::erase_if(Edit(), [id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every handler of `owner`.
    void Remove(const Subscriber& owner)
    {
        std::erase_if(Edit(), [&owner](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { m_entries.reset(); }

    /// How many handlers a raise would call.
    int Count() const
    {
        return m_entries ? static_cast<int>(std::ranges::count_if(*m_entries, std::not_fn(IsOrphan))) : 0;
    }

    /// Touches nothing of the event after the first handler, which may therefore destroy it.
    void Raise(Args... args) const
    {
        const std::shared_ptr<const Entries> snapshot = m_entries;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            if (entry.owner.IsAlive()) {
                const auto pin = entry.owner.Pin();
                Contain("An event handler", [&] { entry.handler(args...); });
            }
        }
    }

private:
    struct Entry {
        Subscription id;
        Subscriber owner;
        Handler handler;
        detail::HandlerTally tally{};
    };
    using Entries = std::vector<Entry>;

    static bool IsOrphan(const Entry& entry) { return !entry.owner.IsAlive(); }

    /// Copies the list first when a raise is walking it.
    Entries& Edit()
    {
        if (m_entries.use_count() != 1) {
            m_entries = m_entries ? std::make_shared<Entries>(*m_entries) : std::make_shared<Entries>();
        }
        return *m_entries;
    }

    std::shared_ptr<Entries> m_entries;
    std::uint64_t m_lastId = 0;
};

} // namespace engine
