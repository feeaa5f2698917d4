#pragma once

#include "engine/base/event.h"
#include "engine/base/time.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Node;
class DelayedCalls;

/// The points of a frame at which systems run, in order. The components' own calls are noted where they fall.
enum class Phase {
    Input,
    Services, // Then: tasks' waits, starts.
    Physics,  // For each physics step, after the components' `OnPhysicsStep`.
    Pointer,  // Then: updates.
    Behavior, // Then: delayed calls, routines.
    Tweens,
    Animation,
    Agents, // Then: late updates.
    Camera, // Then: destruction.
    Effects,
    Layout,
};

/// One world and its frame loop. Only one exists at a time. When it ends it destroys unfinished tasks and routines,
/// then the nodes, then whatever the slots hold, so the next one starts afresh.
class Runtime {
public:
    struct Options {
        std::uint64_t seed = 0;
        float frameTime = Time::kFrame;
    };

    Runtime();
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when there is none.
    static Runtime& Current();

    void RunFrame();
    void SetFrameTime(float seconds);

    /// Runs a system at its point of every frame. A system lives in a `Slot` and calls this from its constructor.
    void Schedule(Phase phase, std::function<void()> step);

    /// What the device tells the game.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit();
    bool IsQuitRequested() const;
    /// True from the quit notice on, for disables that mean something else in play.
    bool IsEnding() const;

    int DelayedCallCount() const;

private:
    friend class Component;
    friend class Node;
    struct State;

    void OnEnabled(Component& component);
    void DestroyLater(Object& object);
    /// Keeps a destroyed object's memory until the frame ends, as one of its methods may still be running.
    void Bury(std::shared_ptr<Object> object);
    DelayedCalls& Calls();

    void Run(Phase phase);
    void RunStarts();
    void RunPhysicsSteps();
    void RunDestruction();
    void Broadcast(const char* notice, const std::function<void(Component&)>& send);

    std::unique_ptr<State> m_state;
};

} // namespace engine
