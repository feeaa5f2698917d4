#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

/// What tasks and routines share. Game code needs nothing from here.
namespace engine::detail {

/// One running task, or one running routine with those nested in it. It owns the coroutine frames; whatever they wait
/// for holds it weakly, so stopping it is safe at any time.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Kind { Task, Routine };

    /// The fiber keeps itself until it ends or is stopped.
    static std::shared_ptr<Fiber> Make(Kind kind, std::coroutine_handle<> root);

    /// Destroys every unfinished task and routine.
    static void StopAll();

    Fiber(Kind kind, std::coroutine_handle<> root) : m_kind(kind), m_root(root), m_current(root) {}

    Kind GetKind() const { return m_kind; }
    bool IsStopped() const { return m_stopped; }

    /// Notes the frame that the next `Resume` continues.
    std::weak_ptr<Fiber> SuspendAt(std::coroutine_handle<> frame);
    void Resume();

    /// From inside the fiber, it takes effect at the next wait.
    void Stop();

private:
    void Release();

    Kind m_kind;
    std::uint64_t m_serial = 0;
    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_current;
    bool m_running = false;
    bool m_stopped = false;
};

void Resume(const std::weak_ptr<Fiber>& fiber);

template <class T>
concept Pinnable = requires(T& object) { object.shared_from_this(); };

/// The part of a promise that knows its fiber and keeps a member coroutine's object in memory.
class FiberPromise {
public:
    FiberPromise() = default;

    template <class First, class... Rest>
    explicit FiberPromise(First& first, Rest&... /*rest*/)
    {
        if constexpr (Pinnable<First>) {
            m_pin = first.shared_from_this();
        }
    }

    Fiber& GetFiber() const { return *m_fiber; }
    void SetFiber(Fiber& fiber) { m_fiber = &fiber; }

private:
    Fiber* m_fiber = nullptr;
    std::shared_ptr<const void> m_pin;
};

template <class T>
inline constexpr bool kBorrows = std::is_reference_v<T> || std::is_pointer_v<T> || std::same_as<T, std::string_view>;
template <class T, std::size_t Extent>
inline constexpr bool kBorrows<std::span<T, Extent>> = true;

/// Whether nothing in a coroutine's parameter list can dangle; a member's object comes first, as a reference.
template <class... Parameters>
inline constexpr bool kOwnsParameters = true;
template <class First, class... Rest>
inline constexpr bool kOwnsParameters<First, Rest...> =
    (std::is_lvalue_reference_v<First> ? Pinnable<std::remove_reference_t<First>> : !kBorrows<First>) &&
    (!kBorrows<Rest> && ...);

template <class Promise, class... Parameters>
struct CheckedCoroutine {
    static_assert(kOwnsParameters<Parameters...>,
                  "A coroutine takes its arguments by value (no reference, pointer, string_view or span) and is a free "
                  "or static function, or a member of a component or of an enable_shared_from_this class. "
                  "A lambda is never one.");
    using promise_type = Promise;
};

} // namespace engine::detail
