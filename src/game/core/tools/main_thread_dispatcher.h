#pragma once

#include "engine/scene/component.h"

namespace ProjectZK::Network {

/// Runs queued actions on the main thread, in order, once a frame. It stands in the first scene.
class MainThreadDispatcher : public engine::Component {
public:
    static inline engine::Ref<MainThreadDispatcher> Instance;

    /// Callable from any thread, and before the dispatcher wakes.
    static void Do(std::function<void()> action);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace ProjectZK::Network
