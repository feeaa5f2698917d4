#pragma once

#include "engine/async/fiber.h"

#include <functional>

namespace engine {

/// Something a task or routine can `co_await`. It is looked at once a frame, from the next frame on: early in the
/// frame for a task, after the updates for a routine.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, bool mayPassAtOnce) : m_isOver(std::move(isOver)), m_mayPassAtOnce(mayPassAtOnce)
    {
    }

    bool await_ready() const { return m_mayPassAtOnce && m_isOver(); }
    void await_resume() const;

    template <std::derived_from<detail::FiberPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        Park(frame.promise().GetFiber(), frame);
    }

    /// Resumes every fiber of one kind whose wait is over, in the order they began to wait.
    static void ResumeDue(detail::Fiber::Kind kind);

private:
    void Park(detail::Fiber& fiber, std::coroutine_handle<> frame);
    bool Poll();

    std::function<bool()> m_isOver;
    bool m_mayPassAtOnce;
    std::exception_ptr m_failure; ///< Of the condition; thrown where the wait stands.
};

Wait NextFrame();

/// Game time, which all but stands while a modal view is open.
Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);

/// Passes without pausing when the condition already holds.
Wait Until(std::function<bool()> condition);

} // namespace engine
