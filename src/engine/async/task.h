#pragma once

#include "engine/async/fiber.h"
#include "engine/base/error.h"

#include <functional>
#include <optional>
#include <source_location>
#include <variant>
#include <vector>

namespace engine {

namespace detail {

/// How a task ended, and who waits for it. A failure that nobody looked at is logged when the last handle goes.
class TaskOutcome {
public:
    explicit TaskOutcome(const char* origin) : m_origin(origin) {}
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    ~TaskOutcome();

    bool IsDone() const { return m_done; }
    std::exception_ptr TakeNoticeOfFailure();
    void SetFailure(std::exception_ptr failure) { m_failure = std::move(failure); }
    void ThrowUnlessSucceeded();

    void WhenDone(std::function<void()> continuation);
    void Finish();

private:
    const char* m_origin;
    std::vector<std::function<void()>> m_continuations;
    std::exception_ptr m_failure;
    bool m_done = false;
    bool m_noticed = false;
};

template <class T>
struct TaskState : TaskOutcome {
    using TaskOutcome::TaskOutcome;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace detail

/// Work that spans frames and runs to its end whatever becomes of its handle or its object. It starts at once and
/// resumes on the main thread. Handles are cheap to copy, and any number of tasks and routines may await one.
template <class T = void>
class Task {
public:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    /// True once it has ended, well or badly.
    bool IsDone() const { return m_state->IsDone(); }

    /// Why it failed, or null. Asking counts as handling the failure, which is then not logged.
    std::exception_ptr Failure() const { return m_state->TakeNoticeOfFailure(); }

    /// Throws the failure, or an error when the task has not ended.
    T Result() const
    {
        m_state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *m_state->value;
        }
    }

    /// Calls back when it has ended, well or badly: at once if it has, else in turn with everyone who awaits it.
    void WhenDone(std::function<void()> callback) const { m_state->WhenDone(std::move(callback)); }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <std::derived_from<detail::FiberPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        WhenDone([fiber = frame.promise().GetFiber().SuspendAt(frame)] { detail::Resume(fiber); });
    }

    /// The same task, for lists that hold tasks of several result types.
    operator Task<void>() const
        requires(!std::is_void_v<T>);

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

/// The producing end of a task that no coroutine stands behind, such as a request to a service.
template <class T = void>
class Completion {
public:
    explicit Completion(std::source_location origin = std::source_location::current())
        : m_state(std::make_shared<detail::TaskState<T>>(origin.function_name()))
    {
    }

    Task<T> GetTask() const { return Task<T>(m_state); }

    /// Ends the task and resumes those who await it, inside this call. Only the first ending counts.
    template <class... Value>
    void Succeed(Value&&... value) const
    {
        if (const auto state = m_state; !state->IsDone()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

    void Fail(std::exception_ptr failure) const
    {
        if (const auto state = m_state; !state->IsDone()) {
            state->SetFailure(std::move(failure));
            state->Finish();
        }
    }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

/// Ends when all have ended; then fails as the first of them did, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace detail {

/// Runs a new task's frame inside its fiber, up to its first wait.
struct StartInFiber : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        const auto fiber = Fiber::Make(Fiber::Kind::Task, frame);
        frame.promise().SetFiber(*fiber);
        fiber->Resume();
    }
};

template <class T>
class TaskPromiseBase : public FiberPromise {
public:
    using FiberPromise::FiberPromise;

    Task<T> get_return_object(std::source_location origin = std::source_location::current())
    {
        m_state = std::make_shared<TaskState<T>>(origin.function_name());
        return Task<T>(m_state);
    }

    StartInFiber initial_suspend() const { return {}; }
    void unhandled_exception() { m_state->SetFailure(std::current_exception()); }

    /// The body's locals are gone by now, so whoever resumes sees what their destructors did.
    std::suspend_always final_suspend() noexcept
    {
        m_state->Finish();
        return {};
    }

protected:
    std::shared_ptr<TaskState<T>> m_state;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->m_state->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() {}
};

} // namespace detail
} // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...>
    : engine::detail::CheckedCoroutine<engine::detail::TaskPromise<T>, Parameters...> {};

template <class T>
engine::Task<T>::operator Task<void>() const
    requires(!std::is_void_v<T>)
{
    struct Adapter {
        static Task<void> Await(Task<T> task) { co_await task; }
    };
    return Adapter::Await(*this);
}
