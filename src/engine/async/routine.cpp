/*
 * Runs nested routines as a chain of frames within one fiber. Awaiting a routine gives it the
 * outer one's fiber and jumps into it; at its end it jumps back, and a stored failure is rethrown
 * there. Once the fiber is stopped, control goes back to whoever resumed it instead.
 */
#include "engine/async/routine.h"

#include "engine/base/error.h"

namespace engine {

bool RoutineHandle::IsRunning() const
{
    const auto fiber = m_fiber.lock();
    return fiber && !fiber->IsStopped();
}

void RoutineHandle::Stop() const
{
    if (const auto fiber = m_fiber.lock()) {
        fiber->Stop();
    }
}

Routine::~Routine()
{
    if (m_frame) {
        m_frame.destroy();
    }
}

std::shared_ptr<detail::Fiber> Routine::IntoFiber() &&
{
    // The fiber destroys the frame from now on, so the member is emptied to keep the destructor
    // from doing it too.
    const auto frame = std::exchange(m_frame, nullptr);
    auto fiber = detail::Fiber::Make(detail::Fiber::Kind::Routine, frame);
    frame.promise().SetFiber(*fiber);
    return fiber;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<Promise> outer)
{
    detail::Fiber& fiber = outer.promise().GetFiber();
    if (fiber.IsStopped()) {
        return std::noop_coroutine();
    }
    m_frame.promise().m_outer = outer;
    m_frame.promise().SetFiber(fiber);
    return m_frame;
}

void Routine::await_resume() const
{
    if (const std::exception_ptr& failure = m_frame.promise().m_failure) {
        std::rethrow_exception(failure);
    }
}

std::coroutine_handle<>
Routine::Promise::ReturnToOuter::await_suspend(std::coroutine_handle<Promise> frame) const noexcept
{
    const Promise& promise = frame.promise();
    // The outermost routine has nobody to return to and stays suspended at its end, where the
    // fiber finds its root done.
    if (promise.m_outer && !promise.GetFiber().IsStopped()) {
        return promise.m_outer;
    }
    return std::noop_coroutine();
}

Routine Routine::Promise::get_return_object(std::source_location origin)
{
    m_origin = origin.function_name();
    return Routine(std::coroutine_handle<Promise>::from_promise(*this));
}

void Routine::Promise::unhandled_exception()
{
    // Without an outer routine that goes on, nobody would rethrow a stored failure.
    if (m_outer && !GetFiber().IsStopped()) {
        m_failure = std::current_exception();
    } else {
        LogFailure(m_origin, std::current_exception());
    }
}

} // namespace engine
