/*
 * Runs a cancellable five-second wait on a worker thread and reports its progress in the log.
 * OnStart runs Test on the worker with a token from s_cts. The A key and the destructor both
 * request a stop there, which makes Test2 leave its wait early by throwing Cancelled.
 */
#include "game/core/tools/developer/new_behaviour_script.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/core/tools/main_thread_dispatcher.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace engine;

ENGINE_REGISTER(NewBehaviourScript);

namespace {

constexpr std::chrono::seconds kWait{5};

struct Cancelled {};

/// The log belongs to the main thread.
void Report(std::string line)
{
    ProjectZK::Network::MainThreadDispatcher::Do([line = std::move(line)] { Log::Info("{}", line); });
}

} // namespace

void NewBehaviourScript::Describe(Type<NewBehaviourScript>& /*type*/) {}

NewBehaviourScript::~NewBehaviourScript()
{
    // The worker must not outlive the component.
    s_cts.request_stop();
}

void NewBehaviourScript::OnStart()
{
    // The lambda takes no token of its own, so the stop that jthread requests when destroyed does
    // not reach Test; only s_cts does.
    m_worker = std::jthread([token = s_cts.get_token()] { Test(token); });
}

void NewBehaviourScript::OnUpdate()
{
    if (Input::WasPressed(Key::A)) {
        s_cts.request_stop();
    }
}

void NewBehaviourScript::Test(std::stop_token token)
{
    Report("Application started.");
    try {
        Test2(token);
    } catch (const Cancelled&) {
        Report("\nTasks cancelled: timed out.\n");
    }
    Report("Application ending.");
    // Again, with nobody waiting for it.
    try {
        // A stopped token stays stopped, so after a cancel this second wait ends at once.
        Test2(token);
    } catch (const Cancelled&) {
        return;
    }
}

void NewBehaviourScript::Test2(const std::stop_token& token)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a wake-up without cause goes back to waiting; the token, not
    // the result, tells a stop from the timeout.
    if (wake.wait_for(lock, token, kWait, [] { return false; }); token.stop_requested()) {
        throw Cancelled();
    }
    Report("Test2 ending.");
}
