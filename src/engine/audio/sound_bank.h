#pragma once

#include "engine/audio/synthesizer.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

/// Synthesises sounds on a thread of its own, so that no frame waits for one, and keeps them.
class SoundBank {
public:
    SoundBank();

    /// The samples, which may still be in the making. The latest request is served first.
    std::shared_future<StereoSamples> Request(const std::shared_ptr<const Sound>& sound);

private:
    void Work(const std::stop_token& stop);

    std::map<std::shared_ptr<const Sound>, std::shared_future<StereoSamples>> m_samples;
    std::mutex m_mutex; ///< For the jobs.
    std::condition_variable_any m_jobAdded;
    std::deque<std::packaged_task<StereoSamples()>> m_jobs;
    std::jthread m_worker;
};

} // namespace engine
