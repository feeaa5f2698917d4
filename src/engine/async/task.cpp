/*
 * Keeps how a task ended, calls those who wait for it, and joins several tasks into one.
 */
#include "engine/async/task.h"

namespace engine {
namespace detail {

TaskOutcome::~TaskOutcome()
{
    if (m_failure && !m_noticed) {
        LogFailure(m_origin, m_failure);
    }
}

std::exception_ptr TaskOutcome::TakeNoticeOfFailure()
{
    // Asking before the end does not count, so a later failure is still logged.
    m_noticed = m_noticed || m_done;
    return m_failure;
}

void TaskOutcome::ThrowUnlessSucceeded()
{
    if (!m_done) {
        throw Error("{} has not ended yet", m_origin);
    }
    if (const std::exception_ptr failure = TakeNoticeOfFailure()) {
        std::rethrow_exception(failure);
    }
}

void TaskOutcome::WhenDone(std::function<void()> continuation)
{
    m_continuations.push_back(std::move(continuation));
    if (m_done) {
        Finish();
    }
}

void TaskOutcome::Finish()
{
    m_done = true;
    // The list is emptied first, since a continuation may call `WhenDone`, which adds to it and
    // comes back here.
    for (const auto& continuation : std::exchange(m_continuations, {})) {
        Contain("A task's completion handler", continuation);
    }
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            // The tasks run on their own, so awaiting them in turn costs no extra time. The
            // failure kept is the first in the list, not in time.
            co_await task;
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace engine
