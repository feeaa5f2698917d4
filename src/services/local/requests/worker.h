#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace services {

/// One thread that runs jobs in the order posted. It finishes them all before it ends.
class Worker {
public:
    Worker();
    ~Worker();

    std::future<void> Post(std::function<void()> job);

    /// Waits for a job, and so for all before it; throws what the job throws.
    void Run(std::function<void()> job) { Post(std::move(job)).get(); }

private:
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::packaged_task<void()>> m_jobs;
    bool m_ending = false; ///< Touched by the thread alone.
    std::thread m_thread;
};

} // namespace services
