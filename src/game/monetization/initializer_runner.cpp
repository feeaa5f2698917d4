/*
 * Walks a list of initializers, starting each one when the one before reports that it is done.
 * `Start` resets the position and `GoNext` moves it on; `OnCurrentDone` links the two ends. A
 * failure reaches the runner through an event shared by all initializers, so the runner listens to
 * it only while its chain is running.
 */
#include "game/monetization/initializer_runner.h"

#include "engine/base/log.h"

namespace SARVIKMonetization::Init {

std::shared_ptr<InitializerBase> InitializerRunner::GetInitializer(int index) const
{
    if (index < 0 || index >= InitializerCount()) {
        engine::Log::Error("[InitializerRunner][GetInitializer] input index must greater then zero and less then "
                           "m_initializers.Length. It will return null here. index={}, m_initializers.Length = {}",
                           index, InitializerCount());
        return nullptr;
    }
    return engine::At(m_initializers, index);
}

void InitializerRunner::Start(std::function<void()> onAllInitialized)
{
    InitializerBase::OnInitialFailed->Add(*this, &InitializerRunner::OnFailed);
    m_onAllDone = std::move(onAllInitialized);
    m_index = -1;
    // Cleared here so that a runner stopped by a failure can be started again from the beginning.
    m_suspended = false;
    GoNext();
}

void InitializerRunner::GoNext()
{
    // Steps first, then tests: with two initializers the index goes from -1 to 0, 1 and 2, and 2
    // ends the chain. An empty list ends at 0, inside `Start`.
    if (++m_index >= InitializerCount()) {
        // Unsubscribed before the callback, so that a later failure elsewhere no longer reaches a
        // finished runner.
        InitializerBase::OnInitialFailed->Remove(*this);
        if (m_onAllDone) {
            m_onAllDone();
        }
        return;
    }
    const auto initializer = GetInitializer(m_index);
    OnAnyInitializerReadyToStart.Raise(initializer->GetPluginName());
    // The weak pointer lets an initializer answer after the runner is gone, without effect. One
    // that answers inside its `Start` makes `GoNext` nest one level deeper.
    initializer->Start([runner = weak_from_this()] {
        if (const auto alive = runner.lock()) {
            alive->OnCurrentDone();
        }
    });
}

void InitializerRunner::OnCurrentDone()
{
    // After a failure, a late "done" must not carry the chain on.
    if (!m_suspended) {
        OnAnyInitializerDone.Raise(engine::At(m_initializers, m_index)->GetPluginName());
        GoNext();
    }
}

void InitializerRunner::OnFailed(const InitializerBase::FailedInfo& info)
{
    InitializerBase::OnInitialFailed->Remove(*this);
    m_suspended = true;
    throw engine::Error("[InitializerRunner] Initializing FAILED and InitializerRunner suspended due to the error!!!! "
                        "Error Messages are below:\n\n"
                        "====================\n"
                        "Current Plugin={}\n"
                        "Error Msg={}\n"
                        "====================\n\n",
                        info.pluginName, info.errorMessage);
}

} // namespace SARVIKMonetization::Init
