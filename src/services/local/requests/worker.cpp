/*
 * Runs posted jobs one at a time on its own thread, and reports each end or exception through a
 * future.
 */
#include "services/local/requests/worker.h"

namespace services {

Worker::Worker() : m_thread(&Worker::Serve, this) {}

Worker::~Worker()
{
    // As the last job, this lets the earlier ones finish first.
    Post([this] { m_ending = true; });
    m_thread.join();
}

std::future<void> Worker::Post(std::function<void()> job)
{
    const std::lock_guard lock(m_mutex);
    m_changed.notify_one();
    return m_jobs.emplace_back(std::move(job)).get_future();
}

void Worker::Serve()
{
    while (!m_ending) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_jobs.empty(); });
        std::packaged_task<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Others can post while the job runs.
        lock.unlock();
        job();
    }
}

} // namespace services
