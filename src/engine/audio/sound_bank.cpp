/*
 * Gives each sound one shared future and lets a single worker thread fulfil it. The mutex guards
 * the jobs but not the map, so requests must come from one thread at a time.
 */
#include "engine/audio/sound_bank.h"

namespace engine {

// `m_worker` is declared last, so it starts after the members it uses and is joined before they
// go.
SoundBank::SoundBank() : m_worker([this](const std::stop_token& stop) { Work(stop); }) {}

std::shared_future<StereoSamples> SoundBank::Request(const std::shared_ptr<const Sound>& sound)
{
    std::shared_future<StereoSamples>& samples = m_samples[sound];
    if (!samples.valid()) {
        const std::scoped_lock lock(m_mutex);
        samples = m_jobs.emplace_back([sound] { return Synthesize(*sound); }).get_future();
        m_jobAdded.notify_one();
    }
    return samples;
}

void SoundBank::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // The wait also succeeds when a stop finds jobs left, hence the second test, which abandons
    // them.
    while (m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<StereoSamples()> job = std::move(m_jobs.back());
        m_jobs.pop_back();
        // Unlocked while synthesising, so that Request need not wait for a whole sound.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
