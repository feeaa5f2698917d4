#pragma once

#include "engine/scene/component.h"

#include <stop_token>
#include <thread>

/// An experiment with cancellable work on another thread, which only reports in the log: A cancels the wait.
class NewBehaviourScript : public engine::Component {
public:
    static void Describe(engine::Type<NewBehaviourScript>& type);

    ~NewBehaviourScript() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// On the worker.
    static void Test(std::stop_token token);
    /// Waits 5 seconds; throws `Cancelled` when the token stops it sooner.
    static void Test2(const std::stop_token& token);

    std::stop_source s_cts;
    std::jthread m_worker;
};
