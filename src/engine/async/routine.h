#pragma once

#include "engine/async/fiber.h"

#include <exception>
#include <source_location>
#include <utility>

namespace engine {

/// A started routine. Holding one keeps nothing alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;

    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::Fiber> m_fiber;
};

/// Work that spans frames and stops with its component's node. It does nothing until it is given to
/// `Component::StartRoutine`, or awaited by another routine, which nests it.
class [[nodiscard]] Routine {
public:
    class Promise;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Hands the routine to a fiber that has not run yet.
    std::shared_ptr<detail::Fiber> IntoFiber() &&;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> outer);
    void await_resume() const;

private:
    explicit Routine(std::coroutine_handle<Promise> frame) : m_frame(frame) {}

    std::coroutine_handle<Promise> m_frame;
};

class Routine::Promise : public detail::FiberPromise {
public:
    using FiberPromise::FiberPromise;

    struct ReturnToOuter : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) const noexcept;
    };

    Routine get_return_object(std::source_location origin = std::source_location::current());
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToOuter final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

private:
    friend Routine;

    const char* m_origin = "";
    std::coroutine_handle<Promise> m_outer;
    std::exception_ptr m_failure;
};

} // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...>
    : engine::detail::CheckedCoroutine<engine::Routine::Promise, Parameters...> {};
